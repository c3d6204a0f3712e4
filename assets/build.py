"""Turns the sources in this folder into the resource folder of the game."""
