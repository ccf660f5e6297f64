"""Building blocks for sounds: arrays of samples in, arrays of samples out.

Times are in seconds and pitches in hertz. Wherever a pitch is taken, a list
of pitches glides evenly through them over the length of the sound.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

# Partials of struck things: (frequency ratio, gain).
WOOD = ((1, 1), (1.58, .5), (2.41, .35), (3.9, .2))
STONE = ((1, 1), (1.31, .8), (1.87, .7), (2.53, .5), (3.3, .3))
METAL = ((1, 1), (1.51, .6), (2.32, .6), (2.97, .4), (4.13, .25))
BELL = ((1, 1), (2, .35), (3.01, .15), (4.2, .1))
MARIMBA = ((1, 1), (3.98, .3), (9.2, .06))

FORMANTS = {
    "a": (760, 1200, 2600),
    "e": (520, 1850, 2550),
    "i": (320, 2250, 3000),
    "o": (480, 850, 2550),
    "u": (330, 740, 2400),
}

_generator = np.random.default_rng(0)


def seed(name):
    """Make what follows depend on the name alone, not on the build order."""
    global _generator
    _generator = np.random.default_rng(zlib.crc32(name.encode()))


def between(low, high):
    return _generator.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def note(name):
    """The pitch of a note such as "C5" or "F#4"."""
    step = "C.D.EF.G.A.B".index(name[0]) + name.count("#")
    return 440 * 2 ** ((step - 9) / 12 + int(name[-1]) - 4)


def curve(points, seconds):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, samples(seconds)),
                     np.linspace(0, 1, len(points)), points)


def normalise(sound):
    return sound / np.abs(sound).max()


def fade(sound, rise=.001, fall=.01):
    """Bring both ends of a mono sound to zero."""
    index = np.arange(len(sound))
    ramp = np.minimum(index / samples(rise), index[::-1] / samples(fall))
    return sound * np.minimum(ramp, 1)


def decay(sound):
    """Die away by 50 dB over the length of the sound."""
    return fade(sound * np.exp(np.linspace(0, -5.8, len(sound))), fall=.003)


def swell(sound, crest=.4):
    """Grow until the given fraction of the length, then shrink."""
    shape = np.interp(np.linspace(0, 1, len(sound)), (0, crest, 1), (0, 1, 0))
    return sound * np.sin(shape * np.pi / 2) ** 3


def mix(*layers):
    """Add up layers, each a sound or a (start time, sound) pair."""
    timed = [x if isinstance(x, tuple) else (0, x) for x in layers]
    result = np.zeros(max(samples(at) + len(x) for at, x in timed))
    for at, sound in timed:
        result[samples(at):samples(at) + len(sound)] += sound
    return result


def fold(sound, seconds):
    """Make a loop by wrapping whatever rings past its end onto its start."""
    length = samples(seconds)
    loop = np.zeros((length,) + sound.shape[1:])
    for start in range(0, len(sound), length):
        lap = sound[start:start + length]
        loop[:len(lap)] += lap
    return loop


def pan(sound, position):
    """Place a mono sound between left (0) and right (1)."""
    angle = position * np.pi / 2
    return np.outer(sound, (np.cos(angle), np.sin(angle)))


def phase(pitch, seconds):
    return 2 * np.pi * np.cumsum(curve(pitch, seconds)) / RATE


def tone(pitch, seconds):
    return np.sin(phase(pitch, seconds))


def noise(low, high, seconds):
    """Noise in a band; its end runs into its start without a seam."""
    count = samples(seconds)
    pitch = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = ((1 + (low / pitch) ** 6) * (1 + (pitch / high) ** 6)) ** -.5
    white = np.fft.rfft(_generator.standard_normal(count))
    return normalise(np.fft.irfft(white * band, count))


def whoosh(pitch, seconds, crest=.4):
    """Moving air: a band of noise carried along a glide."""
    air = noise(10, np.mean(pitch) * .5, seconds) * tone(pitch, seconds)
    return normalise(swell(air, crest))


def burst(low, high, seconds):
    return decay(noise(low, high, seconds))


def thump(pitch, seconds):
    """A drum-like blow, overdriven so that small speakers carry it."""
    glide = pitch * np.array((2.4, 1.2, 1, .9, .8, .75))
    return np.tanh(2 * decay(tone(glide, seconds)))


def ring(material, pitch, seconds):
    """A struck object, whose higher partials die first."""
    return normalise(mix(*(
        gain * decay(tone(pitch * ratio, seconds / ratio ** .6))
        for ratio, gain in material if pitch * ratio < 16000)))


def knock(material, pitch, seconds):
    """A ring with the noise of the contact on top."""
    return mix(ring(material, pitch, seconds),
               .7 * burst(pitch, min(pitch * 6, 9000), .02))


def run(material, notes, step, seconds):
    """Strike the notes of a string such as "C5 E5 G5" one after another."""
    return mix(*((index * step, ring(material, note(name), seconds))
                 for index, name in enumerate(notes.split())))


def scatter(make, count, seconds):
    """A dwindling shower of small sounds."""
    return mix(*(((index + between(0, .8)) / count * seconds,
                  (1 - .8 * index / count) * make())
                 for index in range(count)))


def voice(pitch, vowels, seconds, size=1, growl=0):
    """A cartoon throat gliding through vowels; a larger size is darker."""
    tremor = 1 + (.015 + .15 * growl) * noise(4, 45, seconds)
    pitch = curve(pitch, seconds) * tremor
    angle = phase(pitch, seconds)
    formants = [curve([FORMANTS[v][i] / size for v in vowels], seconds)
                for i in range(3)]
    sound = .25 * np.sin(angle)
    for harmonic in range(1, int(5000 / pitch.min())):
        gain = sum(weight / (1 + ((harmonic * pitch - centre) / width) ** 2)
                   for centre, weight, width
                   in zip(formants, (1, .8, .4), (110, 150, 200)))
        sound += gain * np.sin(harmonic * angle) / harmonic ** .5
    sound = normalise(sound) * (1 + growl * np.sin(angle * .31))
    sound += (.02 + .2 * growl) * noise(400 / size, 3000 / size, seconds)
    return fade(normalise(sound), seconds * .15, seconds * .45)


def reverb(sound, seconds=.7, wet=.25):
    room = burst(250, 5000, seconds)
    room /= np.linalg.norm(room)
    return mix(sound, (.015, wet * signal.fftconvolve(sound, room)))
