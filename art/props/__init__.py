"""Things that more than one room is furnished with."""
