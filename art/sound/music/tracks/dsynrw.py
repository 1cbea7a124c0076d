"""The control complex: an acid line that slowly bares its teeth over machine funk. E flat minor."""
from ..drums import FACTORY
from ..instruments import acid_bass, blip, singer, snarl, stab, strings
from ..score import Section, Track, Voice

GRID = "Ebm7 Ebm7 Ebm7 Ebm7 Cbmaj7 Cbmaj7 Abm7 Bbm7"
ALARM = "Abm Cb Ebm Db Abm Cb Bbsus4 Bb"

ACID = """1!:1 1 8 1? - 1 /7! 1 1? 3 - 1 /8! /5 1 3? | 1!:1 1 8 1? - 1 /3'! 8 1? 5 - 7 /8! 1 /5:2"""
CODE = """Bb4:1 - Bb4 Eb5:3 Gb5:2 F5:3 Eb5 Db5:2 | Eb5:6 Bb4:2 -:8 | Bb4:1 - Bb4 Eb5:3 Gb5:2 Ab5:3 Gb5 F5:2 |
          Gb5:2 /Bb5:6 -:8 | Bb5:1 - Bb5 Gb5:3 Eb5:2 Gb5:3 Eb5 Db5:2 | Eb5:6 Cb5:2 -:8 |
          Cb5:3 Eb5 Ab5:2 Gb5:3 Eb5 Gb5:2 | F5:6 Db5:2 Bb4:4 -"""
SIREN = """Eb5:10 /Ab5:6 | Gb5:10 /Eb5:6 | Bb4:4 Eb5 F5 Gb5 | F5:10 /Db5:6 |
           Eb5:10 /Cb6:6 | Bb5:6 Ab5 Gb5:4 | F5:6 Eb5 F5:4 | D5:12 -:4"""
JABS = "-:4 *:2 -:5 *:2 -:3 | -:2 *?:1 -:1 *:2 -:10"
SCAN = "8:1 - 5 8? - 3' - 8? 5' - 8 5? - 3' 8? -"

IDLE = dict(kick="x.....x...x.....", hat="x.ooo.x.ooxox.oo")
FUNK = IDLE | dict(kick="x.....x...x..o..|x..o..x...x.....", snare="....x.......x...", rim="..o....x......o.")
MARCH = dict(kick="x...x...x...x...", clap="....x.......x...", snare="....x.......x...", open="..x...x...x...x.",
             hat="oo.ooo.ooo.ooo.o")
FILL = dict(kick="x.....x.x..x....", snare="....x.....o.xrxx", rim="..x....x.x......")

TRACK = Track(tempo=138, kit=FACTORY, room=1.6, voices=dict(
    acid=Voice(acid_bass, -1.5, "G1", echo=0.15, duck=0.3),
    jabs=Voice(stab, -7, "Gb3", echo=0.4, reverb=0.5),
    scan=Voice(blip, -11, "Ab3", pan=0.5, echo=0.4),
    pad=Voice(strings, -7.5, "Gb3", reverb=0.6, duck=0.55),
    robot=Voice(singer, -4.5, echo=0.3, reverb=0.35),
    siren=Voice(snarl, -4.5, echo=0.3, reverb=0.6),
), sections=[
    Section(8, GRID, IDLE, FILL, force=(0.6, 0.95), acid=ACID, jabs=JABS),
    Section(8, GRID, FUNK, FILL, crash=True, force=(0.9, 1), acid=ACID, jabs=JABS, robot=CODE),
    Section(8, ALARM, MARCH, FILL, crash=True, acid=ACID, pad="*:16", siren=SIREN),
    Section(4, "Ebm7", dict(rim="..o....x......o."), FILL, crash=True, rise=True, pad="*?:16", scan=SCAN, robot=CODE),
    Section(8, "Ebm7", FUNK, FILL, crash=True, force=(0.8, 1.25), acid=ACID, scan=SCAN),
    Section(8, ALARM, MARCH, FILL, crash=True, force=(1.05, 1.1), acid=ACID, pad="*:16", siren=SIREN, scan=SCAN),
    Section(8, GRID, MARCH, FILL, force=(1.1, 0.9), acid=ACID, jabs=JABS, robot=CODE, scan=SCAN),
    Section(2, "Ebm7", IDLE, force=(0.9, 0.6), acid=ACID),
    Section(2, "Ebm7", dict(kick="x...............|................"), acid="1?:8 - | -:16", jabs="*:4 -:12 | -:16"),
])
