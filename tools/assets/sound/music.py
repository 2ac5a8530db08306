"""Renders a piece of music as a seamless loop."""

from sound import samples, score

_FORMAT = samples.Format(rate=32000, channels=2)
_LOUDNESS_DB = -22
_LOUDNESS_WINDOW = 3.0
_ROOM = ["highpass", "35", "pad", "0", "2", "reverb", "45", "55", "75", "100", "12", "-3"]


def render(abc):
    dry, seconds = score.perform(abc, _FORMAT)
    wet = samples.process(dry, _FORMAT, _ROOM)
    # What still rings after the last bar belongs under the first one, where it is heard on every later round.
    length = _FORMAT.count(seconds)
    loop = wet[:length]
    samples.mix_into(loop, wet[length:], 0)
    return samples.master(loop, _FORMAT, _LOUDNESS_DB, _LOUDNESS_WINDOW)
