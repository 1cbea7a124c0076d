"""What a track is made of, and how it is played and mixed. The strings in it are explained in notation.py."""
from dataclasses import dataclass, replace
from functools import cache

import numpy as np

from ..synth.dynamics import ducking, limited, loudness, rested
from ..synth.filters import highpass, hiss, lowpass
from ..synth.space import cut_at_rest, echoes, ended_at_rest, panned, reverb, wrapped
from ..synth.waves import RATE, clock, faded, gain, samples
from .instruments import Instrument
from .notation import midi, read_beat, read_phrase

LOUDNESS = -18  # LUFS, for every track
CEILING = -5  # dB; the rest is left to the effects
RING_OUT = 8  # seconds
OPEN = 19000
BREATH = 0.02  # seconds between a note and the next
REVERB_RETURN = 1.35
LAST_REST = 1.0  # seconds under -50 dB at most at the end of a track; a loop that joins cleanly never rests so long
LEAD_IN = 0.01  # seconds before a marked loop, the first half faded in, so that the first playing does not click


@dataclass(frozen=True)
class Voice:
    """One player. `level` is how loud it is while it plays, in dB against the others; `lowest` is where its chords
    begin; `echo` and `reverb` are how much it sends to them; `duck` is how far it gives way to each kick."""
    instrument: Instrument
    level: float
    lowest: str = "G3"
    pan: float = 0
    echo: float = 0
    reverb: float = 0
    duck: float = 0


class Section:
    """Some bars in which the voices named in `phrases` play.

    `fill` replaces the beat in the last bar. `crash` opens the section with a cymbal, `rise` ends it with a sweep of
    noise. `force` and `cutoff` go from their first value to their second: how hard the voices play, and a low-pass
    over all but the drums. `shift` changes the key by semitones.
    """

    def __init__(self, bars, chords, beat=None, fill=None, *, crash=False, rise=False, force=(1, 1),
                 cutoff=(OPEN, OPEN), shift=0, **phrases):
        self.bars, self.chords, self.phrases = bars, chords, phrases
        self.beat, self.fill, self.crash, self.rise = beat or {}, fill, crash, rise
        self.force, self.cutoff, self.shift = force, cutoff, shift

    def notes(self, name, voice, meter):
        if name not in self.phrases:
            return
        for note in read_phrase(self.phrases[name], self.chords, self.bars, meter, midi(voice.lowest)):
            force = note.force * np.interp(note.step, (0, self.bars * meter), self.force)
            yield replace(note, force=round(force, 2), pitches=tuple(pitch + self.shift for pitch in note.pitches))

    def hits(self, meter):
        beat_bars = self.bars - bool(self.fill)
        yield from read_beat(self.beat, beat_bars, meter)
        for step, drum, force in read_beat(self.fill or {}, 1, meter):
            yield step + beat_bars * meter, drum, force
        if self.crash:
            yield 0, "crash", 1


@dataclass(frozen=True)
class Track:
    """`meter` is the steps in a bar, `swing` how late every second step comes, `room` the reverb's seconds and
    `echo` the echo's steps. What rings on past the last bar sounds over the first, so every track loops; one that is
    also heard once ends with rests long enough for that ring to have died away.

    `ending` is how many of the last sections only close the piece. A track that has them is played twice through the
    sections before them, its body, and the file begins just before the second time: the body is marked as the loop,
    and after the join what rang on from its last bar still sounds, as if the music went on."""
    tempo: float
    kit: dict
    voices: dict
    sections: list
    meter: int = 16
    swing: float = 0
    room: float = 2.0
    echo: int = 3
    drum_level: float = 0
    drum_reverb: float = 0.2
    ending: int = 0

    def __post_init__(self):
        strangers = {name for section in self.sections for name in section.phrases} - set(self.voices)
        if strangers:
            raise ValueError(f"no voice is called {strangers}")

    def seconds(self, step):
        return (step + self.swing * (1 - abs(step % 2 - 1))) * 15 / self.tempo

    def timeline(self):
        """Yields each section with its first step and the step after its last."""
        end = 0
        for section in self.sections:
            start, end = end, end + section.bars * self.meter
            yield section, start, end

    def body_steps(self):
        return sum(section.bars for section in self.sections[:-self.ending]) * self.meter

    def loop(self):
        """The first sample and the length of the marked loop, or None where the whole file loops."""
        if not self.ending:
            return None
        body = self.body_steps()
        return samples(LEAD_IN), samples(self.seconds(2 * body)) - samples(self.seconds(body))

    def render(self):
        if not self.ending:
            return rested(cut_at_rest(Mixer(self).master()), LAST_REST)
        twice = replace(self, sections=self.sections[:-self.ending] + self.sections, ending=0)
        lead = samples(LEAD_IN)
        music = Mixer(twice).master(samples(self.seconds(self.body_steps())) - lead)
        music[:, :lead // 2] *= np.sin(np.linspace(0, np.pi / 2, lead // 2)) ** 2
        return rested(ended_at_rest(music), LAST_REST)


def _add(bus, sound, seconds):
    span = bus[:, samples(seconds):][:, :sound.shape[-1]]
    span += sound[..., :span.shape[1]]


def _at_level(bus, level):
    return bus * gain(level - loudness(bus))


class Mixer:
    def __init__(self, track):
        self.track = track
        self.length = samples(track.seconds(sum(section.bars for section in track.sections) * track.meter))
        self.hits = [(track.seconds(start + step), drum, force) for section, start, _ in track.timeline()
                     for step, drum, force in section.hits(track.meter)]

    def silence(self):
        return np.zeros((2, self.length + samples(RING_OUT)), np.float32)

    def drums(self):
        bus, sounds = self.silence(), {name: drum.hit() for name, drum in self.track.kit.items()}
        for seconds, drum, force in self.hits:
            _add(bus, sounds[drum] * force, seconds)
        return _at_level(bus, self.track.drum_level)

    def voice(self, name, voice):
        track, bus, play = self.track, self.silence(), cache(voice.instrument.play)
        for section, start, _ in track.timeline():
            for note in section.notes(name, voice, track.meter):
                begin, end = track.seconds(start + note.step), track.seconds(start + note.step + note.steps)
                for pitch in note.pitches:
                    _add(bus, play(pitch, round(end - begin - BREATH, 3), note.force, note.slide), begin)
        return _at_level(panned(bus, voice.pan), voice.level)

    def risers(self):
        bus, t = self.silence(), clock(self.track.seconds(2 * self.track.meter))
        climb = t / t[-1]
        sweep = np.array([hiss(t, 400 * 16**climb, 2, side) for side in (0, 1)]) * climb**2.5
        for section, _, end in self.track.timeline():
            if section.rise:
                _add(bus, 0.35 * faded(sweep, 0.01, 0.03), self.track.seconds(end) - t[-1])
        return bus

    def swept(self, bus):
        steps, cutoffs = [], []
        for section, start, end in self.track.timeline():
            steps += [start + 0.2, end]
            cutoffs += section.cutoff
        if min(cutoffs) == OPEN:
            return bus
        times = [self.track.seconds(step) for step in steps]
        return lowpass(bus, np.exp(np.interp(np.arange(bus.shape[1]) / RATE, times, np.log(cutoffs))), 1.0)

    def master(self, start=0):
        """The finished mix from sample `start` on; it is as loud as every track, and what is cut before it counts for
        nothing."""
        track, drums = self.track, self.drums()
        kicks = [seconds for seconds, drum, force in self.hits if drum == "kick" and force >= 1]
        dips = ducking(drums.shape[1], kicks, min(track.seconds(4) * 0.6, 0.3))
        band, to_echo, to_room = self.risers(), self.silence(), self.silence()
        for name, voice in track.voices.items():
            bus = self.voice(name, voice) * (1 - voice.duck * dips)
            band += bus
            to_echo += bus * voice.echo
            to_room += bus * voice.reverb
        repeats = echoes(to_echo, track.echo * 15 / track.tempo)
        room = REVERB_RETURN * reverb(to_room + 0.5 * repeats + track.drum_reverb * drums, track.room)
        mix = wrapped(highpass(self.swept(band + repeats + room) + drums, 30), self.length)
        return limited(mix * gain(LOUDNESS - loudness(mix[:, start:])), CEILING)[:, start:]
