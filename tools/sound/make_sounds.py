#!/usr/bin/python3
"""Build the music and effects in content/audio from scores and recipes.

The results are committed, so this is only run after changing a sound. The
same sources always give the same files. Every clip is decoded again and
measured; one that peaks too high or clicks makes the run fail.

Needs the Debian packages listed in tools/sound/packages.txt.
"""

import argparse
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

import effects
import mastering
import score
import synth

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
PROGRAMS = ("abc2midi", "fluidsynth", "oggenc", "oggdec")

# Effects are all built equally loud; content/data/sounds.yaml balances them.
EFFECT_LUFS = -16
MUSIC_LUFS = -26
BACKGROUND_LUFS = -32


class Clip(NamedTuple):
    folder: str
    render: Callable[[], np.ndarray]
    loudness: float = EFFECT_LUFS
    is_loop: bool = False


def catalogue():
    clips = {name: Clip("effects", recipe)
             for name, recipe in effects.recipes().items()}
    for name in score.sting_names():
        clips[name] = Clip("effects", partial(score.sting, name))
    for name in ("intro", "village", "battle", "boss"):
        clips[name] = Clip("music", partial(score.loop, name), MUSIC_LUFS,
                           is_loop=True)
    clips["village-ambience"] = Clip("music", effects.village_ambience,
                                     BACKGROUND_LUFS, is_loop=True)
    clips["construction-loop"] = Clip("effects", effects.construction_loop,
                                      BACKGROUND_LUFS, is_loop=True)
    return clips


def encode(sound, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={sound.ndim}",
         f"--raw-rate={synth.RATE}", "--quality=4", "--serial=1",
         "-o", path, "-"],
        input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)


def decode(path, shape):
    data = subprocess.check_output(["oggdec", "-Q", "-R", "-o", "-", path])
    return np.frombuffer(data, "<i2").reshape(shape) / 32768


def build(name):
    """Write one clip; return a line of measurements and its faults."""
    clip = catalogue()[name]
    path = AUDIO / clip.folder / f"{name}.ogg"
    synth.seed(name)
    sound = mastering.master(clip.render(), clip.loudness, clip.is_loop)
    encode(sound, path)
    heard = decode(path, sound.shape)
    line = (f"{name:20}{len(heard) / synth.RATE:6.2f} s"
            f"{mastering.peak(heard):7.1f} dBFS"
            f"{mastering.loudness(heard, clip.is_loop):7.1f} LUFS")
    return line, list(mastering.faults(heard, clip.is_loop))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", metavar="NAME",
                        help="a clip such as hit-1 or village (default: all)")
    clips = catalogue()
    names = parser.parse_args().names or list(clips)
    if unknown := [name for name in names if name not in clips]:
        parser.error(f"no such clip: {', '.join(unknown)}")
    if not (all(map(shutil.which, PROGRAMS))
            and Path(score.SOUND_FONT).exists()):
        sys.exit("Install the packages listed in tools/sound/packages.txt.")

    failed = False
    with ProcessPoolExecutor() as pool:
        for line, faults in pool.map(build, names):
            print(line, *faults, sep="  ")
            failed |= bool(faults)
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
