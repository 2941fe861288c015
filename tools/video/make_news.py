#!/usr/bin/python3
"""Makes the evening news the night level plays: 15 s of a news studio and a
live report from the checkpoint, with the anchor's and the reporter's voices
(espeak-ng), a theme sting and a ticker, as a VP8 + Vorbis WebM file under
assets/video/.

The pictures are drawn with numpy frame by frame (the anchor's mouth follows
the loudness of the voice), the captions are set by ffmpeg's drawtext, and
ffmpeg runs single-threaded in bit-exact mode, so running the script again
gives the same file byte for byte. Needs numpy, ffmpeg, espeak-ng and the
DejaVu fonts (Debian: python3-numpy ffmpeg espeak-ng fonts-dejavu-core).

    tools/video/make_news.py [OUTDIR]
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

W, H, FPS = 640, 360, 30
SECONDS = 15.0
FRAMES = int(SECONDS * FPS)
RATE = 22050
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
REPORT = (6.0, 10.0)  # the live pictures from the checkpoint

# (start in seconds, voice, pitch, text)
LINES = [
    (0.9, "en-us", 45, "Good evening. Our top story tonight comes from the border."),
    (4.0, "en-us", 45, "Smugglers are expected on the night shift."),
    (6.4, "en-gb", 30, "I'm at the checkpoint, where every car is being searched."),
    (10.6, "en-us", 45, "Officers ask drivers to keep their papers ready. Good night."),
]

TICKER = ("BORDER CHECKPOINT ON ALERT  +++  NIGHT SHIFT DOUBLED  +++  "
          "DRIVERS ASKED TO KEEP PAPERS READY  +++  WEATHER: CLEAR, COLD  +++  ")


def speak(voice, pitch, text, path):
    subprocess.run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", "150", "-w", path, text], check=True)
    with wave.open(path) as w:
        assert w.getframerate() == RATE and w.getnchannels() == 1
        return np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768.0


def mix_into(out, start, x):
    end = min(len(out), start + len(x))
    out[start:end] += x[: end - start]


def sting(seconds):
    """The theme's opening chord: three detuned saws with a quick decay."""
    t = np.arange(int(seconds * RATE)) / RATE
    chord = sum(np.sign(np.sin(2 * np.pi * f * t)) * 0.5 + np.sin(2 * np.pi * f * 2 * t) * 0.5
                for f in (220.0, 277.2, 329.6))
    return chord / 3 * np.exp(-t * 2.5) * 0.35


def soundtrack(tmp):
    out = np.zeros(int(SECONDS * RATE))
    mix_into(out, 0, sting(2.0))
    mix_into(out, int(10.2 * RATE), sting(1.5) * 0.6)
    voice = np.zeros_like(out)
    for i, (start, name, pitch, text) in enumerate(LINES):
        v = speak(name, pitch, text, os.path.join(tmp, "line%d.wav" % i))
        if REPORT[0] <= start < REPORT[1]:
            # The reporter is on a field line: band-limited, with hiss.
            v = np.convolve(v, np.ones(4) / 4, mode="same")
            v += np.random.default_rng(7).uniform(-0.02, 0.02, len(v))
        mix_into(voice, int(start * RATE), v * 0.8)
    out += voice
    out = np.clip(out, -1.0, 1.0)
    return out, voice


def mouth_openings(voice):
    """How far the anchor's mouth opens in each frame, 0 to 1."""
    per = RATE // FPS
    level = np.array([np.sqrt(np.mean(voice[i * per:(i + 1) * per] ** 2)) for i in range(FRAMES)])
    return np.clip(level * 6.0, 0.0, 1.0)


YS, XS = np.mgrid[0:H, 0:W]


def disc(img, cx, cy, r, color, sy=1.0):
    mask = ((XS - cx) ** 2 + ((YS - cy) / sy) ** 2) <= r * r
    img[mask] = color


def rect(img, x0, y0, x1, y1, color):
    img[max(0, y0):max(0, y1), max(0, x0):max(0, x1)] = color


def studio(img, t, mouth):
    glow = 0.5 + 0.5 * np.sin(t * 0.8)
    img[:] = (np.stack([12 + YS * 0.05, 28 + YS * 0.12, 70 + YS * 0.2 + glow * 10], axis=-1)).astype(np.uint8)
    # Light stripes drifting across the back wall.
    stripes = ((XS + YS * 0.5 + t * 40) % 120) < 8
    img[stripes & (YS < 250)] = (40, 70, 130)
    # The wall screen behind the anchor: a striped barrier arm.
    rect(img, 380, 70, 600, 200, (20, 20, 35))
    rect(img, 388, 78, 592, 192, (60, 90, 140))
    for k in range(6):
        rect(img, 400 + k * 30, 130, 430 + k * 30, 145, (220, 30, 30) if k % 2 == 0 else (240, 240, 240))
    rect(img, 392, 120, 404, 170, (90, 90, 90))
    # The anchor.
    rect(img, 180, 200, 300, 300, (30, 32, 48))      # suit
    rect(img, 228, 200, 252, 260, (235, 235, 240))    # shirt
    rect(img, 236, 204, 244, 250, (160, 20, 30))      # tie
    rect(img, 230, 178, 250, 204, (224, 178, 140))    # neck
    disc(img, 240, 150, 34, (224, 178, 140), sy=1.2)  # face
    disc(img, 240, 122, 34, (60, 40, 25), sy=0.6)     # hair
    disc(img, 228, 145, 4, (30, 30, 30))
    disc(img, 252, 145, 4, (30, 30, 30))
    disc(img, 240, 172, 10, (120, 40, 40), sy=0.15 + mouth * 0.6)
    # The desk in front.
    rect(img, 60, 260, 420, 360, (70, 60, 70))
    rect(img, 60, 260, 420, 268, (200, 160, 40))


def report(img, t):
    k = (t - REPORT[0]) / (REPORT[1] - REPORT[0])
    img[:] = (8, 12, 28)
    img[YS > 170] = (30, 34, 40)
    # The road running to the horizon.
    half = (YS - 170) * 1.6
    road = (YS > 170) & (np.abs(XS - 320) < half)
    img[road] = (52, 54, 60)
    dashes = road & (np.abs(XS - 320) < 3 + (YS - 170) * 0.02) & (((YS + t * 90) % 40) < 20)
    img[dashes] = (230, 220, 150)
    # The booth with its lit window, and the barrier arm rising.
    rect(img, 430, 110, 520, 230, (120, 120, 130))
    rect(img, 445, 130, 505, 175, (255, 220, 120))
    rect(img, 420, 100, 530, 112, (90, 30, 30))
    angle = min(1.0, k * 1.5) * 1.2
    for s in range(10):
        seg = 18
        x = 410 - np.cos(angle) * seg * (s + 0.5)
        y = 215 - np.sin(angle) * seg * (s + 0.5)
        disc(img, x, y, 7, (220, 30, 30) if s % 2 == 0 else (240, 240, 240))
    rect(img, 404, 200, 416, 240, (90, 90, 90))
    # A car's headlights coming up the road.
    r = 4 + k * 18
    y = 200 + k * 110
    disc(img, 320 - r * 2.2, y, r, (255, 250, 200))
    disc(img, 320 + r * 2.2, y, r, (255, 250, 200))


def frames(mouth):
    img = np.zeros((H, W, 3), dtype=np.uint8)
    for i in range(FRAMES):
        t = i / FPS
        if REPORT[0] <= t < REPORT[1]:
            report(img, t)
        else:
            studio(img, t, mouth[i])
        if t < 0.4 or 5.0 <= t < 5.3:
            img[:] = (img * 0.3 + np.array([200, 20, 20]) * 0.7).astype(np.uint8)
        yield img.tobytes()


def captions():
    esc = lambda s: s.replace("'", "\u2019").replace(":", "\\:")
    def text(body, x, y, size, color="white", when=None):
        f = "drawtext=fontfile=%s:text='%s':x=%s:y=%s:fontsize=%d:fontcolor=%s" % (
            FONT, esc(body), x, y, size, color)
        return f + (":enable='%s'" % when if when else "")
    parts = [
        "drawbox=x=16:y=14:w=176:h=34:color=0xb01818:t=fill",
        text("EVENING NEWS", 26, 22, 20),
        "drawbox=x=560:y=14:w=64:h=26:color=0xd01010:t=fill:enable='lt(mod(t,1),0.6)'",
        text("LIVE", 572, 18, 18),
        "drawbox=x=0:y=292:w=640:h=30:color=0xc01818:t=fill",
        text("BREAKING", 12, 298, 18),
        "drawbox=x=118:y=292:w=522:h=30:color=0xf0f0f0:t=fill",
        text("Night shift at the border checkpoint", 130, 298, 18, "0x101020", "not(between(t,%g,%g))" % REPORT),
        text("LIVE FROM THE CHECKPOINT", 130, 298, 18, "0x101020", "between(t,%g,%g)" % REPORT),
        "drawbox=x=0:y=322:w=640:h=38:color=0x101830:t=fill",
        text(TICKER * 2, "w-mod(t*90\\,tw/2)", 332, 18, "0xffd040"),
    ]
    return ",".join(parts)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    outdir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "assets", "video")
    os.makedirs(outdir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        sound, voice = soundtrack(tmp)
        audio = os.path.join(tmp, "news.wav")
        with wave.open(audio, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes((sound * 32767).astype("<i2").tobytes())
        out = os.path.join(outdir, "evening_news.webm")
        enc = subprocess.Popen(
            ["ffmpeg", "-v", "error", "-y", "-threads", "1",
             "-f", "rawvideo", "-pix_fmt", "rgb24", "-s", "%dx%d" % (W, H), "-r", str(FPS), "-i", "-",
             "-i", audio, "-map_metadata", "-1", "-fflags", "+bitexact",
             "-vf", captions(), "-filter_threads", "1",
             "-c:v", "libvpx", "-threads", "1", "-deadline", "good", "-cpu-used", "2", "-b:v", "700k",
             "-pix_fmt", "yuv420p", "-flags:v", "+bitexact",
             "-c:a", "libvorbis", "-q:a", "3", "-flags:a", "+bitexact",
             "-t", str(SECONDS), out],
            stdin=subprocess.PIPE)
        for frame in frames(mouth_openings(voice)):
            enc.stdin.write(frame)
        enc.stdin.close()
        if enc.wait() != 0:
            sys.exit("ffmpeg failed")
    print(out)


if __name__ == "__main__":
    main()
