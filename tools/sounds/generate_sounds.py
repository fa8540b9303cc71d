#!/usr/bin/env python3
"""Generates the game's placeholder sound content as WAV files.

Every effect the game plays by name gets one file named after it, plus the two end-of-level
sounds and a background-music loop. Output is mono 16-bit PCM at 22050 Hz and byte-for-byte
deterministic: the noise comes from a fixed linear congruential generator, never from the clock.

Usage: generate_sounds.py [output-dir]   (default: assets/Sounds beside this repository's tools/)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi
PARTIAL_LIMIT = 0.45 * RATE


# ---------------------------------------------------------------------------------------------
# Building blocks. A sound is a list of floats in [-1, 1]; helpers mix into such lists.


class Noise:
    """White noise from a 32-bit LCG, so every run produces the same samples."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note_freq(name):
    """Frequency of a note name such as 'A4', 'C#5' or 'Bb3' (equal temperament, A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    letter, rest = name[0], name[1:]
    offset = steps[letter]
    if rest and rest[0] in "#b":
        offset += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((offset + 12 * (octave - 4)) / 12.0)


def envelope(t, length, attack, release):
    """Linear attack, flat sustain, linear release; zero outside [0, length]."""
    if t < 0.0 or t > length:
        return 0.0
    gain = 1.0
    if attack > 0.0 and t < attack:
        gain = t / attack
    if release > 0.0 and t > length - release:
        gain = min(gain, (length - t) / release)
    return gain


def mix(buf, start, samples, gain=1.0, wrap=False):
    """Adds samples into buf from sample index start. Without wrap, buf grows to hold them; with
    wrap, overflow continues at the top (the music's note tails carry across the loop point)."""
    if not wrap and start + len(samples) > len(buf):
        buf.extend([0.0] * (start + len(samples) - len(buf)))
    n = len(buf)
    for i, s in enumerate(samples):
        buf[(start + i) % n] += s * gain


def tone(length, freq, partials=((1, 1.0),), decay=0.0, attack=0.005, release=0.02,
         glide_to=None, vibrato=0.0, vibrato_rate=5.0):
    """A tone of additive partials (multiple, weight) with exponential decay, an optional
    exponential pitch glide to glide_to and an optional vibrato depth in semitones."""
    out = []
    phase = 0.0
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        f = freq
        if glide_to is not None:
            f = freq * (glide_to / freq) ** (t / length)
        if vibrato:
            f *= 2.0 ** (vibrato * math.sin(TAU * vibrato_rate * t) / 12.0)
        phase += TAU * f / RATE
        s = 0.0
        for mult, weight in partials:
            if mult * f < PARTIAL_LIMIT:  # partials above the Nyquist limit would alias
                s += weight * math.sin(phase * mult)
        amp = envelope(t, length, attack, release)
        if decay:
            amp *= math.exp(-decay * t)
        out.append(s * amp)
    return out


def noise_burst(length, seed, cutoff_from, cutoff_to=None, decay=0.0, attack=0.002,
                release=0.02, highpass=False):
    """Noise through a one-pole filter whose cutoff moves exponentially from cutoff_from to
    cutoff_to; low-pass by default, high-pass (noise minus its low part) when asked."""
    cutoff_to = cutoff_to or cutoff_from
    gen = Noise(seed)
    out = []
    low = 0.0
    count = int(length * RATE)
    for i in range(count):
        t = i / RATE
        cutoff = cutoff_from * (cutoff_to / cutoff_from) ** (t / length)
        alpha = 1.0 - math.exp(-TAU * cutoff / RATE)
        x = gen.next()
        low += alpha * (x - low)
        s = x - low if highpass else low
        amp = envelope(t, length, attack, release)
        if decay:
            amp *= math.exp(-decay * t)
        out.append(s * amp)
    return out


def normalize(samples, peak=0.8):
    top = max((abs(s) for s in samples), default=0.0)
    if top == 0.0:
        return samples
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(max(-1.0, min(1.0, s)) * 32767.0))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def at(seconds):
    return int(seconds * RATE)


BELL = ((1, 1.0), (2.0, 0.45), (3.01, 0.25), (4.2, 0.12))
WARM = ((1, 1.0), (2, 0.35), (3, 0.15))
BRASS = ((1, 1.0), (2, 0.7), (3, 0.5), (4, 0.3), (5, 0.18), (6, 0.1))
HOLLOW = ((1, 1.0), (3, 0.33), (5, 0.2), (7, 0.12))  # square-like: odd partials


# ---------------------------------------------------------------------------------------------
# The effects, one function each, named as the game names them.


def bubble():
    # A soft "blup": a round tone dropping in pitch, as a bubble settling into place.
    buf = tone(0.16, 620, WARM, decay=22, glide_to=300)
    mix(buf, 0, noise_burst(0.02, 11, 3000, decay=80), 0.25)
    return normalize(buf, 0.7)


def explode():
    # A bright pop: a click of noise with a quick upward chirp.
    buf = noise_burst(0.12, 21, 6000, 1500, decay=45, highpass=True)
    mix(buf, 0, tone(0.1, 500, WARM, decay=35, glide_to=1400), 0.8)
    return normalize(buf, 0.75)


def bomb():
    # A round boom: low sine drop under rumbling low-passed noise.
    buf = tone(0.7, 110, WARM, decay=6, glide_to=40, attack=0.002, release=0.1)
    mix(buf, 0, noise_burst(0.7, 31, 900, 120, decay=7), 1.4)
    return normalize(buf, 0.85)


def bomb_horizontal():
    # A sideways blast: a fast whoosh sweeping down, then a short boom.
    buf = noise_burst(0.45, 41, 5000, 400, attack=0.03, release=0.15)
    buf = [s * (0.4 + 0.6 * math.sin(math.pi * i / len(buf))) for i, s in enumerate(buf)]
    mix(buf, at(0.05), tone(0.4, 140, WARM, decay=9, glide_to=50), 0.7)
    return normalize(buf, 0.8)


def color_bomb():
    # A rainbow burst: a rising sparkle of bell notes over a shimmer.
    buf = silence(0.75)
    for k, name in enumerate(["C6", "E6", "G6", "B6", "D7"]):
        mix(buf, at(0.06 * k), tone(0.45, note_freq(name), BELL, decay=9), 0.5)
    mix(buf, 0, noise_burst(0.6, 51, 9000, highpass=True, decay=6, attack=0.05), 0.15)
    return normalize(buf, 0.75)


def ice():
    # Glass cracking: a sharp click then inharmonic high partials ringing out.
    buf = noise_burst(0.03, 61, 8000, highpass=True, decay=120)
    glass = ((1, 1.0), (2.76, 0.6), (5.4, 0.35), (8.93, 0.2))
    mix(buf, at(0.005), tone(0.4, 1850, glass, decay=14), 0.6)
    mix(buf, at(0.06), tone(0.3, 2400, glass, decay=18), 0.35)
    return normalize(buf, 0.7)


def cloud():
    # A soft puff of air: slow-rising, darkening noise.
    buf = noise_burst(0.45, 71, 2500, 500, attack=0.08, release=0.3)
    mix(buf, 0, tone(0.45, 330, WARM, attack=0.08, release=0.3, glide_to=260), 0.15)
    return normalize(buf, 0.6)


def sticky():
    # A wet squelch: a low wobbling tone sliding up then down.
    length = 0.32
    buf = []
    phase = 0.0
    for i in range(at(length)):
        t = i / RATE
        f = 180 + 120 * math.sin(math.pi * t / length) + 30 * math.sin(TAU * 28 * t)
        phase += TAU * f / RATE
        s = math.sin(phase) + 0.3 * math.sin(2 * phase)
        buf.append(s * envelope(t, length, 0.01, 0.1))
    mix(buf, 0, noise_burst(length, 81, 700, decay=10), 0.3)
    return normalize(buf, 0.7)


def leaf():
    # A leaf let go: a light rustle and a gentle falling whistle.
    buf = noise_burst(0.5, 91, 4000, 2000, attack=0.02, release=0.3, highpass=True)
    buf = [s * (0.5 + 0.5 * math.sin(TAU * 9 * i / RATE)) for i, s in enumerate(buf)]
    mix(buf, at(0.03), tone(0.45, 1300, ((1, 1.0),), attack=0.04, release=0.2, glide_to=800,
                            vibrato=0.4, vibrato_rate=6), 0.5)
    return normalize(buf, 0.6)


def void():
    # A dark swirl: two detuned tones spiralling down with a tremolo.
    buf = tone(0.55, 520, WARM, glide_to=130, attack=0.02, release=0.2)
    mix(buf, 0, tone(0.55, 527, WARM, glide_to=128, attack=0.02, release=0.2), 0.8)
    buf = [s * (0.6 + 0.4 * math.sin(TAU * 14 * i / RATE)) for i, s in enumerate(buf)]
    return normalize(buf, 0.65)


def stone():
    # A stone breaking: a dull thud followed by a gritty crunch.
    buf = tone(0.2, 95, WARM, decay=20, glide_to=60, attack=0.001)
    mix(buf, 0, noise_burst(0.28, 101, 1800, 500, decay=16), 1.2)
    mix(buf, at(0.04), noise_burst(0.08, 103, 3500, decay=40, highpass=True), 0.4)
    return normalize(buf, 0.8)


def shoot():
    # A short whoosh upwards as the bubble leaves the launcher.
    buf = noise_burst(0.2, 111, 800, 5000, attack=0.01, release=0.12)
    mix(buf, 0, tone(0.16, 300, WARM, glide_to=900, attack=0.005, release=0.1), 0.35)
    return normalize(buf, 0.7)


def energy():
    # A power-up: a bright rising sweep with a little vibrato.
    buf = tone(0.5, 330, BRASS, glide_to=1320, attack=0.02, release=0.12, vibrato=0.3,
               vibrato_rate=12)
    mix(buf, at(0.3), tone(0.25, 1320, BELL, decay=10), 0.4)
    return normalize(buf, 0.65)


def level_complete():
    # A short fanfare: a rising major arpeggio that lands on a held chord.
    buf = silence(1.6)
    for k, name in enumerate(["C5", "E5", "G5"]):
        mix(buf, at(0.14 * k), tone(0.18, note_freq(name), BRASS, attack=0.01, release=0.05), 0.5)
    for name in ["C5", "E5", "G5", "C6"]:
        mix(buf, at(0.42), tone(1.1, note_freq(name), BRASS, attack=0.02, release=0.5,
                                 vibrato=0.08), 0.35)
    mix(buf, at(0.42), tone(1.1, note_freq("C6"), BELL, decay=4), 0.3)
    return normalize(buf, 0.8)


def reached_goal():
    # A two-note chime.
    buf = silence(0.7)
    mix(buf, 0, tone(0.6, note_freq("E6"), BELL, decay=7), 0.6)
    mix(buf, at(0.11), tone(0.58, note_freq("B6"), BELL, decay=7), 0.6)
    return normalize(buf, 0.7)


def star_progress_bar():
    # A twinkle: three quick high notes climbing.
    buf = silence(0.5)
    for k, name in enumerate(["G6", "C7", "E7"]):
        mix(buf, at(0.07 * k), tone(0.3, note_freq(name), BELL, decay=14), 0.5)
    return normalize(buf, 0.65)


def coins_pop_button():
    # A coin: two hollow tones, the second a fourth higher and held a little.
    buf = silence(0.4)
    mix(buf, 0, tone(0.08, note_freq("B5"), HOLLOW, release=0.01), 0.5)
    mix(buf, at(0.08), tone(0.3, note_freq("E6"), HOLLOW, decay=9, release=0.05), 0.5)
    return normalize(buf, 0.6)


def level_won():
    # The win popup's sound: a brighter, longer fanfare ending on a sparkle.
    buf = silence(2.3)
    melody = [("G4", 0.0, 0.15), ("C5", 0.15, 0.15), ("E5", 0.3, 0.15), ("G5", 0.45, 0.3),
              ("E5", 0.75, 0.15), ("G5", 0.9, 1.2)]
    for name, start, length in melody:
        mix(buf, at(start), tone(length, note_freq(name), BRASS, attack=0.01,
                                 release=min(0.4, length / 2), vibrato=0.06), 0.45)
    for name in ["C4", "E4", "G4"]:
        mix(buf, at(0.9), tone(1.2, note_freq(name), WARM, attack=0.05, release=0.6), 0.3)
    for k, name in enumerate(["C7", "E7", "G7", "C8"]):
        mix(buf, at(1.0 + 0.06 * k), tone(0.5, note_freq(name), BELL, decay=8), 0.15)
    return normalize(buf, 0.8)


def level_lost():
    # The lose popup's sound: a sad slide, three falling notes and a drooping last one.
    buf = silence(2.0)
    steps = [("G4", "F#4", 0.0, 0.35), ("F#4", "F4", 0.4, 0.35), ("F4", "E4", 0.8, 0.35)]
    for start_name, end_name, start, length in steps:
        mix(buf, at(start), tone(length, note_freq(start_name), BRASS, attack=0.03, release=0.1,
                                 glide_to=note_freq(end_name)), 0.45)
    mix(buf, at(1.2), tone(0.8, note_freq("E4"), BRASS, attack=0.03, release=0.4,
                           glide_to=note_freq("B3"), vibrato=0.5, vibrato_rate=6), 0.45)
    return normalize(buf, 0.75)


# ---------------------------------------------------------------------------------------------
# Background music: eight bars of a gentle C - G - Am - F progression at 90 beats a minute,
# pad, bass, a pentatonic marimba tune and soft off-beat ticks. Note tails wrap around the loop
# point so the loop repeats without a click.

BPM = 90
BEAT = 60.0 / BPM
BARS = 8
CHORDS = [
    ["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
    ["C4", "E4", "G4"], ["G3", "B3", "D4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"],
]
BASS = ["C3", "G2", "A2", "F2", "C3", "G2", "A2", "F2"]
# One entry per eighth note: a note name or None for a rest.
TUNE = [
    "E5", None, "G5", "E5", "D5", None, "C5", None,
    "D5", None, "G5", None, "B4", "D5", None, None,
    "C5", None, "E5", "A5", "G5", None, "E5", None,
    "F5", None, "A5", "G5", "F5", "E5", "C5", None,
    "G5", None, "E5", "G5", "A5", None, "G5", None,
    "D5", "E5", "D5", None, "B4", None, "G4", None,
    "A4", None, "C5", "E5", "D5", "C5", "A4", None,
    "C5", None, "A4", None, "C5", None, None, None,
]
MARIMBA = ((1, 1.0), (4.0, 0.25), (10.0, 0.05))
PAD = ((1, 1.0), (2, 0.2), (3, 0.06))


def background_music():
    total = at(BARS * 4 * BEAT)
    buf = [0.0] * total
    bar = 4 * BEAT
    for b in range(BARS):
        start = at(b * bar)
        for name in CHORDS[b]:
            f = note_freq(name)
            mix(buf, start, tone(bar * 1.05, f, PAD, attack=0.4, release=0.6), 0.09, wrap=True)
            mix(buf, start, tone(bar * 1.05, f * 1.004, PAD, attack=0.4, release=0.6), 0.06,
                wrap=True)
        root = note_freq(BASS[b])
        for beat in (0, 2, 3.5):
            mix(buf, at(b * bar + beat * BEAT), tone(BEAT * 0.9, root, WARM, decay=3,
                                                     release=0.1), 0.28, wrap=True)
    for k, name in enumerate(TUNE):
        if name is None:
            continue
        mix(buf, at(k * BEAT / 2), tone(0.7, note_freq(name), MARIMBA, decay=6, attack=0.003,
                                        release=0.1), 0.22, wrap=True)
    ticks = Noise(777)
    for k in range(BARS * 4):
        seed = int((ticks.next() + 1.0) * 100000)
        mix(buf, at((k + 0.5) * BEAT), noise_burst(0.05, seed, 7000, highpass=True, decay=70),
            0.12, wrap=True)
    return normalize(buf, 0.7)


SOUNDS = {
    "Bubble": bubble,
    "Explode": explode,
    "Bomb": bomb,
    "BombHorizontal": bomb_horizontal,
    "ColorBomb": color_bomb,
    "Ice": ice,
    "Cloud": cloud,
    "Sticky": sticky,
    "Leaf": leaf,
    "Void": void,
    "Stone": stone,
    "Shoot": shoot,
    "Energy": energy,
    "LevelComplete": level_complete,
    "ReachedGoal": reached_goal,
    "StarProgressBar": star_progress_bar,
    "CoinsPopButton": coins_pop_button,
    "LevelWon": level_won,
    "LevelLost": level_lost,
    "BackgroundMusic": background_music,
}


def main(argv):
    default = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                           "Sounds")
    out_dir = os.path.normpath(argv[1] if len(argv) > 1 else default)
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS.items():
        samples = make()
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, samples)
        print("%-16s %6.2f s  %s" % (name, len(samples) / RATE, path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
