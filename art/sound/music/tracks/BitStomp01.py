"""A shuffling stomp for square waves, with a blues in its riff. G minor."""
from ..drums import CHIP
from ..instruments import blip, chip_bass, chip_lead, organ
from ..score import Section, Track, Voice

STOMP = "Gm Gm Gm Gm Cm Cm Eb D"
MARCH = "Eb F Gm Bb Eb F D D"

RIFF = "1:2 1:1 8 -:1 1 7:2 1:1 5:2 1:1 3:2 1"
SWAGGER = """G4:2 Bb4:1 C5:2 Db5:1 D5:2 -:2 F5 D5:1 C5 Bb4:2 | G4:3 F4:1 G4:4 -:8 |
             G4:2 Bb4:1 C5:2 Db5:1 D5:2 -:2 F5 G5:1 F5 D5:2 | /G5:6 F5:1 D5 -:8 |
             C5:2 Eb5:1 F5:2 F#5:1 G5:2 -:2 Bb5 G5:1 F5 Eb5:2 | C5:3 Bb4:1 C5:4 -:8 |
             Eb5:2 G5:1 Bb5:3 G5:2 Eb5:3 F5:1 G5:4 | F#5:3 D5:1 A4:2 C5 D5:4 -"""
ANTHEM = """G5:4 Bb5:3 G5:1 Eb5:4 G5 | F5:4 A5:3 F5:1 C5:8 | D5:3 G5:1 Bb5:4 A5:3 G5:1 D5:4 | F5:12 -:4 |
            G5:4 Bb5:3 G5:1 Eb5:4 Bb5 | C6:4 A5:3 F5:1 A5:8 | A5:3 G5:1 F#5:4 D5:3 F#5:1 A5:4 | /D6:10 -:6"""
BACKCHAT = "-:16 | -:8 8':1 7 5 3 8 5 3 1"
ARP = "1:1 3 5 8 1 3 5 8 3 5 8 3' 8 5 3 5"
OFFBEAT = "-:2 * - * - * - *"
OOMPAH = "1:2 8:1 8? 1:2 8:1 8? 1:2 8:1 8? 5:2 8:1 8?"

BOOTS = dict(kick="x...x...x...x...", clap="....x.......x...")
BEAT = BOOTS | dict(snare="....x.......x..o", hat="x.xox.xox.xox.xo")
FULL = BEAT | dict(open="..x...x...x...x.", hat="x..ox..ox..ox..o")
FILL = dict(kick="x...x...x.......", snare="....x..o......xx", high="........xox.....", low="...........xxo..")

TRACK = Track(tempo=112, kit=CHIP, swing=0.3, room=1.1, echo=4, voices=dict(
    bass=Voice(chip_bass, -1.5, "G1", duck=0.3),
    chops=Voice(blip, -8, "Bb3", pan=-0.35, reverb=0.4),
    arp=Voice(blip, -8, "D4", pan=0.4, echo=0.3, reverb=0.3),
    lead=Voice(chip_lead, -3.5, echo=0.2, reverb=0.35),
    organ=Voice(organ, -8, reverb=0.4, duck=0.4),
), sections=[
    Section(4, "Gm7", BOOTS, FILL, bass=RIFF, arp=BACKCHAT),
    Section(8, STOMP, BEAT, FILL, crash=True, bass=RIFF, lead=SWAGGER, chops=OFFBEAT),
    Section(8, MARCH, FULL, FILL, crash=True, bass=OOMPAH, lead=ANTHEM, arp=ARP, organ="*:16"),
    Section(8, STOMP, BOOTS, FILL, rise=True, bass=RIFF, organ=SWAGGER, arp=BACKCHAT),
    Section(8, STOMP, FULL, FILL, crash=True, bass=RIFF, lead=SWAGGER, chops=OFFBEAT, arp=BACKCHAT),
    Section(8, MARCH, FULL, FILL, crash=True, bass=OOMPAH, lead=ANTHEM, arp=ARP, organ="*:16",
            chops=OFFBEAT),
    Section(2, "Gm", dict(kick="x...x...x...x...|x..............."), crash=True,
            bass=RIFF + " | 1:4 -:12", lead="G5:2 F5:1 D5:2 Db5:1 C5:2 -:2 Bb4 G4:1 F4:3 | G4:6 -:10"),
])
