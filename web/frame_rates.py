#!/usr/bin/python3
"""How many pictures a second the browser build draws on each screen, in
headless Chromium, beside the page's own animation frames.

The game prints a line for each screen it leaves when started with ?stats
(frames run and pictures shown while the screen was up); the page counts its
animation frames and the pictures shown. Both are sampled here for each
screen: from launch (logo, loading, main page), then each screen named
below opened on its own, a race and the endless road playing by themselves.

  frame_rates.py BUILD_DIR [--seconds 15] [--scale 1] [--hz 120]
"""
import argparse, json, os, shutil, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import DISPLAY_AT, RUNNING, Server, start_browser, stop_browser  # noqa: E402

SCREENS = ["Main_Page", "Car_Selection", "Map_Selection", "Level_Selection", "MiniGames"]
# The page's animation frames, counted from the first script of every page.
COUNT_FRAMES = "window.beepAnimationFrames = 0; (function tick() { window.beepAnimationFrames++; " \
               "requestAnimationFrame(tick); })();"
SAMPLE = "JSON.stringify([performance.now(), window.beepScene || '', window.beepFrames || 0, " \
         "window.beepAnimationFrames || 0])"


def sample(page, seconds):
    """(ms, screen, pictures, animation frames) every 0.1 s for `seconds`."""
    out = []
    end = time.time() + seconds
    while time.time() < end:
        value = page.eval(SAMPLE)
        if value:
            out.append(json.loads(value))
        page.pump(0.1)
    return out


def rates(samples, settle=1.0):
    """Per screen, in the order shown: (screen, seconds, animation frames a second, pictures a second), the
    first `settle` seconds of each left out (a screen's first frames build it)."""
    runs = []
    for t, screen, pictures, frames in samples:
        if not runs or runs[-1][0] != screen:
            runs.append([screen, []])
        runs[-1][1].append((t / 1000, pictures, frames))
    out = []
    for screen, points in runs:
        points = [p for p in points if p[0] >= points[0][0] + settle]
        if not screen or len(points) < 2 or points[-1][0] - points[0][0] < 1:
            continue
        seconds = points[-1][0] - points[0][0]
        out.append((screen, seconds, (points[-1][2] - points[0][2]) / seconds, (points[-1][1] - points[0][1]) / seconds))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--seconds", type=float, default=15)
    ap.add_argument("--scale", type=float, default=1)
    ap.add_argument("--hz", type=int, default=0, help="animation frames at this rate, as on such a screen")
    a = ap.parse_args()
    server = Server(a.build)
    server.start()
    profile = tempfile.mkdtemp(prefix="beep-rates-")
    proc = None
    table = []
    try:
        proc, page = start_browser(profile)
        page.call("Emulation.setDeviceMetricsOverride", width=1280, height=800, deviceScaleFactor=a.scale, mobile=True,
                  screenOrientation={"type": "landscapePrimary", "angle": 90})
        if a.hz:
            page.call("Page.addScriptToEvaluateOnNewDocument", source=DISPLAY_AT % (a.hz, 0))
        page.call("Page.addScriptToEvaluateOnNewDocument", source=COUNT_FRAMES)
        # (address, seconds sampled, seconds of each screen left out): a race and the endless road
        # after their line-up and countdown, while the car drives.
        visits = [("index.html?stats", 25, 1)] + [(f"index.html?stats&scene={s}", a.seconds, 1) for s in SCREENS] + \
                 [("index.html?stats&autoplay&seed=7&scene=GamePlay", 22, 10),
                  ("index.html?stats&autoplay&seed=7&scene=Endless_City", a.seconds + 8, 8)]
        for address, seconds, settle in visits:
            page.console.clear()
            page.call("Page.navigate", url=server.url(address))
            if not page.wait(RUNNING, 40, 0.1):
                print("the game did not start at", address)
                return 1
            for row in rates(sample(page, seconds), settle):
                table.append((address,) + row)
            for line in page.console:
                if line.startswith("[stats] screen"):
                    print(" ", line)
        print(f"{'screen':<16} {'from':<46} {'s':>5} {'frames/s':>9} {'pictures/s':>11}")
        for address, screen, seconds, frames, pictures in table:
            print(f"{screen:<16} {address:<46} {seconds:5.1f} {frames:9.1f} {pictures:11.1f}")
        return 0
    finally:
        if proc:
            stop_browser(proc)
        server.stop()
        os.unlink(server.log.name)
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
