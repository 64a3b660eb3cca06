"""One scene for each room. Importing one builds it."""
