"""How scores are written. Time is counted in steps, four to the beat.

Chords   "Dm Bbmaj7 G/B Asus4,A": one word a bar; a comma shares the bar evenly.
Phrases  "D5:4 A5 G5:2 -:6 | _:8 ...": bars between "|", each of which must add up.
           D5 F#4 Bb3    a note              :4   its steps, which hold until the next ":"
           1 3 5 7 8 9   a tone of the chord, with ' for an octave up and , for one down
           *             the whole chord     -    a rest        _   holds the note before
           /D5           slides to the note  D5!  louder        D5? softer
           > <           the rest of the phrase an octave up, or down
Beats    one row for each drum and one character a step: X hard, x plain, o soft, r two soft hits, . none.

All three repeat until their section is full.
"""
import re
from dataclasses import dataclass, replace
from itertools import cycle, islice

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
             "m9": (0, 3, 7, 10, 14), "maj9": (0, 4, 7, 11, 14), "m6": (0, 3, 7, 9), "sus2": (0, 2, 7),
             "sus4": (0, 5, 7), "dim": (0, 3, 6)}
FORCES = {"!": 1.25, "": 1.0, "?": 0.65}
HITS = {"X": ((0, 1.25),), "x": ((0, 1.0),), "o": ((0, 0.45),), "r": ((0, 0.55), (0.5, 0.45)), ".": ()}
WORD = re.compile(r"(/?)([A-G][#b]?\d|[135789][',]*|[*_-])([!?]?)(?::(\d+))?")


def pitch_class(name):
    return LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def midi(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def _at_or_above(pitch, lowest):
    return lowest + (pitch - lowest) % 12


class Chord:
    def __init__(self, name):
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)/?(.*)", name).groups()
        self.root, self.bass, self.intervals = pitch_class(root), pitch_class(bass or root), QUALITIES[quality]

    def voicing(self, lowest):
        """All tones within the octave above `lowest`, so that each voice moves little; semitones are opened out."""
        close = [_at_or_above(self.root + interval, lowest) for interval in self.intervals]
        return tuple(pitch + 12 * (pitch + 1 in close) for pitch in close)

    def tone(self, word, lowest):
        """1 and 8 are the bass note; a chord without a seventh gives the octave for 7."""
        degree, octaves = int(word[0]), word.count("'") - word.count(",")
        if degree in (1, 8):
            return _at_or_above(self.bass, lowest) + 12 * (octaves + degree // 8)
        interval = 14 if degree == 9 else (*self.intervals, 12)[degree // 2]
        return _at_or_above(self.root, lowest) + interval + 12 * octaves


@dataclass(frozen=True)
class Note:
    step: float
    steps: int
    pitches: tuple
    force: float
    slide: int = 0  # semitones from the note to where it starts


def chord_at(chords, step, meter):
    bars = chords.split()
    bar = bars[step // meter % len(bars)].split(",")
    return Chord(bar[step % meter * len(bar) // meter])


def _words(phrase, bars, meter):
    """Yields (step, steps, slides, symbol, force, octave) for `bars` bars."""
    written = phrase.split("|")
    for number in range(bars):
        if number % len(written) == 0:
            steps, octave = 1, 0
        bar, step = written[number % len(written)], 0
        for word in bar.split():
            if word in ("<", ">"):
                octave += 1 if word == ">" else -1
                continue
            parts = WORD.fullmatch(word)
            if not parts:
                raise ValueError(f'"{word}" in the bar "{bar.strip()}" is not a note')
            slides, symbol, accent, length = parts.groups()
            steps = int(length or steps)
            yield number * meter + step, steps, bool(slides), symbol, FORCES[accent], octave
            step += steps
        if step != meter:
            raise ValueError(f'the bar "{bar.strip()}" has {step} steps, not {meter}')


def _pitches(symbol, chord, lowest):
    if symbol == "*":
        return chord.voicing(lowest)
    return (chord.tone(symbol, lowest) if symbol[0].isdigit() else midi(symbol),)


def read_phrase(phrase, chords, bars, meter, lowest):
    notes = []
    for step, steps, slides, symbol, force, octave in _words(phrase, bars, meter):
        if symbol == "_":
            notes[-1] = replace(notes[-1], steps=notes[-1].steps + steps)
        elif symbol != "-":
            pitches = tuple(pitch + 12 * octave for pitch in _pitches(symbol, chord_at(chords, step, meter), lowest))
            slide = notes[-1].pitches[0] - pitches[0] if slides and notes else 0
            notes.append(Note(step, steps, pitches, force, slide))
    return notes


def read_beat(beat, bars, meter):
    """Yields (step, drum, force)."""
    for drum, row in beat.items():
        if any(len(bar) != meter for bar in row.split("|")):
            raise ValueError(f'a bar of the {drum} row "{row}" does not have {meter} steps')
        for step, mark in enumerate(islice(cycle(row.replace("|", "")), bars * meter)):
            for offset, force in HITS[mark]:
                yield step + offset, drum, force
