"""The General MIDI instruments that a recipe may name, with their program numbers."""

# These ring on after their note, so they are played with the pedal down.
STRUCK = {
    "celesta": 8,
    "glockenspiel": 9,
    "music-box": 10,
    "vibraphone": 11,
    "marimba": 12,
    "xylophone": 13,
    "bells": 14,
    "pizzicato": 45,
    "harp": 46,
    "timpani": 47,
    "kalimba": 108,
    "steel-drum": 114,
    "woodblock": 115,
}

HELD = {
    "strings": 48,
    "trumpet": 56,
    "trombone": 57,
    "brass": 61,
    "clarinet": 71,
    "flute": 73,
    "ocarina": 79,
}

PROGRAMS = STRUCK | HELD
