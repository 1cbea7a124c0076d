"""Rooftops at night: galloping octaves and a long lead line. A minor."""
from ..drums import CLUB
from ..instruments import bell, pluck, saw_bass, saw_lead, strings
from ..score import Section, Track, Voice

VERSE = "Am Am F G Am Am Dm E"
CHORUS = "F G Am C F G Esus4 E"
BRIDGE = "Dm7 Am Dm7 Em7 Fmaj7 G Esus4 E"

RUN = """A4:3 C5 E5:4 D5:2 C5 D5 | E5:6 A4 -:4 | A4:3 C5 F5:4 E5:2 D5 C5 | D5:6 B4 G4:4 |
         A4:3 C5 E5:4 D5:2 C5 D5 | E5:6 /A5 G5:4 | F5:3 E5 D5:4 A4:2 C5 D5 | B4:8 G#4:4 -"""
LEAP = """A5:6 G5:2 F5:4 C5 | D5:6 E5:2 G5:8 | E5:6 D5:2 C5:4 A4 | G4:4 C5 E5 G5 |
          A5:6 G5:2 F5:4 /C6 | B5:6 A5:2 G5:4 D5 | E5:4 A5 B5 A5 | G#5:12 -:4"""
DISTANT = "D5:3 F5 A5:10 | -:4 G5 E5:8 | D5:3 F5 C6:10 | -:4 B5 G5:8 | A5:6 E5 C5:4 | B4:6 D5 G5:4 | A5:16 | G#5"
GALLOP = "1:2 8:1 8? 1:2 8:1 8? 1:2 8:1 8? 1:2 8:1 5"
ARP = "1:1 5? 8 3'? 5' 3'? 8 5? 1 5? 8 3'? 5' 3'? 8 5?"

TICK = dict(kick="x...x...x...x...", hat="..x...x...x...x.")
BEAT = TICK | dict(snare="....x.......x...", hat="o.xoo.xoo.xoo.xo")
FULL = BEAT | dict(clap="....x.......x...", open="..x...x...x...x.", hat="oo.ooo.ooo.ooo.o")
TOMS = dict(kick="x...x...x.......", snare="....x..........x", high="........xx.x....", low="............xxx.")
ROLL = dict(kick="x...x...x.x.x...", snare="o.o.o.o.ooxxxxXX")

TRACK = Track(tempo=132, kit=CLUB, room=2.4, drum_reverb=0.35, voices=dict(
    bass=Voice(saw_bass, -2, "E1", duck=0.45),
    pad=Voice(strings, -6.5, reverb=0.5, duck=0.5),
    arp=Voice(pluck, -8, "E3", pan=0.3, echo=0.4, reverb=0.3, duck=0.3),
    lead=Voice(saw_lead, -3, echo=0.3, reverb=0.5),
    bell=Voice(bell, -7.5, pan=-0.25, echo=0.4, reverb=0.7),
), sections=[
    Section(4, "Am Am F G", TICK, TOMS, cutoff=(500, 7000), bass=GALLOP, arp=ARP),
    Section(8, VERSE, BEAT, TOMS, crash=True, bass=GALLOP, lead=RUN, pad="*?:16"),
    Section(8, CHORUS, FULL, TOMS, crash=True, bass=GALLOP, lead=LEAP, pad="*:16", arp=ARP),
    Section(8, VERSE, BEAT, bass=GALLOP, arp=ARP, bell="> " + RUN),
    Section(8, BRIDGE, dict(hat="..x...x...x...x."), ROLL, crash=True, rise=True, force=(0.7, 1),
            bass="1:16", pad="*:16", arp=ARP, bell=DISTANT),
    Section(8, CHORUS, FULL, ROLL, crash=True, bass=GALLOP, lead=LEAP, pad="*:16", arp=ARP, bell="> " + LEAP),
    Section(8, VERSE, FULL, TOMS, crash=True, bass=GALLOP, lead=RUN, pad="*:16", arp=ARP),
    Section(2, "Am", crash=True, bass="1:16 | -", pad="*:16 | -", lead="A4:16 | -", bell="A5:3 C6 E6:10 | -:16"),
])
