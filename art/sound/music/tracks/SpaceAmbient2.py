"""Waking in the laboratory: a heartbeat, glass, and the motto from far away. E minor."""
from ..drums import CAVE
from ..instruments import bell, blip, choir, flute, glass_pad, warm_pad
from ..score import Section, Track, Voice

DRIFT = "Em9 Em9 Cmaj7 Cmaj7 Am9 Am9 Bsus4 Bm7"
LIGHT = "Cmaj7 Cmaj7 G/B G/B Am9 Fmaj7 Bsus4 Bsus4"

MOTTO = """-:4 E5 B5 A5 | E6:16 | -:8 D6:4 B5 | G5:16 | -:4 A4 E5 D5 | B5:16 | -:8 F#5:4 E5 | F#5:16"""
SONG = """-:4 G4 B4 E5 | D5:8 B4 | -:4 G4 B4 D5 | A4:8 G4 | -:4 E4 A4 B4 | C5:8 A4 | B4:16 | _:8 -"""
SIGNAL = "-:10 5':1 5'? -:4 | -:6 8'?:1 -:9"

HEART = dict(kick="x.o.............")

TRACK = Track(tempo=64, kit=CAVE, room=5.5, drum_level=-7, drum_reverb=0.6, voices=dict(
    drone=Voice(warm_pad, -5, "A1", reverb=0.3),
    glass=Voice(glass_pad, -3, "A3", reverb=1.0),
    choir=Voice(choir, -6, "E3", reverb=1.0),
    bell=Voice(bell, -4.5, pan=-0.15, echo=0.45, reverb=1.3),
    flute=Voice(flute, -4.5, pan=0.15, echo=0.3, reverb=1.1),
    signal=Voice(blip, -17, "C4", pan=0.5, echo=1.0, reverb=1.2),
), sections=[
    Section(8, DRIFT, HEART, drone="1?:16", glass="*:16", bell=MOTTO, signal=SIGNAL),
    Section(8, LIGHT, HEART | dict(kick="x.o.....x.o....."), HEART, drone="1?:16", glass="*?:16", choir="*:16",
            flute=SONG, signal=SIGNAL),
])
