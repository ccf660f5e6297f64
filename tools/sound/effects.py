"""Recipes for the synthesised sounds.

Whatever has a pitch is in G major, so that rewards which overlap agree with
each other and with the village tune. Levels matter only within a recipe.
"""

from functools import partial

import numpy as np

from synth import (BELL, MARIMBA, METAL, STONE, WOOD, between, burst, decay,
                   fold, knock, mix, noise, pan, reverb, ring, run,
                   samples, scatter, swell, thump, times, tone, voice, whoosh)

# Creature: (pitch, throat size, growl, length of a cry).
CREATURES = {
    "small": (430, .75, .2, .22),
    "beast": (150, 1.1, .8, .4),
    "brute": (78, 1.45, .6, .5),
}

# Speaker: (pitch, throat size, growl, length of a syllable, vowels).
SPEAKERS = {
    "king": (108, 1.15, .12, .15, "oa uo ao ou oe"),
    "wizard": (175, .98, .3, .1, "ei ie ae ue ea"),
    "farm-boy": (300, .82, .03, .085, "ua ai oi ea ia"),
    "yenna": (232, .88, 0, .125, "ea ia ae ou ei"),
}

# A remark and a question, as multiples of the speaker's pitch.
INTONATIONS = ((1.1, 1.25, 1, 1.1, .85), (1, .9, 1.12, 1, 1.35))


def sparkle(count, seconds):
    return scatter(lambda: ring(BELL, between(2600, 5200), .2), count, seconds)


def bubble():
    pitch = between(220, 620)
    return decay(tone((pitch, pitch * 2.6), .12))


def paper(seconds):
    crinkle = .4 + np.abs(noise(15, 90, seconds))
    return swell(noise(1200, 6000, seconds) * crinkle, .6)


def coin(seconds):
    return ring(METAL, between(2300, 3000), seconds)


def die():
    return knock(WOOD, between(1150, 1750), .05)


def die_roll():
    """Bounces that come sooner and softer as the die settles."""
    bounces, at, gap = [], 0, between(.09, .12)
    for index in range(8):
        table = .5 * ring(WOOD, between(280, 340), .08)
        bounces.append((at, .82 ** index * mix(die(), table)))
        at += gap * .8 ** index * between(.8, 1.2)
    return mix(*bounces)


def sword_swing():
    pitch = between(1500, 2200)
    return mix(whoosh((500, pitch, 450), .28),
               (.07, .08 * ring(METAL, pitch * 1.5, .3)))


def hit():
    return mix(thump(between(95, 135), .24), burst(500, 4500, .14),
               .6 * knock(WOOD, between(330, 480), .12))


def footstep():
    return mix(.5 * thump(between(85, 110), .08), .6 * burst(300, 2200, .1),
               (.04, .3 * burst(1000, 4500, .09)))


def hammer():
    return mix(knock(WOOD, between(480, 540), .12), .4 * thump(150, .08))


def creature_attack(pitch, size, growl, seconds):
    return voice(pitch * np.array((.8, 1.25, 1.3, 1)), "uaa", seconds * 1.2,
                 size, growl)


def creature_hurt(pitch, size, growl, seconds):
    return voice(pitch * np.array((1.5, 1.8, 1.1)), "eou", seconds * .7,
                 size, growl / 2)


def creature_death(pitch, size, growl, seconds):
    return voice(pitch * np.array((1.4, 1.6, 1.2, .9, .7, .55)), "iaou",
                 seconds + .45, size, growl)


def babble(intonation, pitch, size, growl, seconds, vowels):
    syllables, at = [], 0
    for bend, vowel in zip(intonation, vowels.split()):
        length = seconds * between(.75, 1.35)
        glide = (pitch * (1 + bend) / 2, pitch * bend)
        syllables.append((at, voice(glide, vowel, length, size, growl)))
        at += length + .015
    return mix(*syllables)


def construction_loop():
    blows = [(at, between(.6, 1) * hammer())
             for at in (.1, .45, .8, 1.7, 2.05, 5.6, 5.95, 6.3, 6.65)]
    strokes = []
    for index in range(6):
        teeth = 1 + .6 * tone((55, 90, 60), .3)
        rasp = noise(700 + index % 2 * 500, 3200, .3) * teeth
        strokes.append((2.9 + index * .34, .2 * swell(rasp)))
    return fold(reverb(mix(*blows, *strokes), .5), 8)


def bird(pitch, contour, seconds, count):
    """One phrase of song: a chirp repeated, sinking a little."""
    return mix(*((index * seconds * 1.5,
                  swell(tone(np.array(contour) * pitch * .985 ** index,
                             seconds)))
                 for index in range(count)))


def village_ambience():
    seconds = 40
    turn = 2 * np.pi * times(seconds) / seconds
    gusts = .6 + .25 * np.sin(3 * turn) + .15 * np.sin(7 * turn + 1)
    scene = np.column_stack([
        .3 * gusts * noise(90, 520, seconds)
        + .04 * gusts ** 3 * noise(1500, 5000, seconds) for _ in range(2)])
    songs = (((1, 1.35, 1.1), .08, 4), ((1.3, .9), .035, 11),
             ((.7, .85, .8, .62), .24, 2), ((.9, 1.1, .95, 1.4), .13, 3))
    for index in range(19):
        song = bird(between(2600, 3600), *songs[int(between(0, len(songs)))])
        song = reverb(between(.04, .16) * song, 1.1, .4)
        scene += np.roll(fold(pan(song, between(.1, .9)), seconds),
                         samples(index * 2.1 + between(0, 1.6)), axis=0)
    return scene


INTERFACE = {
    "click": lambda: mix(knock(WOOD, 820, .06), .5 * ring(MARIMBA, 392, .08)),
    "form-open": lambda: mix(
        .6 * paper(.2), (.08, .5 * run(MARIMBA, "D4 G4", .06, .25))),
    "form-close": lambda: mix(
        .6 * paper(.15), (.05, .5 * run(MARIMBA, "G4 D4", .06, .2))),
    "page-turn": lambda: mix(
        paper(.32), .3 * whoosh((400, 900), .3),
        (.27, .5 * burst(250, 2500, .08))),
    "refusal": lambda: mix(
        voice((175, 165), "uo", .11), (.14, voice((140, 120), "ou", .18))),
    "speaker-appear": lambda: mix(
        .6 * whoosh((350, 1300), .22, .7), (.16, ring(MARIMBA, 587, .22))),
    "speaker-exit": lambda: whoosh((1300, 600, 300), .26, .25),
    "ring-unfold": lambda: mix(
        .6 * whoosh((600, 1800), .2), run(MARIMBA, "G4 B4 D5 G5", .04, .16)),
    "new-objective": lambda: reverb(mix(
        .7 * paper(.18), (.12, run(BELL, "D5 A5 D6", .11, .8)))),
    "reward": lambda: reverb(mix(
        run(BELL, "G5 B5 D6 G6", .07, .7), (.2, .3 * sparkle(7, .4)))),
}

DICE = {
    "die-lock": lambda: mix(
        .6 * knock(METAL, 1500, .04), (.055, knock(METAL, 880, .11)),
        (.055, .5 * thump(190, .07))),
    "die-critical": lambda: reverb(mix(
        whoosh((300, 1500, 700), .45, .15), .6 * run(BELL, "D6 G6", .06, .6),
        .25 * sparkle(6, .35))),
    "dice-appear": lambda: mix(
        scatter(die, 9, .4), .4 * run(MARIMBA, "G4 D5 G5", .09, .3)),
    "die-clack": lambda: mix(die(), (.035, .4 * die())),
    "die-drop": lambda: mix(
        .7 * die(), knock(WOOD, 392, .14), .6 * thump(140, .13),
        (.07, .25 * die())),
}

BATTLE = {
    "count-tick": lambda: knock(MARIMBA, 1175, .06),
    "ability-pop": lambda: mix(
        decay(tone((330, 900, 1000), .11)), (.03, ring(MARIMBA, 784, .2))),
    "ability-strength": lambda: reverb(mix(
        thump(98, .3), (.08, thump(147, .3)),
        (.08, .6 * knock(METAL, 392, .45))), .4),
    "ability-critical": lambda: reverb(mix(
        .7 * thump(130, .2), .6 * whoosh((1500, 5000), .14, .7),
        (.06, .7 * run(METAL, "G5 D6", .05, .6)))),
    "power-cast": lambda: reverb(mix(
        whoosh((300, 900, 3000), .4, .7),
        (.08, .4 * run(BELL, "E5 G5 A5 B5 E6", .05, .45))), wet=.4),
    "special-attack": lambda: reverb(mix(
        whoosh((200, 700, 3200), .3, .85), (.25, thump(75, .55)),
        (.25, .6 * burst(300, 5000, .5)),
        (.25, .35 * run(METAL, "E5 B5 E6", .01, .8)))),
    "mana-gain": lambda: reverb(mix(
        decay(tone((420, 1100, 1200), .14)),
        (.05, .6 * run(BELL, "B5 E6", .06, .35))), .5),
    "blocked": lambda: reverb(mix(
        knock(METAL, 640, .45), .5 * ring(METAL, 1010, .3),
        .6 * thump(150, .1)), .35),
    "hero-hurt": lambda: voice((190, 215, 135), "aou", .22, growl=.2),
    "hero-death": lambda: reverb(mix(
        voice((220, 240, 185, 140, 95), "aaou", .8, growl=.25),
        (.72, thump(80, .3)),
        (.74, .4 * scatter(lambda: knock(METAL, between(600, 1300), .15),
                           4, .3)))),
    "death-puff": lambda: mix(
        whoosh((1400, 500, 250), .5, .08), .5 * thump(160, .12),
        (.1, .1 * sparkle(4, .25))),
    "poison": lambda: mix(
        scatter(bubble, 10, .55), .2 * swell(noise(2500, 7000, .7), .2)),
    "heal": lambda: reverb(mix(*(
        (index * .09, swell(tone(pitch, .7) + .2 * tone(pitch * 2.004, .7),
                            .12))
        for index, pitch in enumerate((392, 494, 587, 784, 988)))), 1, .4),
    "stun": lambda: mix(
        knock(WOOD, 300, .2), .7 * decay(tone((200, 330) * 8, .6)),
        (.2, .25 * bird(2300, (1, 1.3, .95), .1, 4))),
}

VILLAGE = {
    "wood-chop": lambda: mix(
        knock(WOOD, 340, .18), .6 * thump(120, .12),
        (.02, .4 * scatter(lambda: burst(900, 4000, .03), 5, .13))),
    "stone-pick": lambda: mix(
        knock(STONE, 1350, .16), .4 * ring(METAL, 2100, .28),
        (.06, .3 * scatter(lambda: knock(STONE, between(600, 1500), .04),
                           5, .22))),
    "gold-clink": lambda: scatter(lambda: coin(.3), 5, .24),
    "wood-arrival": lambda: knock(WOOD, 590, .055),
    "stone-arrival": lambda: knock(STONE, 990, .045),
    "gold-arrival": lambda: ring(METAL, 2349, .085),
    "building-appear": lambda: reverb(mix(
        .7 * whoosh((200, 1100), .3, .8), (.26, thump(80, .4)),
        (.28, .5 * scatter(hammer, 4, .2)),
        (.42, .6 * run(MARIMBA, "G4 B4 D5 G5", .08, .6)),
        (.66, .4 * ring(BELL, 1568, .8)))),
    "upgrade-complete": lambda: reverb(mix(
        hammer(), (.14, hammer()),
        (.3, .6 * run(BELL, "D5 G5 B5 D6", .08, .9)),
        (.5, .15 * sparkle(6, .4)))),
    "weapon-upgrade": lambda: reverb(mix(
        knock(METAL, 784, .5), (.24, knock(METAL, 784, .5)),
        (.48, knock(METAL, 1175, 1)), (.5, .3 * swell(noise(3000, 8000, .6))),
        (.62, .4 * run(BELL, "G5 B5 D6 G6", .06, .8)))),
    "spell-unlock": lambda: reverb(mix(
        .7 * paper(.25), .5 * whoosh((400, 3500), .8, .7),
        (.15, .5 * run(BELL, "G4 B4 D5 F#5 A5 C#6 D6 F#6", .07, .9)),
        (.6, .2 * sparkle(10, .6))), 1.2, .45),
}


def recipes():
    """Every one-shot effect, by clip name."""
    table = {**INTERFACE, **DICE, **BATTLE, **VILLAGE}
    for name, recipe, count in (("die-roll", die_roll, 3), ("hit", hit, 3),
                                ("sword-swing", sword_swing, 2),
                                ("footstep", footstep, 2)):
        for number in range(1, count + 1):
            table[f"{name}-{number}"] = recipe
    for name, throat in CREATURES.items():
        table[f"{name}-attack"] = partial(creature_attack, *throat)
        table[f"{name}-hurt"] = partial(creature_hurt, *throat)
        table[f"{name}-death"] = partial(creature_death, *throat)
    for name, throat in SPEAKERS.items():
        for number, intonation in enumerate(INTONATIONS, 1):
            table[f"babble-{name}-{number}"] = partial(
                babble, intonation, *throat)
    return table
