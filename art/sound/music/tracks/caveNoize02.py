"""Deeper down: hand drums and wood in five, and something large asleep. B flat minor."""
from ..drums import CAVE
from ..instruments import bell, flute, growl_bass, marimba, warm_pad
from ..score import Section, Track, Voice

TUNNEL = "Bbm Bbm Gbmaj7 Gbmaj7 Ebm7 Ebm7 Fm7 Fm7"
HALL = "Gbmaj7 Ab Db Bbm7 Ebm7 Cbmaj7 Fsus4 F"

CALL = """F4:6 Bb4 C5:4 Db5 | C5:2 Db5 Bb4:12 -:4 | F4:6 Bb4 Db5:4 F5 | Eb5:2 F5 Db5:12 -:4 |
          Gb5:6 F5 Eb5:4 Db5 | Bb4:12 -:4 Db5 | C5:6 Eb5 C5:4 Ab4 | F4:12 -:8"""
CRYSTALS = """Bb5:6 F5 Db5:4 F5 | Eb5:6 Ab5 C6:8 | Db6:6 Ab5 F5:4 Ab5 | Bb5:12 -:8 |
              Gb5:6 Bb5 Db6:4 Bb5 | Eb6:6 Bb5 Gb5:8 | F5:6 Bb5 C6:8 | A5:12 -:8"""
WOOD = "1:2 5? 8? 1 5? 3'? 8 5? 3' 8? | 1:2 5? 8? 1 5? 3'? 5' 3'?:1 8? 5:2 8?"
BASS = "1:6 1?:6 1:4 5?"

FAR = dict(low="x.....o.............", drop="..............o.....|.........x..........")
HANDS = dict(kick="x.....x.............", low="............x...o...", high="...o....x.o...o...xo",
             shaker="x.o.o.x.o.o.x.o.x.oo")
FULL = HANDS | dict(rim="....x.....x.....x...", kick="x.....x.....x.......")
FADING = dict(low="x.....o.............|x...................", drop="..............o.....|....................")
FILL = HANDS | dict(high="...o....xoxo..xx....", low="............xo..xoxx")

TRACK = Track(tempo=104, kit=CAVE, meter=20, room=4.0, echo=6, drum_level=-2, drum_reverb=0.7, voices=dict(
    bass=Voice(growl_bass, -5, "F1", duck=0.3),
    wood=Voice(marimba, -5, "Eb3", pan=-0.25, echo=0.2, reverb=0.6),
    pad=Voice(warm_pad, -7, "F3", reverb=0.9),
    flute=Voice(flute, -3.5, pan=0.1, echo=0.35, reverb=1.0),
    bell=Voice(bell, -5, pan=0.3, echo=0.35, reverb=1.1),
), sections=[
    Section(4, "Bbm Bbm Gbmaj7 Fm7", FAR, FILL, force=(0.7, 1), wood=WOOD, pad="*:20"),
    Section(8, TUNNEL, HANDS, FILL, bass="1?:20", wood=WOOD, flute=CALL),
    Section(8, HALL, FULL, FILL, crash=True, bass=BASS, wood=WOOD, pad="*:20", bell=CRYSTALS),
    Section(4, TUNNEL, FAR, FILL, rise=True, bass="1?:20 | _", pad="*:20 | _", bell=CALL),
    Section(8, TUNNEL, FULL, FILL, crash=True, bass=BASS, wood=WOOD, pad="*:20 | _", flute=CALL,
            bell="-:20 | -:12 5'?:4 8'?"),
    Section(2, "Bbm", FADING, bass="1?:20 | -", pad="*?:20 | -", wood="1:2 5? 8? 1 5? 3'? 8:8 | -:20"),
])
