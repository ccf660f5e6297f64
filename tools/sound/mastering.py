"""Sets levels, and measures what comes back out of the encoder."""

import numpy as np
from scipy import signal

import synth

# The encoder overshoots, so it is handed more headroom than is asked of it.
CEILING_DB = -3
PEAK_LIMIT_DB = -1.5
SILENCE_DB = -55

# The weighting filter of ITU-R BS.1770 at 44.1 kHz: a shelf and a high-pass.
K_WEIGHTING = ((1.53084, -2.65098, 1.16908, 1, -1.66366, .71260),
               (1, -2, 1, 1, -1.98917, .98920))


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max())


def loudness(sound, is_loop):
    """Ungated LUFS: of a whole loop, or of a one-shot's loudest 200 ms."""
    power = signal.sosfilt(K_WEIGHTING, sound, axis=0) ** 2
    power = power.reshape(len(sound), -1).sum(axis=1)
    if not is_loop:
        window = synth.samples(.2)
        power = signal.fftconvolve(power, np.ones(window) / window).max()
    return 10 * np.log10(np.mean(power)) - .691


def master(sound, target, is_loop):
    """Bring a sound to the target loudness, or as near as its peak allows."""
    if is_loop:
        sound = sound - sound.mean(axis=0)
    else:
        rumble = signal.butter(2, 40, "highpass", fs=synth.RATE, output="sos")
        sound = synth.normalise(signal.sosfilt(rumble, sound))
        end = np.flatnonzero(np.abs(sound) > gain(SILENCE_DB))[-1]
        # The encoder smears an attack backwards; give that somewhere to go.
        sound = np.pad(synth.fade(sound[:end], .0005, .005),
                       synth.samples(.008))
    return sound * gain(min(target - loudness(sound, is_loop),
                            CEILING_DB - peak(sound)))


def faults(sound, is_loop):
    """Whatever would be heard as distortion or as a click."""
    if peak(sound) > PEAK_LIMIT_DB:
        yield "peaks too high"
    if is_loop:
        around = np.concatenate((sound[-400:], sound[:400]))
        steps = np.abs(np.diff(around, axis=0))
        usual = np.delete(steps, 399, axis=0).max()
        if steps[399].max() > max(usual, gain(SILENCE_DB)):
            yield "clicks at the loop point"
    elif np.abs(sound[[0, -1]]).max() > gain(-46):
        yield "clicks at an end"
