"""The ending: a wordless song in A flat major, which finds the motto again in daylight."""
from ..drums import DUSTY
from ..instruments import bell, kalimba, keys, singer, strings, sub_bass
from ..score import Section, Track, Voice

VERSE = "Ab Eb/G Fm7 Dbmaj7 Ab Cm7 Dbmaj7 Eb"
CHORUS = "Dbmaj7 Eb Cm7 Fm7 Bbm7 Eb Ab Ab7"
DAWN = "Ab Dbmaj7 Ab Eb Fm7 Dbmaj7 Bbm7 Eb"

SONG = """C5:6 Bb4:2 Ab4 Bb4 C5:4 | Bb4:6 Eb4 -:4 | Ab4:6 G4:2 F4 G4 Ab4:4 | C5:4 Bb4:2 Ab4 F4:4 - |
          C5:6 Bb4:2 Ab4 Bb4 C5:4 | /Eb5:6 C5:2 G4:4 Bb4 | Ab4:4 F4:2 Ab4 C5:4 Db5 | Bb4:12 -:4"""
WAH_LA_LA = """/F5:6 Eb5:2 Eb5:4 Ab4 | /Eb5:6 Db5:2 Db5:4 G4 | /Eb5:6 C5:2 C5:4 Bb4 | Ab4:8 -:2 Ab4 Bb4 C5 |
               Db5:6 F5:2 F5:4 Db5 | Eb5:6 G5:2 G5:4 Bb4 | C5:4 Bb4 Ab4:8 | _:8 -"""
MOTTO = """Ab4:4 Eb5 Db5 Ab5 | _:6 F5:2 Eb5:8 | -:2 C5 Db5 Eb5 Ab5:4 Eb5 | Bb4:12 -:4 |
           Ab4:4 Eb5 C5 Ab5 | _:6 Bb5:2 C6:4 Ab5 | F5:6 Eb5:2 Db5:4 C5 | Bb4:12 -:4"""
PICKING = "1:2 5? 8 3'? 5' 3'? 8 5?"
BASS = "1:6 1?:2 1:4 -:2 8?"

SWAY = dict(kick="x.......x.......", rim="....x.......x...", shaker="x.xox.xox.xox.xo")
BEAT = SWAY | dict(kick="x.....o.x.......", snare="....x.......x...", hat="..x...x...x...x.")
FILL = BEAT | dict(high="..........xo....", low=".............oxo")

TRACK = Track(tempo=100, kit=DUSTY, swing=0.1, room=2.8, drum_level=-3.5, drum_reverb=0.35, ending=1, voices=dict(
    bass=Voice(sub_bass, -4, "G1", duck=0.2),
    keys=Voice(keys, -5, "F3", reverb=0.5),
    picking=Voice(kalimba, -9, "Eb3", pan=0.35, echo=0.3, reverb=0.5),
    strings=Voice(strings, -7.5, "Bb3", reverb=0.8),
    singer=Voice(singer, -2.5, echo=0.22, reverb=0.7),
    bell=Voice(bell, -5.5, pan=-0.2, echo=0.3, reverb=0.8),
), sections=[
    Section(4, "Ab Dbmaj7 Ab Eb", keys="*:8 *?", picking=PICKING, bell=MOTTO),
    Section(8, VERSE, SWAY, FILL, bass=BASS, keys="*:6 *?:10", singer=SONG),
    Section(8, CHORUS, BEAT, FILL, crash=True, bass=BASS, keys="*:6 *?:10", picking=PICKING, strings="*?:16",
            singer=WAH_LA_LA),
    Section(8, DAWN, SWAY, FILL, force=(0.8, 1), bass="1:16", strings="*:16", picking=PICKING, bell=MOTTO),
    Section(8, CHORUS, BEAT | dict(clap="....o.......o..."), FILL, crash=True, bass=BASS, keys="*:6 *?:10",
            picking=PICKING, strings="*:16", singer=WAH_LA_LA, bell="> " + WAH_LA_LA),
    Section(4, "Dbmaj7 Dbm6 Ab Eb", force=(0.95, 0.8), bass="1:16 | 1 | 1 | -", keys="*:16 | * | * | -",
            picking=" | ".join([PICKING] * 3 + ["-:16"]), strings="*?:16 | *? | *? | -",
            singer="F5:6 Eb5:2 Db5:8 | Fb5:6 Eb5:2 Db5:8 | C5:16 | -"),
])
