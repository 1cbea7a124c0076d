"""Seven eighths to the bar, so that it always arrives a little early. B dorian."""
from ..drums import BREAKS
from ..instruments import bell, glass_pad, marimba, organ, reed, slap_bass
from ..score import Section, Track, Voice

TILT = "Bm7 Bm7 E7 E7 Bm7 Bm7 Gmaj7 A"
CLEAR = "Gmaj7 A F#m7 Bm7 Em7 A Cmaj7 F#7"

RIDDLE = """B4:2 D5 F#5:4 E5:2 D5 E5 | F#5:4 B4 -:6 | B4:2 E5 G#5:4 F#5:2 E5 D5 | E5:4 B4 -:6 |
            B4:2 D5 F#5:4 A5:2 F#5 A5 | B5:4 F#5 D5:6 | G5:2 F#5 D5:4 B4:2 D5 F#5 | E5:8 C#5:6"""
BLESSING = """B5:8 A5:2 G5 F#5 | E5:8 A5:6 | C#5:4 E5 F#5:2 A5 E5 | D5:8 -:6 |
              G5:8 F#5:2 E5 D5 | C#5:4 E5 A5:6 | G5:4 B5 G5:2 E5 G5 | F#5:8 A#4:6"""
WHEEL = "1:1 5? 8 5? 3' 8? 5 8? 5' 3'? 8 3'? 7 5?"
BASS = "1:3 1?:1 8:2 -:2 1:2 5 7 | 1:3 1?:1 -:2 1:2 8:1 7 5:2 3"

CLOCK = dict(rim="x...x...x.x.x.", shaker="xoxoxoxoxoxoxo")
BEAT = dict(kick="x.....x.x.....", snare="....x.......x.|....x..o..x..o", hat="x.xox.xox.x.xo")
FULL = BEAT | dict(open="..x.......x...", shaker="oxoxoxoxoxoxox")
FILL = dict(kick="x.....x.......", snare="....x..o....xx", high="........xx....", low="..........xx..")

TRACK = Track(tempo=144, kit=BREAKS, meter=14, drum_level=-1, voices=dict(
    bass=Voice(slap_bass, -2, "E1", duck=0.25),
    wheel=Voice(marimba, -6, "E3", pan=-0.3, echo=0.15, reverb=0.35),
    organ=Voice(organ, -8, "A3", pan=0.25, reverb=0.4),
    pad=Voice(glass_pad, -8, "B3", reverb=0.7),
    lead=Voice(reed, -3.5, echo=0.25, reverb=0.45),
    bell=Voice(bell, -5.5, pan=0.2, echo=0.35, reverb=0.6),
), sections=[
    Section(4, TILT, CLOCK, FILL, wheel=WHEEL, pad="*:14 | _"),
    Section(4, TILT, BEAT, FILL, wheel=WHEEL, bass=BASS),
    Section(8, TILT, BEAT, FILL, crash=True, wheel=WHEEL, bass=BASS, lead=RIDDLE),
    Section(8, CLEAR, FULL, FILL, crash=True, wheel=WHEEL, bass=BASS, lead=BLESSING, organ="*:8 *:6"),
    Section(8, TILT, BEAT, FILL, bass=BASS, organ="-:2 *:1 -:3 *:2 -:2 *:1 -:3", wheel=RIDDLE),
    Section(8, CLEAR, CLOCK, FILL, rise=True, pad="*:14", bell=BLESSING, bass="1?:14"),
    Section(8, TILT, FULL, FILL, crash=True, wheel=WHEEL, bass=BASS, lead=RIDDLE, pad="*:14", shift=3),
    Section(8, CLEAR, FULL, FILL, crash=True, wheel=WHEEL, bass=BASS, lead=BLESSING, bell=BLESSING, organ="*:8 *:6"),
    Section(4, TILT, BEAT, CLOCK, force=(1, 0.75), wheel=WHEEL, bass=BASS, bell=RIDDLE),
    Section(3, "Bm9", bass="1:14 | - | -", pad="*:14 | _ | -", bell="B4:2 D5 F#5:4 B5:6 | -:14 | -"),
    Section(1, "Bm9"),
])
