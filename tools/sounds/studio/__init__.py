"""Turns text recipes into the sounds of the game. See docs/sound.md."""
