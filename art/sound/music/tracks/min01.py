"""As little as will move: one chord in an echo, and five notes circling three against four. G sharp minor."""
from ..drums import CLUB
from ..instruments import keys, marimba, stab, sub_bass, warm_pad
from ..score import Section, Track, Voice

STILL = "G#m9"
TURN = "G#m9 G#m9 Emaj7 Emaj7 C#m9 C#m9 D#m7 D#m7"

CIRCLE = "D#5:3 G#4 B4 F#5 A#4?:4 | -:2 D#5:3 G#4 B4 C#5:5"
WIDER = """D#5:3 G#4 B4 F#5 G#5:4 | -:2 F#5:3 D#5 B4 A#4:5 | D#5:3 G#4 B4 F#5 G#5:4 | -:2 B5:3 G#5 D#5 E5:5 |
           E5:3 G#4 C#5 G#5 B5:4 | -:2 G#5:3 E5 D#5 C#5:5 | C#5:3 F#4 A#4 F#5 A#5:4 | -:2 F#5:3 D#5 C#5 A#4:5"""
DUB = "-:2 *:1 -:6 *?:1 -:6 | -:2 *:1 -:3 *!:1 -:9"
BASS = "-:2 1 -:2 1:1 1? -:2 1 -:1 1?:1 5,:2 | -:2 1 -:2 1:1 1? -:2 1 8?:1 - 7,:2"

BARE = dict(kick="x...x...x...x...", rim="...x......o.....|...x..o......x..")
BEAT = BARE | dict(hat="..x...x...x...xo", shaker="oo.ooo.ooo.ooo..")
FULL = BEAT | dict(clap="....x.......x...", open="..o...o...o...o.", low="..............o.|.......o........")
GAP = dict(kick="x...x...........", hat="..x...x...x.xoxo", clap="............x..o")

TRACK = Track(tempo=122, kit=CLUB, swing=0.08, room=3.4, voices=dict(
    bass=Voice(sub_bass, -3, "A1", duck=0.5),
    dub=Voice(stab, -5, "F#3", echo=0.9, reverb=0.8),
    circle=Voice(marimba, -4, pan=0.2, echo=0.35, reverb=0.5),
    keys=Voice(keys, -5, pan=-0.2, echo=0.4, reverb=0.7),
    pad=Voice(warm_pad, -7, "A#3", reverb=0.8, duck=0.65),
), sections=[
    Section(4, STILL, BARE, GAP, force=(0.6, 0.85), dub=DUB),
    Section(8, STILL, BEAT, GAP, force=(0.8, 1), dub=DUB, bass=BASS, circle=CIRCLE),
    Section(8, TURN, FULL, GAP, dub=DUB, bass=BASS, circle=WIDER),
    Section(8, TURN, dict(shaker="oo.ooo.ooo.ooo.."), GAP, crash=True, rise=True, force=(0.75, 1.15),
            pad="*:16 | _", keys=WIDER, dub=DUB),
    Section(8, TURN, FULL, GAP, crash=True, force=(1, 1.15), dub=DUB, bass=BASS, circle=WIDER, pad="*:16 | _",
            keys="-:16 | -:8 5':4 3'"),
    Section(8, STILL, FULL, GAP, force=(1.1, 0.85), dub=DUB, bass=BASS, keys=CIRCLE, pad="*?:16 | _"),
    Section(4, STILL, BARE, GAP, force=(0.85, 0.65), dub=DUB, circle=CIRCLE),
    Section(2, STILL, dub="*:2 -:14 | -:16", circle="G#4:16 | -"),
])
