"""A slow waltz of water drops and glowing things. F sharp minor."""
from ..drums import CAVE
from ..instruments import choir, flute, glass_pad, kalimba, pluck, sub_bass
from ..score import Section, Track, Voice

POOL = "F#m9 F#m9 Dmaj7 Dmaj7 Bm9 Bm9 C#m7 C#m7"
GLOW = "Dmaj7 E Amaj7 F#m7 Bm7 Dmaj7 C#sus4 C#"

DROPS = """C#5:2 F#5 G#5 A5:6 | G#5:4 E5 C#5 | F#5:10 -:2 | -:6 A4:2 C#5 E5 |
           D5:2 F#5 A5 B5:6 | A5:4 F#5 D5 | E5:6 G#5:2 E5:4 | C#5:8 -:4"""
DRAUGHT = """F#5:8 A5:4 | G#5:6 F#5:2 E5:4 | C#5:12 | -:4 A4 C#5 |
             D5:6 F#5:2 B5:4 | A5:8 F#5:4 | G#5:8 F#5:4 | E#5:8 -:4"""
LAPPING = "1:2 5? 8? 3' 8? 5?"

WATER = dict(drip="x......o....|...x........|.........o..", drop="....o.....x.|........o...|.x..........|......o.....")
STEPS = WATER | dict(kick="x...........|x.........o.", shaker="....x..ox...")
DANCE = STEPS | dict(shaker="x.oox.oox.xo", high="....o...x..o", rim="........x...")

TRACK = Track(tempo=76, kit=CAVE, meter=12, room=5.0, drum_level=-5, drum_reverb=1.0, voices=dict(
    bass=Voice(sub_bass, -6, "F#1"),
    pad=Voice(glass_pad, -6, "G#3", reverb=1.0),
    lapping=Voice(pluck, -8, "B2", pan=-0.3, echo=0.4, reverb=0.9),
    tune=Voice(kalimba, -4, pan=0.15, echo=0.4, reverb=1.1),
    choir=Voice(choir, -7, "E3", reverb=1.0),
    flute=Voice(flute, -4, echo=0.25, reverb=1.1),
), sections=[
    Section(4, POOL, WATER, force=(0.7, 0.85), pad="*:12 | _", lapping=LAPPING),
    Section(8, POOL, STEPS, force=(0.85, 0.9), bass="1:12 | _", pad="*:12 | _", lapping=LAPPING, tune=DROPS),
    Section(8, GLOW, DANCE, crash=True, bass="1:8 5?:4", choir="*:12", lapping=LAPPING, flute=DRAUGHT),
    Section(8, GLOW, WATER, force=(0.85, 0.85), pad="*:12", bass="1?:12", tune=DRAUGHT),
    Section(8, POOL, DANCE, STEPS, crash=True, bass="1:8 5?:4", choir="*:12 | _", lapping=LAPPING, tune=DROPS,
            flute="-:12 | - | -:4 A4 C#5 | D5:12 | - | -:8 B4:4 | G#4:12 | _"),
    Section(4, "F#m9", WATER, dict(drip="x..........."), force=(0.9, 0.6), bass="1:12 | _ | - | -",
            pad="*:12 | _ | _ | -", tune="C#5:2 F#5 G#5 A5:6 | G#5:4 E5 C#5 | F#5:12 | -"),
    Section(1, "F#m9"),
])
