#!/usr/bin/python3
"""Synthesises the game's sound effects and music loops and writes them as
Ogg Vorbis files under assets/sounds/.

Everything is computed from fixed seeds, and ffmpeg is run in bit-exact mode,
so running the script again gives the same files byte for byte. Needs numpy
and ffmpeg (Debian: python3-numpy, ffmpeg).

    tools/sounds/make_sounds.py [OUTDIR]
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

RATE = 22050


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def envelope(n, attack, release, sustain=1.0):
    """Linear attack, flat sustain, exponential release over n samples."""
    env = np.full(n, sustain)
    a = max(1, int(attack * RATE))
    env[:a] = np.linspace(0.0, sustain, a)
    r = max(1, int(release * RATE))
    if r < n:
        env[-r:] *= np.exp(-np.linspace(0.0, 6.0, r))
    return env


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff in Hz."""
    a = np.exp(-2.0 * np.pi * cutoff / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i, v in enumerate(x):
        acc = (1.0 - a) * v + a * acc
        y[i] = acc
    return y


def bandpass(x, low, high):
    return lowpass(x, high) - lowpass(x, low)


def noise(rng, seconds):
    return rng.uniform(-1.0, 1.0, int(seconds * RATE))


def mix_into(out, start, x):
    """Adds x into out from sample `start`, cut at the end of out."""
    end = min(len(out), start + len(x))
    out[start:end] += x[: end - start]


def normalise(x, peak):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def click():
    t = t_axis(0.045)
    tone = np.sin(2 * np.pi * 1500 * t) * np.exp(-t * 120)
    tick = np.sin(2 * np.pi * 3200 * t) * np.exp(-t * 400)
    return normalise(tone + 0.6 * tick, 0.6)


def barrier(rng):
    # A motor whine that rises as the arm lifts, ending in a clunk.
    t = t_axis(1.2)
    f = 90 + 60 * np.clip(t / 1.0, 0, 1)
    phase = 2 * np.pi * np.cumsum(f) / RATE
    motor = (np.sin(phase) + 0.5 * np.sin(2 * phase) + 0.25 * np.sin(3 * phase))
    motor *= envelope(len(t), 0.05, 0.25) * 0.5
    motor += 0.15 * bandpass(noise(rng, 1.2), 200, 1200) * envelope(len(t), 0.05, 0.3)
    clunk_t = t_axis(0.18)
    clunk = (np.sin(2 * np.pi * 70 * clunk_t) + 0.5 * bandpass(noise(rng, 0.18), 80, 900)) * np.exp(-clunk_t * 30)
    out = np.concatenate([motor, clunk])
    return normalise(out, 0.7)


def bark(rng):
    # Two barks: a pitch glide through a formant band, with a breathy edge.
    def one(f0, seconds):
        t = t_axis(seconds)
        f = f0 * (1.0 + 0.6 * np.exp(-t * 18)) * (1.0 - 0.25 * t / seconds)
        phase = 2 * np.pi * np.cumsum(f) / RATE
        voice = np.sign(np.sin(phase)) * 0.5 + np.sin(phase) * 0.5
        voice = bandpass(voice, 350, 2400)
        breath = bandpass(noise(rng, seconds), 800, 3500) * 0.35
        return (voice + breath) * envelope(len(t), 0.008, seconds * 0.6)
    gap = np.zeros(int(0.11 * RATE))
    return normalise(np.concatenate([one(420, 0.16), gap, one(380, 0.2)]), 0.85)


def door(rng):
    # A latch click, then the door's thud.
    latch_t = t_axis(0.05)
    latch = bandpass(noise(rng, 0.05), 1500, 6000) * np.exp(-latch_t * 90)
    thud_t = t_axis(0.3)
    thud = (np.sin(2 * np.pi * 85 * thud_t) * 0.8 + bandpass(noise(rng, 0.3), 60, 600)) * np.exp(-thud_t * 16)
    return normalise(np.concatenate([latch, np.zeros(int(0.04 * RATE)), thud]), 0.75)


def bell(freq, seconds, brightness=2.0):
    t = t_axis(seconds)
    mod = np.sin(2 * np.pi * freq * 3.5 * t) * brightness * np.exp(-t * 4)
    return np.sin(2 * np.pi * freq * t + mod) * np.exp(-t * 3.5)


def success():
    notes = [523.25, 659.25, 783.99, 1046.5]
    out = np.zeros(int(1.4 * RATE))
    for i, f in enumerate(notes):
        start = int(i * 0.11 * RATE)
        b = bell(f, 1.4 - i * 0.11)
        mix_into(out, start, b * (0.8 if i < 3 else 1.0))
    return normalise(out, 0.7)


def failure():
    out = np.zeros(int(1.5 * RATE))
    for i, f in enumerate([392.0, 369.99, 349.23, 311.13]):
        start = int(i * 0.28 * RATE)
        t = t_axis(0.45 if i < 3 else 0.9)
        tone = (np.sin(2 * np.pi * f * t) + 0.3 * np.sin(2 * np.pi * 2 * f * t)
                + 0.2 * np.sign(np.sin(2 * np.pi * f * t)))
        tone *= envelope(len(t), 0.01, 0.3)
        tone *= 1 + 0.05 * np.sin(2 * np.pi * 5.5 * t)
        mix_into(out, start, tone)
    return normalise(lowpass(out, 2500), 0.65)


def whistle(rng):
    t = t_axis(0.5)
    f = 2400 + 120 * np.sin(2 * np.pi * 28 * t)  # the pea's trill
    phase = 2 * np.pi * np.cumsum(f) / RATE
    tone = np.sin(phase) + 0.15 * bandpass(noise(rng, 0.5), 2000, 5000)
    return normalise(tone * envelope(len(t), 0.02, 0.12), 0.5)


def box(rng):
    # Cardboard: a dull scrape and a soft flap.
    t = t_axis(0.35)
    scrape = bandpass(noise(rng, 0.35), 300, 2500) * envelope(len(t), 0.02, 0.2) * 0.7
    flap_t = t_axis(0.12)
    flap = (bandpass(noise(rng, 0.12), 120, 900) + 0.5 * np.sin(2 * np.pi * 110 * flap_t)) * np.exp(-flap_t * 35)
    return normalise(np.concatenate([scrape, flap]), 0.7)


def scanner_beep():
    # Three short beeps and a long one: the scanner's all-clear.
    parts = []
    for seconds in (0.09, 0.09, 0.09, 0.32):
        t = t_axis(seconds)
        tone = np.sin(2 * np.pi * 1760 * t) + 0.3 * np.sin(2 * np.pi * 3520 * t)
        parts.append(tone * envelope(len(t), 0.004, 0.02))
        parts.append(np.zeros(int(0.06 * RATE)))
    return normalise(np.concatenate(parts), 0.5)


def loopable(x, fade):
    """Cross-fades the tail into the head so the clip loops without a click."""
    n = int(fade * RATE)
    head, body, tail = x[:n], x[n:-n], x[-n:]
    ramp = np.linspace(0.0, 1.0, n)
    return np.concatenate([head * ramp + tail * (1 - ramp), body])


def engine_loop(rng):
    # Idle of a four-cylinder engine; the game raises its pitch with speed.
    seconds = 2.0
    t = t_axis(seconds + 0.2)
    firing = 32.0
    phase = 2 * np.pi * firing * t
    pulses = np.maximum(0.0, np.sin(phase)) ** 3
    body = lowpass(pulses - pulses.mean(), 400) * 3.0
    hum = 0.35 * np.sin(2 * np.pi * firing / 2 * t) + 0.2 * np.sin(2 * np.pi * firing * 2 * t)
    rumble = 0.25 * lowpass(noise(rng, seconds + 0.2), 300)
    return normalise(loopable(body + hum + rumble, 0.2), 0.6)


def siren_loop():
    # The rising and falling wail, one full sweep per loop.
    seconds = 2.4
    t = t_axis(seconds)
    f = 750 + 450 * (0.5 - 0.5 * np.cos(2 * np.pi * t / seconds))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    tone = np.sin(phase) + 0.35 * np.sin(2 * phase) + 0.12 * np.sin(3 * phase)
    return normalise(lowpass(tone, 3000), 0.45)


def rain_loop(rng):
    seconds = 4.0
    hiss = bandpass(noise(rng, seconds + 0.3), 600, 6000) * 0.5
    drops = np.zeros_like(hiss)
    for _ in range(260):
        at = rng.integers(0, len(drops) - 400)
        dt = t_axis(0.015)
        mix_into(drops, at, np.sin(2 * np.pi * rng.uniform(1800, 4200) * dt) * np.exp(-dt * 300) * rng.uniform(0.2, 0.7))
    return normalise(loopable(hiss + drops, 0.3), 0.45)


def thunder(rng):
    seconds = 4.5
    t = t_axis(seconds)
    crack = bandpass(noise(rng, seconds), 400, 4000) * np.exp(-t * 9) * 0.8
    rumble = lowpass(noise(rng, seconds), 90) * 9.0
    rumble *= envelope(len(t), 0.15, 3.0) * (1 + 0.4 * np.sin(2 * np.pi * 1.3 * t))
    return normalise(crack + rumble, 0.9)


def footstep(rng, seed_shift):
    t = t_axis(0.16)
    local = np.random.default_rng(1000 + seed_shift)
    scuff = bandpass(local.uniform(-1, 1, len(t)), 150, 2200) * np.exp(-t * 30)
    heel = np.sin(2 * np.pi * (95 + 10 * seed_shift) * t) * np.exp(-t * 45)
    return normalise(scuff + 0.7 * heel, 0.5)


def chord_pad(freqs, seconds):
    t = t_axis(seconds)
    pad = np.zeros_like(t)
    for f in freqs:
        for detune in (-0.6, 0.6):
            pad += np.sin(2 * np.pi * (f + detune) * t) + 0.25 * np.sin(2 * np.pi * 2 * (f + detune) * t)
    return pad * envelope(len(t), 0.3, 0.4)


def drum_hit(rng, kind):
    if kind == "kick":
        t = t_axis(0.3)
        f = 50 + 90 * np.exp(-t * 30)
        return np.sin(2 * np.pi * np.cumsum(f) / RATE) * np.exp(-t * 9)
    if kind == "snare":
        t = t_axis(0.2)
        return (bandpass(noise(rng, 0.2), 900, 6000) * 0.8 + 0.4 * np.sin(2 * np.pi * 190 * t)) * np.exp(-t * 22)
    t = t_axis(0.05)
    return bandpass(noise(rng, 0.05), 5000, 10000) * np.exp(-t * 80) * 0.5


def music(rng, chords, bpm, bass_pattern, pad_level, seconds_per_chord_beats=4):
    beat = 60.0 / bpm
    bar = beat * seconds_per_chord_beats
    total = bar * len(chords)
    out = np.zeros(int(total * RATE) + RATE)
    for i, chord in enumerate(chords):
        start = int(i * bar * RATE)
        pad = chord_pad(chord, bar) * pad_level
        mix_into(out, start, pad)
        root = chord[0] / 2
        for b, step in enumerate(bass_pattern):
            if step is None:
                continue
            s = start + int(b * beat / 2 * RATE)
            tb = t_axis(beat / 2 * 0.9)
            f = root * step
            bass = (np.sin(2 * np.pi * f * tb) + 0.4 * np.sign(np.sin(2 * np.pi * f * tb))) * envelope(len(tb), 0.005, 0.15)
            mix_into(out, s, lowpass(bass, 600) * 0.9)
        for b in range(seconds_per_chord_beats * 2):
            s = start + int(b * beat / 2 * RATE)
            kind = "kick" if b % 4 == 0 else "snare" if b % 4 == 2 else "hat"
            hit = drum_hit(rng, kind)
            mix_into(out, s, hit * (0.9 if kind == "kick" else 0.5))
    out = out[: int(total * RATE)]
    return normalise(out, 0.5)


def theme(rng):
    # Checkpoint duty: A minor, unhurried.
    chords = [[220.0, 261.63, 329.63], [174.61, 220.0, 261.63], [196.0, 246.94, 293.66], [164.81, 207.65, 246.94]] * 2
    return music(rng, chords, 92, [1, None, 1.5, None, 1, 1, 1.5, 2], 0.18)


def patrol_theme(rng):
    # Highway patrol: faster, D minor.
    chords = [[293.66, 349.23, 440.0], [233.08, 293.66, 349.23], [261.63, 329.63, 392.0], [220.0, 277.18, 329.63]] * 2
    return music(rng, chords, 128, [1, 1, 2, 1, 1.5, 1, 2, 1.5], 0.13)


def write_ogg(path, samples):
    pcm = (np.clip(samples, -1.0, 1.0) * 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "in.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", wav, "-map_metadata", "-1",
                        "-fflags", "+bitexact", "-flags:a", "+bitexact",
                        "-c:a", "libvorbis", "-q:a", "3", path], check=True)


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    rng = np.random.default_rng(20261230)
    sounds = {
        "click": click(),
        "barrier": barrier(rng),
        "bark": bark(rng),
        "door": door(rng),
        "success": success(),
        "failure": failure(),
        "whistle": whistle(rng),
        "box": box(rng),
        "scanner_beep": scanner_beep(),
        "engine_loop": engine_loop(rng),
        "siren_loop": siren_loop(),
        "rain_loop": rain_loop(rng),
        "thunder": thunder(rng),
        "footstep_1": footstep(rng, 0),
        "footstep_2": footstep(rng, 1),
        "music_theme": theme(rng),
        "music_patrol": patrol_theme(rng),
    }
    for name, samples in sounds.items():
        write_ogg(os.path.join(out_dir, name + ".ogg"), samples)
        print(f"{name}.ogg  {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
