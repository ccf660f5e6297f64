#!/usr/bin/python3
"""Measure the committed clips in content/audio, as a player would hear them.

For each clip: its length, sample peak, true peak (4 times oversampled),
integrated loudness (BS.1770, gated), the loudness of its loudest 200 ms (to
which the effects are built) and that as played, through the volume that
content/data/sounds.yaml gives it. For the loops also the step between the
last and the first sample and the change of slope there, each against the
largest inside the clip. Prints a Markdown table.

Needs the Debian packages listed in tools/sound/packages.txt.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

import numpy as np
from scipy import signal

import mastering
import synth

CONTENT = Path(__file__).resolve().parents[2] / "content"
AUDIO = CONTENT / "audio"
LOOPS = {"intro", "village", "battle", "boss", "village-ambience", "construction-loop"}


def decode(path):
    channels = int(subprocess.check_output(["soxi", "-c", path]))
    data = subprocess.check_output(["oggdec", "-Q", "-R", "-o", "-", path])
    return np.frombuffer(data, "<i2").reshape(-1, channels) / 32768


def decibels(value):
    return 20 * np.log10(max(value, 1e-10))


def true_peak(sound):
    return decibels(np.abs(signal.resample_poly(sound, 4, 1, axis=0)).max())


def integrated_loudness(sound):
    """BS.1770-4: 400 ms blocks, 75% overlap, absolute and relative gates."""
    power = (signal.sosfilt(mastering.K_WEIGHTING, sound, axis=0) ** 2).sum(axis=1)
    block, hop = synth.samples(.4), synth.samples(.1)
    if len(power) < block:
        return 10 * np.log10(max(power.mean(), 1e-20)) - .691
    sums = np.cumsum(np.concatenate(([0], power)))
    starts = np.arange(0, len(power) - block + 1, hop)
    blocks = (sums[starts + block] - sums[starts]) / block
    loud = blocks[10 * np.log10(np.maximum(blocks, 1e-20)) - .691 > -70]
    if len(loud) == 0:
        return float("-inf")
    relative = 10 * np.log10(loud.mean()) - .691 - 10
    gated = loud[10 * np.log10(loud) - .691 > relative]
    return 10 * np.log10(gated.mean()) - .691


def seam(sound):
    """The step and the change of slope across the loop point, and the largest inside."""
    steps = np.abs(np.diff(sound, axis=0)).max(axis=1)
    slopes = np.abs(np.diff(sound, 2, axis=0)).max(axis=1)
    around = np.concatenate((sound[-2:], sound[:2]))
    return (np.abs(around[2] - around[1]).max(), steps.max(),
            np.abs(around[3] - 2 * around[2] + around[1]).max(), slopes.max())


def volumes():
    """The volume that each clip is played at, by the sounds that name it."""
    played = {}
    for line in (CONTENT / "data" / "sounds.yaml").read_text().splitlines():
        clips = re.search(r"clips: \[([^]]*)\]", line)
        volume = re.search(r"volumeAdjustment: ([0-9.]+)", line)
        for clip in clips.group(1).split(", ") if clips else []:
            played[clip] = float(volume.group(1)) if volume else 1.0
    return played


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME", help="a clip such as hit-1 (default: all)")
    names = set(parser.parse_args().names)
    played = volumes()
    print("| clip | s | peak dBFS | true peak dBTP | LUFS | loudest 200 ms | as played"
          " | loop step / largest | slope change / largest |")
    print("|---|---|---|---|---|---|---|---|---|")
    for path in sorted(AUDIO.glob("*/*.ogg")):
        if names and path.stem not in names:
            continue
        sound = decode(path)
        row = [f"{path.parent.name}/{path.stem}", f"{len(sound) / synth.RATE:.2f}",
               f"{decibels(np.abs(sound).max()):.1f}", f"{true_peak(sound):.1f}",
               f"{integrated_loudness(sound):.1f}"]
        name = f"{path.parent.name}/{path.stem}"
        loudest = mastering.loudness(sound, path.stem in LOOPS)
        row += [f"{loudest:.1f}",
                f"{loudest + decibels(played[name]):.1f}" if name in played else "unused"]
        if path.stem in LOOPS:
            step, largest, bend, sharpest = seam(sound)
            row += [f"{step:.4f} / {largest:.4f}", f"{bend:.4f} / {sharpest:.4f}"]
        else:
            row += ["", ""]
        print("| " + " | ".join(row) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
