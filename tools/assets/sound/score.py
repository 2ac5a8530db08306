"""Plays ABC notation on General MIDI instruments."""

import re
import tempfile
from array import array
from pathlib import Path

from support import AssetError, run

_SOUND_FONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")


def perform(abc, form):
    """The dry sound of a tune with its last notes rung out, and the tune's written length in seconds."""
    if not _SOUND_FONT.exists():
        raise AssetError(f"{_SOUND_FONT} is not installed; run scripts/setup")
    with tempfile.TemporaryDirectory() as folder:
        text, midi, audio = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        text.write_text(abc, encoding="utf-8")
        _check(run(["abc2midi", text, "-o", midi]).decode())
        synthesiser = ["fluidsynth", "-niq", "--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
        run([*synthesiser, "-r", form.rate, "-T", "raw", "-O", "float", "-F", audio, _SOUND_FONT, midi])
        stereo = ["-t", "f32", "-r", form.rate, "-c", 2, audio]
        return array("f", run(["sox", *stereo, *form.sox(), "-"])), _written_seconds(midi)


def _check(report):
    """abc2midi succeeds whatever it finds, yet a bar of the wrong length puts a voice out of step for good."""
    complaints = [line for line in report.splitlines() if line.startswith(("Error", "Warning"))]
    if complaints:
        raise AssetError("\n".join(complaints))


def _written_seconds(midi):
    events = run(["mftext", midi]).decode()
    ticks_per_quarter = int(re.search(r"division=(\d+)", events)[1])
    microseconds_per_quarter = int(re.search(r"quarter-note=(\d+)", events)[1])
    last_tick = max(map(int, re.findall(r"Time=(\d+)", events)))
    # The tracks end a few ticks after their last beat.
    return round(last_tick / ticks_per_quarter) * microseconds_per_quarter / 1e6
