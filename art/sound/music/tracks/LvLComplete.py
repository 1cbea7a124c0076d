"""A stage is won: the motto as a fanfare in F major, then an easy groove under the results."""
from ..drums import CLUB
from ..instruments import kalimba, keys, slap_bass, strings, wide_lead
from ..score import Section, Track, Voice

FANFARE = "F4:2 C5 Bb4 F5:10 | -:2 F5 G5 A5 G5:3 F5 D5:2 | F5:3 Eb5 Db5:2 G5:3 F5 G5:2 | A5:12 -:4"
STROLL = """-:2 D5 F5 A5:4 G5:2 F5:4 | E5:3 C5 A4:6 -:4 | -:2 Bb4 D5 F5:4 E5:2 D5:4 | G5:6 E5:2 C5:4 - |
            -:2 D5 F5 A5:4 C6:2 A5:4 | G5:3 E5 F5:6 -:4 | D5:2 F5 Bb5:4 A5:2 G5 F5:4 | G5:8 E5:4 -"""
BASS = "1:3 1?:1 -:2 8:2 1:3 1?:1 5:2 8"

BEAT = dict(kick="x.....x.x.......", clap="....x.......x...", hat="x.xox.xox.xox.xo")
FILL = BEAT | dict(snare="........o.x.xoxx")

TRACK = Track(tempo=118, kit=CLUB, swing=0.12, drum_level=-2, voices=dict(
    bass=Voice(slap_bass, -3, "A1", duck=0.3),
    keys=Voice(keys, -4, "A3", reverb=0.4),
    strings=Voice(strings, -6, "C4", reverb=0.6),
    lead=Voice(wide_lead, -2.5, echo=0.25, reverb=0.5),
    bell=Voice(kalimba, -4.5, pan=0.15, echo=0.35, reverb=0.5),
), sections=[
    Section(4, "F Bb Db,Eb F", BEAT, crash=True, bass=BASS, strings="*:16 | *:16 | *:8 * | *:16", lead=FANFARE),
    Section(8, "Bbmaj7 Am7 Gm7 C Bbmaj7 Am7,Dm7 Gm7 Csus4,C", BEAT, FILL, bass=BASS, keys="*:3 *?:5 *:2 *?:6",
            bell=STROLL),
])
