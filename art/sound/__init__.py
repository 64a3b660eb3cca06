"""The game's effects and music, made from scratch. Bake them with `scripts/bake sounds`."""
