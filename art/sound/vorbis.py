"""To and from Ogg Vorbis files."""
import subprocess

import numpy as np

from .synth.waves import RATE


def write(path, signal, quality, loop=None):
    """`loop` is the first sample and the length of the loop to mark in the file, where it is not the whole file."""
    channels = np.atleast_2d(signal)
    pcm = np.round(channels.T * 32767).astype("<i2").tobytes()
    marks = [f"--comment=LOOP{name}={value}" for name, value in zip(("START", "LENGTH"), loop or ())]
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={quality}", *marks, f"--output={path}", "-"], input=pcm, check=True)


def read(path, channels):
    pcm = subprocess.run(["oggdec", "--quiet", "--raw", "--output=-", path], capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2").reshape(-1, channels).T / 32768
