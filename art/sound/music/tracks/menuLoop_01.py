"""The title, in D minor. Its first four notes (root, fifth, fourth, octave) are the game's motto."""
from ..drums import DUSTY
from ..instruments import bell, pluck, saw_lead, sub_bass, warm_pad
from ..score import Section, Track, Voice

HOME = "Dm9 Bbmaj7 F C Dm9 Bbmaj7 Gm7 Asus4,A"
AWAY = "Gm7 Am7 Bbmaj7 C Gm7 Am7 Bbmaj7 Asus4,A"

THEME = """D4:4 A4 G4 D5 | _:6 C5:2 A4:8 | -:2 F4 G4 A4 C5:4 A4 | G4:12 -:4 |
           D4:4 A4 G4 D5 | _:6 E5:2 F5:4 D5 | Bb4:6 A4:2 G4:4 F4 | E4:12 -:4"""
ANSWER = """-:2 D5 F5 G5 F5:6 D5:2 | E5:6 C5:2 A4:8 | -:2 D5 F5 G5 A5:6 F5:2 | G5:6 E5:2 C5:8 |
            -:2 D5 F5 G5 Bb5:4 A5:2 G5 | A5:6 E5:2 C5:4 E5 | F5:6 E5:2 D5:4 A4 | D5:8 C#5"""
PAD = " | ".join(["*:16"] * 7 + ["*:8 *"])
RIPPLE = "1:2 5? 8 5? 3' 8? 5 8?"
BASS = "1:6 1?:2 -:2 1:4 5?:2"

PULSE = dict(kick="x.........o.....", shaker="..x...x...x...xo")
BEAT = dict(kick="x.....o...x.....", snare="....x.......x...", hat="x.o.x.o.x.o.x.oo")
FILL = BEAT | dict(high="..........o..x..", low="..............xo")

TRACK = Track(tempo=96, kit=DUSTY, room=3.2, drum_level=-4, drum_reverb=0.35, voices=dict(
    bass=Voice(sub_bass, -4, "G1", duck=0.3),
    pad=Voice(warm_pad, -4.5, reverb=0.7, duck=0.2),
    arp=Voice(pluck, -8, "F3", pan=-0.25, echo=0.5, reverb=0.4),
    bell=Voice(bell, -5.5, pan=0.2, echo=0.3, reverb=0.8),
    lead=Voice(saw_lead, -3.5, echo=0.35, reverb=0.6),
), sections=[
    Section(8, HOME, PULSE, force=(0.8, 0.9), pad=PAD, bass="1:16", arp=RIPPLE, bell="> " + THEME),
    Section(8, HOME, BEAT, FILL, force=(0.9, 1), pad=PAD, bass=BASS, arp=RIPPLE, lead=THEME),
    Section(8, AWAY, BEAT, FILL, crash=True, pad=PAD, bass=BASS, arp=RIPPLE, lead=ANSWER, bell="-:8 5'?:4 8'?"),
    Section(4, "Dm9 Bbmaj7 Gm7 A", PULSE, force=(0.95, 0.8), pad=PAD, bass="1:16", arp=RIPPLE),
])
