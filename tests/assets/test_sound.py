"""Measures the clips that the game ships with, and checks what the sound build says of a faulty source."""

import itertools
import math
import operator
import os
import tempfile
import unittest
import wave
from array import array
from pathlib import Path

from sound import clips
from support import AssetError, Cache

FULL_SCALE = 32768
SHORTEST_MUSIC = {"intro_bgm": 45, "play_bgm1": 45, "play_bgm2": 45, "clear_bgm": 20}


class Clip:
    """The first channel of a built clip."""

    def __init__(self, path):
        with wave.open(str(path)) as file:
            self.rate = file.getframerate()
            self.samples = array("h", file.readframes(file.getnframes()))[:: file.getnchannels()]

    def levels(self, seconds):
        """The RMS level in dB of each stretch of that length."""
        size = round(seconds * self.rate)
        lengths = (math.hypot(*self.samples[start : start + size]) for start in range(0, len(self.samples), size))
        return [20 * math.log10(max(length, 1) / math.sqrt(size) / FULL_SCALE) for length in lengths]

    def opening(self):
        """The first fifth of a second, scaled so that its dot product with another's is their correlation."""
        samples = self.samples[: self.rate // 5]
        length = math.hypot(*samples)
        return [sample / length for sample in samples]


class BuiltClipsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.clips = {path.stem: Clip(path) for path in Path(os.environ["SNACKVOLT_SOUNDS"]).glob("*.wav")}
        cls.music = {name: cls.clips[name] for name in SHORTEST_MUSIC}
        cls.effects = {name: clip for name, clip in cls.clips.items() if name not in cls.music}

    def test_no_clip_clips_or_leans_to_one_side(self):
        for name, clip in self.clips.items():
            with self.subTest(name):
                self.assertLess(max(max(clip.samples), -min(clip.samples)), 0.9 * FULL_SCALE)
                self.assertLess(abs(sum(clip.samples) / len(clip.samples)), 0.002 * FULL_SCALE)

    def test_effects_are_even_prompt_and_free_of_clicks(self):
        for name, clip in self.effects.items():
            with self.subTest(name):
                self.assertAlmostEqual(max(clip.levels(0.1)), -19, delta=8)
                self.assertGreater(max(clip.levels(0.05)[:2]), -50)
                self.assertLess(max(abs(clip.samples[0]), abs(clip.samples[-1])), 0.001 * FULL_SCALE)

    def test_no_effect_is_a_copy_of_another(self):
        openings = {name: clip.opening() for name, clip in self.effects.items()}
        for one, other in itertools.combinations(openings, 2):
            self.assertLess(sum(map(operator.mul, openings[one], openings[other])), 0.95, (one, other))

    def test_music_is_long_even_and_loops_without_a_gap_or_a_click(self):
        for name, clip in self.music.items():
            with self.subTest(name):
                self.assertGreaterEqual(len(clip.samples) / clip.rate, SHORTEST_MUSIC[name])
                for level in clip.levels(4)[:-1]:
                    self.assertAlmostEqual(level, -23, delta=4)
                self.assertGreater(min(clip.levels(0.1)[-10:-1]), -50)
                before = clip.samples[-200:]
                usual_step = max(map(abs, map(operator.sub, before, before[1:])))
                self.assertLessEqual(abs(clip.samples[0] - clip.samples[-1]), 2 * usual_step)


class FaultySourceTest(unittest.TestCase):
    def test_faults_are_named(self):
        beep = "[beep]\n0 0 0.1 hit sine 440\n"
        cases = {
            "duplicate clip name 'beep'": ("effects/a.sfx", beep + beep),
            "a.sfx:3: expected": ("effects/a.sfx", beep + "volume 3"),
            "a.sfx: 'beep': 'kazoo' is neither": ("effects/a.sfx", beep + "0 0 1 kazoo 0.1 c"),
            "a.sfx: 'beep': sox failed": ("effects/a.sfx", beep + "0 0 1 hit sine 440 bandpass"),
            "a.sfx: 'beep': .*sweep": ("effects/a.sfx", beep + "0 0 1 hit sawtooth 900/300"),
            "a.abc: 'a': .*Bar": ("music/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n"),
        }
        for message, (name, text) in cases.items():
            with self.subTest(message), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                (root / name).parent.mkdir()
                (root / name).write_text(text)
                with self.assertRaisesRegex(AssetError, message):
                    clips.build(root, root / "output", Cache(root / "cache"))
