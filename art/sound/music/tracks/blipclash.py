"""The flight of the jet: flat out in E minor, then a tone higher for the last chorus."""
from ..drums import CHIP
from ..instruments import blip, chip_lead, pluck, saw_bass, strings, wide_lead
from ..score import Section, Track, Voice

CLIMB = "Em Em C D Em Em Am B"
SOAR = "C D G Em C D Bsus4 B"
CLASH = "Em F Em F Am Bb Am B"

DOGFIGHT = """E5:2 E5:1 E5 B4:2 E5 G5:3 F#5 E5:2 | B5:6 A5:2 G5 F#5 E5 D5 | E5:2 E5:1 E5 C5:2 E5 G5:3 A5 G5:2 |
              F#5:6 D5 A4:4 | E5:2 E5:1 E5 B4:2 E5 G5:3 F#5 E5:2 | B5:6 D6:2 B5 A5 G5:4 |
              A5:3 G5 E5:2 C5:3 E5 A5:2 | F#5:6 D#5 B4:4"""
MOTTO = """E4:4 B4 A4 E5 | _:4 D5:2 E5 F#5:4 A5 | G5:6 F#5:2 D5:4 B4 | E5:12 -:4 |
           E4:4 B4 A4 E5 | _:4 F#5:2 G5 A5:4 D5 | E5:4 F#5 B5:8 | _:4 A5 F#5 D#5"""
VOLLEY = "8:1 5 3 1 8 5 3 1 -:8"
RETURN_FIRE = "-:8 1:1 3 5 8 3' 8 5 8"
ARP = "1:1 5 8 1 5 8 1 5 3' 8 5 3' 8 5 5' 8"
ENGINE = "-:1 1 8 1 - 1 8 1 - 1 8 1 - 1 8 5"

DRIVE = dict(kick="x...x...x...x...", snare="....x.......x...", hat="ooxoooxoooxoooxo")
FULL = DRIVE | dict(open="..x...x...x...x.", clap="....x.......x...")
BROKEN = dict(kick="x..x..x...x.....", snare="....x.......x..o", hat="x.x.x.x.x.x.x.rr")
FILL = dict(kick="x...x...x...x...", snare="....x.oox.....rx", high="..........xx....", low="............xx..")
ROLL = dict(kick="x...x...x.x.x.x.", snare="ooooooooxxxxrrXX")

TRACK = Track(tempo=160, kit=CHIP, room=1.8, ending=1, voices=dict(
    bass=Voice(saw_bass, -2, "G1", duck=0.35),
    pad=Voice(strings, -7, reverb=0.5, duck=0.6),
    left=Voice(blip, -7.5, "C4", pan=-0.5, echo=0.3, reverb=0.3),
    right=Voice(pluck, -7, "C4", pan=0.5, echo=0.3, reverb=0.3),
    chip=Voice(chip_lead, -4, echo=0.25, reverb=0.35),
    lead=Voice(wide_lead, -2.5, echo=0.3, reverb=0.5, duck=0.2),
), sections=[
    Section(4, CLIMB, DRIVE, FILL, crash=True, bass=ENGINE, left=VOLLEY, right=RETURN_FIRE),
    Section(8, CLIMB, DRIVE, FILL, crash=True, bass=ENGINE, chip=DOGFIGHT, pad="*?:16"),
    Section(8, SOAR, FULL, FILL, crash=True, bass=ENGINE, lead=MOTTO, pad="*:16", left=ARP),
    Section(8, CLASH, BROKEN, FILL, bass="1:3 1 8:2 -:2 1 1:1 8 5:2", left=VOLLEY, right=RETURN_FIRE),
    Section(8, CLIMB, FULL, FILL, crash=True, bass=ENGINE, chip=DOGFIGHT, pad="*:16", right=ARP),
    Section(8, SOAR, dict(hat="..x...x...x...x."), ROLL, crash=True, rise=True, force=(0.7, 1),
            pad="*:16", chip=MOTTO, right=ARP, bass="1:16"),
    Section(8, SOAR, FULL, ROLL, crash=True, bass=ENGINE, lead=MOTTO, pad="*:16", left=ARP),
    Section(8, SOAR, FULL, FILL, crash=True, shift=2, bass=ENGINE, lead=MOTTO, chip=MOTTO, pad="*:16", left=ARP),
    Section(4, "F#m D C B", BROKEN, ROLL, crash=True, bass="1:3 1 1:10", pad="*:16", left=VOLLEY, right=RETURN_FIRE),
    Section(2, "Em", dict(kick="x...............|................"), crash=True, bass="1:16 | -", pad="*:16 | -",
            lead="E5:16 | -"),
])
