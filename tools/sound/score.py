"""Plays the ABC scores on a General MIDI sound font."""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

import synth

SCORES = Path(__file__).resolve().parent / "scores"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"


def duration(text):
    """The written length of a score, in seconds.

    Bar lines are counted, so a score spells out its repeats and keeps to one
    metre and one tempo.
    """
    metre = Fraction(re.search(r"^M:(\S+)", text, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", text, re.M).groups()
    bars = {part.count("|") for part in text.split("\nV:")[1:]}
    if len(bars) != 1:
        raise ValueError(f"the voices differ in length: {sorted(bars)} bars")
    return float(bars.pop() * metre / Fraction(beat) * 60 / int(tempo))


def perform(path):
    """Stereo samples of a score, including the ring of its last notes."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        report = subprocess.check_output(["abc2midi", path, "-o", midi],
                                         text=True)
        if re.search("Error|Warning", report):
            raise ValueError(f"{path}:\n{report}")
        subprocess.check_output([
            "fluidsynth", "-niq", "-r", str(synth.RATE), "-O", "float",
            "-o", "synth.reverb.room-size=0.6", "-o", "synth.chorus.active=0",
            "-T", "raw", "-E", "little", "-F", raw, SOUND_FONT, midi])
        return np.fromfile(raw, "<f4").reshape(-1, 2).astype(float)


def loop(name):
    path = SCORES / f"{name}.abc"
    return synth.fold(perform(path), duration(path.read_text()))


def sting(name):
    path = SCORES / "stings" / f"{name}.abc"
    length = synth.samples(duration(path.read_text()) + .6)
    return synth.fade(perform(path)[:length].mean(axis=1), fall=.6)


def sting_names():
    return sorted(path.stem for path in SCORES.glob("stings/*.abc"))
