"""Sound as an array of floats from -1 to 1, with the channels interleaved, and what is done to it."""

import io
import math
import operator
import wave
from array import array
from dataclasses import dataclass

from support import AssetError, run

_CEILING_DB = -1.5
# Roughly the ear, and a small loudspeaker: deep bass counts for little and treble for more.
_HEARING = ["gain", "-6", "highpass", "120", "treble", "+4", "2000"]
_HEARING_MAKE_UP_DB = 6


@dataclass(frozen=True)
class Format:
    rate: int
    channels: int

    def count(self, seconds):
        """How many samples last that long."""
        return round(seconds * self.rate) * self.channels

    def sox(self, encoding="f32"):
        return ["-t", encoding, "-r", self.rate, "-c", self.channels]


def from_db(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(max(samples, default=0), -min(samples, default=0))


def scaled_to(samples, decibels):
    """A copy whose peak is at that level."""
    highest = peak(samples)
    if highest == 0:
        raise AssetError("the sound is silent")
    gain = from_db(decibels) / highest
    return array("f", [sample * gain for sample in samples])


def shaped(samples, envelope):
    """A copy multiplied by `envelope`, a function of the way through the sound, from 0 to 1."""
    last = len(samples) - 1
    return array("f", [sample * envelope(index / last) for index, sample in enumerate(samples)])


def mix_into(mix, samples, start):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def generate(form, effects):
    """What a chain of sox effects makes from nothing. -R makes its noise the same on every run."""
    return array("f", run(["sox", "-R", "-r", form.rate, "-n", *form.sox(), "-", *effects]))


def process(samples, form, effects):
    return array("f", run(["sox", *form.sox(), "-", *form.sox(), "-", *effects], samples.tobytes()))


def loudness(samples, form, window):
    """The level in dB, as heard, of the loudest stretch of `window` seconds."""
    heard = process(samples, form, _HEARING)
    steps = 10
    step = form.count(window / steps)
    energies = [math.hypot(*heard[start : start + step]) ** 2 for start in range(0, len(heard), step)]
    loudest = max(sum(energies[first : first + steps]) for first in range(len(energies)))
    return 10 * math.log10(loudest / (step * steps)) + _HEARING_MAKE_UP_DB


def master(samples, form, target_db, window):
    """A 16-bit WAV file at the target loudness, or as near to it as the peak allows."""
    gain = min(from_db(target_db - loudness(samples, form, window)), from_db(_CEILING_DB) / peak(samples))
    frames = run(["sox", "--no-dither", *form.sox(), "-", *form.sox("s16"), "-", "vol", gain], samples.tobytes())
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((form.channels, 2, form.rate, 0, "NONE", ""))
        writer.writeframes(frames)
    return file.getvalue()
