"""The hive: a gulping bass and a nursery rhyme gone wrong. D phrygian."""
from ..drums import FACTORY
from ..instruments import bell, choir, gulp_bass, pluck, snarl, stab
from ..score import Section, Track, Voice

FEED = "Dm Dm Eb Dm Dm Dm Eb Cm"
SWARM = "Gm Eb Dm Dm Gm Eb Adim A"

RHYME = """A5:2 A5 F5:4 A5:2 A5 F5:4 | A5:2 Bb5 A5 G5 F5:4 D5 | G5:2 G5 Eb5:4 G5:2 G5 Eb5:4 | F5:2 G5 F5 Eb5 D5:8 |
           A5:2 A5 F5:4 A5:2 A5 F5:4 | A5:2 Bb5 A5 Ab5 A5:4 D6 | Eb6:2 D6 Bb5 G5 Eb5:4 G5 | G5:2 F5 Eb5 D5 C5:8"""
SHRIEK = """D5:6 /G5 F#5:2 G5 | Bb5:6 G5 Eb5:4 | F5:2 Eb5 D5:8 -:4 | D5:1 Eb5 D5 Eb5 F5:2 G5 A5:8 |
            Bb5:6 /D6 C6:2 Bb5 | G5:6 Bb5 G5:4 | A5:3 Eb5 C5:2 A4:3 C5 Eb5:2 | E5:4 C#5 /A5:8"""
GULP = "1:6 1:2 /8:4 1:2 1 | 1:4 -:2 1 /5:4 /3:2 /1"
CHEW = "1:2 1 8 1 1 8 5 8"
CRAWL = "1:1 8? 5 1? 8 5? 1 8? 3' 8? 5 3'? 8 5? 3 5?"
JABS = "*:3 *:3 -:10 | -:6 *:3 * -:4"

STAMP = dict(kick="x.....x.........|x.....x...x...o.", snare="........x.......", hat="x.o.x.o.x.o.x.rr",
             rim="...o.......x..o.")
CHARGE = dict(kick="x...x...x...x..o", snare="....x.......x...", open="..x...x...x...x.", hat="oo.ooo.ooo.ooo.o")
RITUAL = dict(low="x..x..x.x..o..o.", high="....o.......x..o", rim="..x.......x.....")
FILL = dict(kick="x..x..x.x...x...", snare="........xoxorrXX", low="..x..x.x........")

TRACK = Track(tempo=150, kit=FACTORY, room=2.2, ending=1, voices=dict(
    bass=Voice(gulp_bass, -1, "G1", duck=0.4),
    choir=Voice(choir, -6, "A3", reverb=0.8, duck=0.3),
    jabs=Voice(stab, -6, "F3", echo=0.25, reverb=0.5),
    crawl=Voice(pluck, -9, "G3", pan=0.4, echo=0.3),
    toy=Voice(bell, -5.5, pan=-0.2, echo=0.2, reverb=0.6),
    lead=Voice(snarl, -4, echo=0.25, reverb=0.45),
), sections=[
    Section(4, FEED, RITUAL, FILL, crash=True, rise=True, toy=RHYME, choir="*:16"),
    Section(8, FEED, STAMP, FILL, crash=True, bass=GULP, jabs=JABS),
    Section(8, FEED, STAMP, FILL, bass=GULP, jabs=JABS, toy=RHYME, crawl=CRAWL),
    Section(8, SWARM, CHARGE, FILL, crash=True, bass=CHEW, choir="*:16", lead=SHRIEK),
    Section(8, FEED, RITUAL, FILL, crash=True, rise=True, force=(0.7, 1), toy=RHYME, choir="*:16", crawl=CRAWL),
    Section(8, FEED, CHARGE, FILL, crash=True, bass=GULP, jabs=JABS, lead="< " + RHYME, toy=RHYME),
    Section(8, SWARM, CHARGE, FILL, crash=True, bass=CHEW, choir="*:16", lead=SHRIEK, crawl=CRAWL, jabs=JABS),
    Section(6, "Dm Eb", STAMP, FILL, crash=True, bass=GULP, jabs=JABS, crawl=CRAWL),
    Section(2, "Dm", dict(low="x...............|................"), crash=True, bass="1:16 | -", choir="*:16 | -",
            toy="A5:4 A5 F5:8 | -:16"),
])
