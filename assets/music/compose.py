#!/usr/bin/env python3
"""Makes bgSound.ogg, a slow waltz for music box, harp and strings.

Needs NumPy and oggenc. Everything is mixed around a circle: what rings on past the last bar sounds
at the start of the first, so the piece loops without a seam.
"""
import pathlib
import subprocess

import numpy as np

RATE = 44100
BEAT = 35280  # samples: 75 beats a minute
BAR = 3 * BEAT

# One bar to a line of the score: the harp's chord from the bass up, then the tune as note:beats.
SCORE = """
D3 A3 F#4 | F#5:2 A5:1         ; C#3 A3 E4 | E5:3               ; B2 F#3 D4 | D5:1 F#5:1 B5:1
F#2 C#3 A3 | A5:3              ; G2 D3 B3  | G5:1.5 F#5:.5 E5:1 ; F#2 D3 A3 | F#5:2 D5:1
E2 B2 G3  | B4:1 D5:1 G5:1     ; A2 E3 C#4 | E5:3
D3 A3 F#4 | F#5:2 A5:1         ; C#3 A3 E4 | C#6:2 A5:1         ; B2 F#3 D4 | B5:1 D6:1 B5:1
F#2 C#3 A3 | A5:2 F#5:1        ; G2 D3 B3  | G5:1 B5:1 G5:1     ; A2 D3 F#3 | F#5:1.5 E5:.5 D5:1
A2 E3 G3  | E5:2 C#5:1         ; D3 A3 F#4 | D5:3
B2 F#3 D4 | -:1 B4:1 C#5:1     ; B2 G3 D4  | D5:2 G5:1          ; A2 F#3 C#4 | F#5:2 C#5:1
B2 F#3 D4 | D5:3               ; G2 D3 B3  | -:1 D5:1 E5:1      ; G2 E3 Bb3 | G5:2 Bb5:1
F#2 D3 A3 | A5:1.5 G5:.5 F#5:1 ; A2 E3 C#4 | E5:3
G2 D3 B3  | B5:2 D6:1          ; F#2 D3 A3 | A5:2 F#5:1         ; E2 B2 G3  | G5:1 F#5:1 E5:1
B2 F#3 D4 | F#5:3              ; G2 D3 B3  | D5:1 E5:1 G5:1     ; A2 D3 F#3 | F#5:2 D5:1
A2 E3 B3  | E5:3               ; A2 E3 C#4 | -:2 A4:1
"""


def hertz(note):
    semitones = "C D EF G A B".index(note[0]) + ("#" in note) - ("b" in note)
    return 440 * 2 ** ((semitones - 9) / 12 + int(note[-1]) - 4)


def struck(note, partials, seconds, attack):
    """Partials are (multiple of the pitch, loudness, seconds to fade by 1/e)."""
    t = np.arange(int(seconds * RATE)) / RATE
    tone = sum(gain * np.exp(-t / fade) * np.sin(2 * np.pi * hertz(note) * multiple * t)
               for multiple, gain, fade in partials)
    return tone * np.minimum(t / attack, 1) * np.minimum((seconds - t) / 0.5, 1)


def music_box(note):
    return struck(note, [(1, 1, 1.3), (2, 0.16, 0.7), (4, 0.07, 0.25), (6.27, 0.02, 0.08)], 6, 0.004)


def harp(note):
    return struck(note, [(n, n ** -1.9, 1.6 / n ** 0.8) for n in range(1, 7)], 6, 0.008)


def strings(note):
    t = np.arange(2 * BAR) / RATE
    tone = sum(np.sin(2 * np.pi * hertz(note) * n * detune * t + n) / n ** 2
               for n in range(1, 5) for detune in (0.9985, 1.0015))
    return tone * np.sin(np.pi * t / t[-1]) ** 3


def main():
    bars = [bar.split("|") for bar in SCORE.replace(";", "\n").strip().splitlines()]
    length = len(bars) * BAR
    mix = np.zeros((2, length))
    chance = np.random.default_rng(1)

    def play(sound, start, loudness, pan):
        where = (int(start) + np.arange(len(sound))) % length
        mix[:, where] += np.outer([1 - pan, 1 + pan], sound) * loudness * chance.uniform(0.88, 1)

    for number, (chord, tune) in enumerate(bars):
        start = number * BAR
        bass, middle, top = chord.split()
        for beat, note in [(0, bass), (0.5, middle), (1, top), (2, middle)]:
            play(harp(note), start + beat * BEAT, 0.5 if beat == 0 else 0.3, -0.3)
        for note, pan in [(middle, -0.5), (top, 0.5)]:
            play(strings(note), start - BAR / 2, 0.045, pan)
        for word in tune.split():
            note, beats = word.split(":")
            if note != "-":
                play(music_box(note), start, 0.4, 0.25)
            start += float(beats) * BEAT

    t = np.arange(length) / RATE
    hall = np.fft.rfft(chance.standard_normal((2, length)) * np.exp(-t / 0.6) * (t > 0.02))
    hall /= 1 + (np.fft.rfftfreq(length, 1 / RATE) / 2500) ** 2
    echo = np.fft.irfft(np.fft.rfft(mix) * hall, length)
    mix += 0.4 * echo * mix.std() / echo.std()

    samples = (mix.T / np.abs(mix).max() * 0.55 * 32767).astype("<i2")
    target = pathlib.Path(__file__).with_name("bgSound.ogg")
    subprocess.run(["oggenc", "--quiet", "--raw", "--quality", "4", "--serial", "1", "-o", target, "-"],
                   input=samples.tobytes(), check=True)


if __name__ == "__main__":
    main()
