"""Renders a sound effect from its recipe."""

import math
from array import array

from sound import instruments, samples, score
from support import AssetError

_FORMAT = samples.Format(rate=44100, channels=1)
_LOUDNESS_DB = -16
_LOUDNESS_WINDOW = 0.1
_WORKING_PEAK_DB = -12  # Leaves room for filters and reverb.
_INAUDIBLE_DB = -48  # Below the peak.
_ATTACK = 0.002
_RELEASE = 0.02

# The level of a synthesised layer, by the way through it from 0 to 1.
_ENVELOPES = {
    "hit": lambda way: math.exp(-3.5 * way) * (1 - way),
    "swell": lambda way: math.sin(math.pi * way) ** 2,
    "rise": lambda way: way**1.5 * min(1, (1 - way) * 12),
    "hold": lambda way: min(1, way * 10, (1 - way) * 3),
}


def render(recipe):
    mix = array("f")
    for layer in recipe.layers:
        sound = samples.scaled_to(_render_layer(layer), layer.gain)
        for start in layer.starts:
            samples.mix_into(mix, sound, _FORMAT.count(start))
    room = ["reverb", recipe.reverb, 50, 60, 0, 0, -4] if recipe.reverb else []
    mix = samples.process(samples.scaled_to(mix, _WORKING_PEAK_DB), _FORMAT, ["pad", 0, 1, "highpass", 40, *room])
    return samples.master(_trimmed(mix), _FORMAT, _LOUDNESS_DB + recipe.level, _LOUDNESS_WINDOW)


def _render_layer(layer):
    if layer.kind in _ENVELOPES:
        return _synthesise(layer)
    if layer.kind in instruments.PROGRAMS:
        return _play_phrase(layer)
    raise AssetError(f"'{layer.kind}' is neither an envelope nor an instrument")


def _synthesise(layer):
    envelope = _ENVELOPES[layer.kind]
    wave = samples.generate(_FORMAT, ["synth", layer.length, *layer.words])
    # sox turns a falling `/` sweep of any wave but a sine into a constant level, and says nothing.
    if abs(sum(wave)) > len(wave) * samples.peak(wave) / 2:
        raise AssetError(f"'{' '.join(layer.words)}' makes no tone; write a falling sweep as HIGH-LOW")
    return samples.shaped(wave, lambda way: envelope(way) * min(1, way * layer.length / _ATTACK))


def _play_phrase(layer):
    note_seconds, *notes = layer.words
    pedal = 127 if layer.kind in instruments.STRUCK else 0
    rest = math.ceil(layer.length / float(note_seconds))
    tune = [
        "X:1\nM:none\nL:1/4",
        f"Q:1/4={round(60 / float(note_seconds))}",
        "K:C\n%%MIDI nobeataccents",
        f"%%MIDI program {instruments.PROGRAMS[layer.kind]}",
        f"%%MIDI control 64 {pedal}",
        f"{' '.join(notes)} z{rest}",
        "%%MIDI control 64 0\nz\n",
    ]
    sound, _ = score.perform("\n".join(tune), _FORMAT)
    return samples.shaped(sound[: _FORMAT.count(layer.length)], lambda way: min(1, (1 - way) * 2.5) ** 2)


def _trimmed(mix):
    """Without the silence at its ends, and faded so that it neither starts nor stops with a click."""
    floor = samples.peak(mix) * samples.from_db(_INAUDIBLE_DB)
    audible = [index for index, sample in enumerate(mix) if abs(sample) > floor]
    sound = mix[audible[0] : audible[-1] + 1]
    seconds = len(sound) / _FORMAT.rate
    return samples.shaped(sound, lambda way: min(1, way * seconds / _ATTACK, (1 - way) * seconds / _RELEASE))
