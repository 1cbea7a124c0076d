"""A sprint through the rain: fast broken beats over a slow, growling bass. F minor."""
from ..drums import BREAKS
from ..instruments import flute, growl_bass, kalimba, keys, reed, warm_pad
from ..score import Section, Track, Voice

GLIDE = "Fm9 Fm9 Dbmaj7 Dbmaj7 Bbm7 Bbm7 Cm7 Cm7"
LIFT = "Dbmaj7 Eb Fm7 Ab Dbmaj7 Eb Csus4 C"

RAIN = """C5:6 Eb5 G5:4 | Ab5:6 G5 Eb5:4 | F5:16 | -:8 Eb5:4 C5 |
          Db5:6 F5 Ab5:4 | Bb5:6 Ab5 F5:4 | G5:12 Eb5:4 | C5:8 -"""
CHASE = """F5:3 F5 Ab5:4 F5:2 Eb5 C5 | Eb5:6 Bb4 G4:4 | Ab4:3 Ab4 C5:4 Eb5:2 F5 G5 | Ab5:6 G5:2 Eb5:8 |
           F5:3 F5 Ab5:4 Bb5:2 C6:4 | Bb5:6 G5 Eb5:4 | F5:6 G5 F5:4 | E5:12 -:4"""
BASS = "1:10 /8:2 /1:4 | _:6 -:2 1:2 1 5 /7"
PUSH = "1:6 1:4 -:2 /8 /1"
COMP = "*:6 *?:10 | -:6 *:4 *?:6"
SPARKS = "8:2 5? 3' 8? 5' 8? 3' 5?"

HATS = dict(hat="x.o.x.oox.o.x.oo", rim="....x.......x...")
BREAK = dict(kick="x.........x.....|x.x.......x..o..", snare="....x..o.o..x...|....x..o....x..o",
             hat="x.x.x.x.x.x.x.x.", shaker=".o.o.x.o.o.o.x.o")
RIDE = BREAK | dict(open="..o...o...o...x.")
HALF = dict(kick="x...............|......x...x.....", snare="........x.......", shaker="x.o.x.o.x.o.x.oo")
CHOP = dict(kick="x.x....x..x.....", snare="....x.o.xo.xrrxX")

TRACK = Track(tempo=172, kit=BREAKS, room=2.8, echo=6, voices=dict(
    bass=Voice(growl_bass, -1.5, "F1", duck=0.4),
    pad=Voice(warm_pad, -7, "Ab3", reverb=0.7),
    keys=Voice(keys, -6, "G3", echo=0.25, reverb=0.5),
    arp=Voice(kalimba, -10, "Ab3", pan=-0.35, echo=0.4, reverb=0.4),
    flute=Voice(flute, -4.5, echo=0.35, reverb=0.7),
    lead=Voice(reed, -4, echo=0.3, reverb=0.5),
), sections=[
    Section(8, GLIDE, HATS, CHOP, rise=True, pad="*:16 | _", keys=COMP, arp=SPARKS),
    Section(8, GLIDE, BREAK, CHOP, crash=True, bass=BASS, keys=COMP),
    Section(8, GLIDE, BREAK, CHOP, bass=BASS, keys=COMP, pad="*:16 | _", flute=RAIN),
    Section(16, LIFT, RIDE, CHOP, crash=True, bass=PUSH, pad="*:16", arp=SPARKS, lead=CHASE),
    Section(8, GLIDE, HALF, CHOP, crash=True, rise=True, pad="*:16 | _", keys="> " + RAIN, bass="1?:16 | _"),
    Section(8, GLIDE, RIDE, CHOP, crash=True, bass=BASS, keys=COMP, arp=SPARKS, flute=RAIN),
    Section(8, LIFT, RIDE, CHOP, crash=True, bass=PUSH, pad="*:16", arp=SPARKS, lead=CHASE, flute="< " + CHASE),
    Section(4, "Fm9 Fm9 Dbmaj7 Cm7", HATS, bass="1:16 | _ | - | -", keys=COMP, arp=SPARKS, force=(1, 0.7)),
    Section(3, "Fm9", keys="*:16 | _ | -", pad="*?:16 | _ | -", flute="C5:6 G5 F5:4 | _:16 | -"),
    Section(1, "Fm9"),
])
