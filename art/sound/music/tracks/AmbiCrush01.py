"""A slow, heavy beat and worn-out keys, like a tape found in the ruins. C sharp minor."""
from ..drums import DUSTY
from ..instruments import blip, choir, reed, sub_bass, worn_keys
from ..score import Section, Track, Voice

LOOP = "C#m9 Amaj7 F#m9 G#m7 C#m9 Amaj7 F#m9 G#7"
OPENING_UP = "Amaj7 B G#m7 C#m7 F#m7 E/G# Amaj7 G#7"

TAPE = """-:2 G#4 B4 C#5 E5:3 D#5 B4:2 | C#5:10 -:6 | -:2 F#4 A4 C#5 G#5:3 F#5 E5:2 | D#5:6 B4 -:4 |
          -:2 G#4 B4 C#5 E5:3 F#5 G#5:2 | E5:6 C#5 -:4 | A5:3 G#5 F#5:2 E5:3 C#5 E5:2 | D#5:6 B#4 -:4"""
SKY = """E5:8 G#5:4 E5 | F#5:12 D#5:4 | B4:8 D#5:4 F#5 | E5:12 -:4 |
         C#5:4 E5 A5:8 | G#5:4 E5 B4:8 | C#5:6 E5 G#5:4 | F#5:8 D#5:4 -"""
BASS = "1:5 -:2 1:2 -:1 1:3 /5:1 8:2 | 1:7 -:3 1:2 /8 /5"
COMP = "*:7 *?:3 *:6"
STATIC = "-:8 8:1 8? 5 - 3' - 8? - | -:12 5':1 5'? 8? -"

DUST = dict(dust="x...............")
BEAT = DUST | dict(kick="x......o..x.....|x.o....x..x.....", snare="....x.......x...|....x.......x..o",
                   hat="x.o.x.oox.o.x.o.")
FULL = BEAT | dict(shaker="oxooxoooxoxoxoox", open="..............o.")
STUTTER = DUST | dict(kick="x......x..x.....", snare="....x...rr..xorr", hat="x.o.x.o.........")
RUN_OUT = dict(dust="x...............|................")

TRACK = Track(tempo=88, kit=DUSTY, swing=0.2, room=3.0, drum_reverb=0.3, voices=dict(
    bass=Voice(sub_bass, -2.5, "F#1", duck=0.4),
    keys=Voice(worn_keys, -4, "G#3", reverb=0.5, duck=0.35),
    tune=Voice(worn_keys, -2, pan=0.1, echo=0.4, reverb=0.6),
    choir=Voice(choir, -6, "B3", reverb=0.9, duck=0.4),
    lead=Voice(reed, -4.5, echo=0.35, reverb=0.8),
    static=Voice(blip, -14, "C#4", pan=-0.5, echo=0.8, reverb=0.5),
), sections=[
    Section(4, LOOP, DUST | dict(rim="....x.......x..."), STUTTER, cutoff=(900, 9000), keys=COMP, static=STATIC),
    Section(8, LOOP, BEAT, STUTTER, bass=BASS, keys=COMP, tune=TAPE),
    Section(8, OPENING_UP, FULL, STUTTER, crash=True, bass=BASS, keys=COMP, choir="*:16", lead=SKY),
    Section(4, LOOP, DUST, STUTTER, rise=True, choir="*:16", tune=TAPE, static=STATIC),
    Section(8, LOOP, FULL, STUTTER, crash=True, bass=BASS, keys=COMP, choir="*:16", lead=TAPE, static=STATIC),
    Section(2, "F#m9 G#7", BEAT, cutoff=(9000, 1500), bass=BASS, keys=COMP),
    Section(2, "C#m9", RUN_OUT, cutoff=(1500, 900), bass="1:12 -:4 | -:16", keys="*:16 | _:4 -:12"),
])
