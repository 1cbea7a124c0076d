"""A skipping beat. One voice keeps asking, upwards; another answers, downwards. C minor."""
from ..drums import CLUB
from ..instruments import organ, pluck, singer, strings, sub_bass
from ..score import Section, Track, Voice

ASKING = "Cm9 Cm9 Fm9 Fm9 Abmaj7 Abmaj7 Dm7 G7"
AGREED = "Abmaj7 Bb Gm7 Cm7 Fm7 Bb Ebmaj7 G7"

QUESTION = """G4:2 C5:1 D5:2 Eb5:3 D5:2 C5 /G5:4 | -:16 | Ab4:2 C5:1 Eb5:2 F5:3 Eb5:2 C5 /Ab5:4 | -:16 |
              C5:2 Eb5:1 F5:2 G5:3 F5:2 Eb5 /C6:4 | -:16 | A5:3 F5 D5:2 C5:3 D5 F5:2 | /G5:6 -:10"""
REPLY = """-:16 | -:2 Bb5 G5:1 F5:2 Eb5:3 D5:2 C5:4 | -:16 | -:2 C6 Ab5:1 G5:2 F5:3 Eb5:2 F5:4 |
           -:16 | -:2 Eb6 C6:1 Bb5:2 G5:3 F5:2 Eb5:4 | -:16 | -:6 F5:2 D5:3 B4:5"""
DUET = """Eb5:3 G5 Eb5:2 C5:6 Eb5:2 | D5:3 F5 D5:2 Bb4:8 | Bb4:3 D5 F5:2 G5:4 F5:2 D5 | Eb5:10 -:6 |
          F5:3 Ab5 F5:2 C5:6 Eb5:2 | D5:3 F5 Bb5:6 Ab5:4 | G5:3 Eb5 D5:2 Bb4:4 Eb5 | D5:6 B4 -:4"""
BASS = "1:3 -:3 1:1 -:2 8:1 1:2 -:1 5:3 | 1:2 -:1 1:2 -:2 7:2 /8 -:1 5:2 3"
CHOPS = "*:2 -:1 *:2 -:5 *:1 -:2 *?:2 -:1 | -:2 *:1 -:3 *:3 -:3 *:2 -"

SKIP = dict(hat="..xo..x..ox...xo", rim="....x..o....x...")
BEAT = SKIP | dict(kick="x.........x.....|x......x..x.....", clap="....x.......x...", rim=".......x.....o.x")
FULL = BEAT | dict(shaker="xoxoxoxoxoxoxoxo", open="..o.......o.....", snare="....o.......o...")
PAUSE = dict(kick="x......x........", clap="....x.......x.xx", hat="..xo..x.........")

TRACK = Track(tempo=128, kit=CLUB, swing=0.24, room=1.7, echo=4, drum_level=-0.5, voices=dict(
    bass=Voice(sub_bass, -2, "G1", duck=0.3),
    organ=Voice(organ, -6, echo=0.2, reverb=0.4),
    pad=Voice(strings, -9, "C4", reverb=0.7, duck=0.4),
    asker=Voice(singer, -4, pan=-0.2, echo=0.25, reverb=0.5),
    answerer=Voice(pluck, -3.5, pan=0.3, echo=0.35, reverb=0.5),
), sections=[
    Section(4, ASKING, SKIP, PAUSE, cutoff=(1100, 9000), organ=CHOPS, asker=QUESTION),
    Section(8, ASKING, BEAT, PAUSE, crash=True, bass=BASS, organ=CHOPS, asker=QUESTION, answerer=REPLY),
    Section(8, AGREED, FULL, PAUSE, crash=True, bass=BASS, organ=CHOPS, pad="*:16", asker=DUET),
    Section(8, ASKING, BEAT, PAUSE, bass=BASS, answerer=QUESTION, organ=REPLY),
    Section(4, "Abmaj7 Bb Fm9 G7", SKIP, PAUSE, rise=True, pad="*:16", answerer="8:3 5 3:2 1:3 3 5:2"),
    Section(8, AGREED, FULL, PAUSE, crash=True, bass=BASS, organ=CHOPS, pad="*:16", asker=DUET, answerer="> " + DUET),
    Section(8, ASKING, FULL, PAUSE, bass=BASS, organ=CHOPS, pad="*?:16", asker=QUESTION, answerer=REPLY),
    Section(3, "Cm9", bass="1:12 -:4 | -:16 | -", pad="*?:16 | _:8 - | -:16",
            asker="G4:2 C5:1 D5:2 Eb5:3 D5:2 C5 /G5:4 | _:8 - | -:16"),
])
