#!/usr/bin/python3
"""Plays the browser build in headless Chromium as a tablet would.

Opens the page from the local server with touch emulation and ?autoplay at the
career race, lets the game play, reads back through the page's beepSaved()
hook that a race was finished and its progress stored, then reloads the page
from launch and checks that the progress is still there and that the main
page comes up. Optionally saves screenshots.

  browser_test.py URL [--seconds 60] [--shots DIR] [--figures FILE]
"""
import argparse, base64, json, os, shutil, subprocess, sys, tempfile, time
import urllib.request
import websocket


class Page:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=30)
        self.next_id = 0
        self.console = []

    def call(self, method, **params):
        self.next_id += 1
        my_id = self.next_id
        self.ws.send(json.dumps({"id": my_id, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == my_id:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})
            self.note(msg)

    def note(self, msg):
        if msg.get("method") == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in msg["params"]["args"])
            self.console.append(text)
            print("  [page]", text[:200], flush=True)
        elif msg.get("method") == "Runtime.exceptionThrown":
            d = msg["params"]["exceptionDetails"]
            text = d.get("exception", {}).get("description", d.get("text", ""))
            self.console.append("exception: " + text)
            print("  [page exception]", text[:300], flush=True)

    def pump(self, seconds):
        end = time.time() + seconds
        self.ws.settimeout(0.2)
        while time.time() < end:
            try:
                self.note(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(30)

    def eval(self, expr):
        r = self.call("Runtime.evaluate", expression=expr, returnByValue=True)
        return r.get("result", {}).get("value")

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print("  screenshot:", path, flush=True)


def start_browser(profile):
    chromium = shutil.which("chromium") or "/usr/bin/chromium"
    args = [chromium, "--headless=new", "--no-sandbox", "--no-first-run", "--mute-audio",
            "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--autoplay-policy=no-user-gesture-required", "--remote-debugging-port=0",
            "--remote-debugging-address=127.0.0.1", f"--user-data-dir={profile}", "--window-size=1280,800",
            "about:blank"]
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    port_file = os.path.join(profile, "DevToolsActivePort")
    for _ in range(300):
        if os.path.exists(port_file) and open(port_file).read().strip():
            break
        time.sleep(0.1)
    port = int(open(port_file).read().split()[0])
    for _ in range(100):
        try:
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
            page = next(t for t in targets if t["type"] == "page")
            return proc, page["webSocketDebuggerUrl"]
        except Exception:
            time.sleep(0.1)
    raise RuntimeError("the browser offers no page")


def career_steps(state):
    """How many career races the stored progress says were won: the level keys of all maps."""
    ints = (state or {}).get("int", {})
    return sum(max(0, int(ints.get(f"SelectedLevelMap{m}", 0))) for m in range(1, 10))


def saved(page):
    text = page.eval("JSON.stringify(typeof beepSaved === 'function' ? beepSaved() : null)")
    return json.loads(text) if text else None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("url")
    ap.add_argument("--seconds", type=float, default=60)
    ap.add_argument("--shots", default="")
    ap.add_argument("--figures", default="")
    a = ap.parse_args()
    profile = tempfile.mkdtemp(prefix="beep-browser-")
    proc, ws_url = start_browser(profile)
    try:
        page = Page(ws_url)
        page.call("Runtime.enable")
        page.call("Page.enable")
        # A landscape tablet with a touch screen.
        page.call("Emulation.setDeviceMetricsOverride", width=1280, height=800, deviceScaleFactor=1, mobile=True)
        page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        sep = "&" if "?" in a.url else "?"
        t0 = time.time()
        page.call("Page.navigate", url=a.url + sep + "autoplay&stats&seed=7&scene=GamePlay")
        first_frame = None
        while time.time() - t0 < 30 and first_frame is None:
            page.pump(0.1)
            if page.eval("typeof Module === 'object' && Module.calledRun === true"):
                first_frame = time.time() - t0
        print(f"game running after {first_frame} s", flush=True)
        if first_frame is None:
            print("FAIL: the game never started")
            return 1
        end = t0 + a.seconds
        shot_early = False
        while time.time() < end:
            page.pump(1)
            s = saved(page) or {}
            if a.shots and not shot_early and time.time() - t0 > 6:
                page.shot(os.path.join(a.shots, "browser-race-start.png"))
                shot_early = True
            if career_steps(s) >= 1:
                break
        if a.shots:
            page.shot(os.path.join(a.shots, "browser-race.png"))
        times = page.eval("JSON.stringify(window.beepTimes || {})")
        print("page times (ms since the page began loading):", times, flush=True)
        before = saved(page) or {}
        level = career_steps(before)
        print(f"after {time.time() - t0:.1f} s: career races won {level}, coins {before.get('int', {}).get('Coins')}",
              flush=True)
        if level < 1:
            print("FAIL: no race was finished and stored")
            return 1
        page.pump(2)  # the save is mirrored to the page's database right after it is written
        page.call("Page.navigate", url=a.url)
        t1 = time.time()
        while time.time() - t1 < 30:
            page.pump(0.5)
            if page.eval("typeof Module === 'object' && Module.calledRun === true"):
                break
        after = saved(page) or {}
        kept = career_steps(after)
        print(f"after a reload: career races won {kept}", flush=True)
        if kept < level:
            print("FAIL: the progress did not survive a reload")
            return 1
        # From launch, the main page should come up by itself.
        while time.time() - t1 < 40 and page.eval("window.beepScene || ''") != "Main_Page":
            page.pump(0.5)
        reached = page.eval("JSON.stringify(window.beepTimes || {})")
        print("from launch (ms since the page began loading):", reached, flush=True)
        if page.eval("window.beepScene || ''") != "Main_Page":
            print("FAIL: the main page never came up after a reload")
            return 1
        if a.shots:
            page.pump(1.5)
            page.shot(os.path.join(a.shots, "browser-main-page.png"))
        exceptions = [c for c in page.console if c.startswith("exception")]
        if exceptions:
            print("FAIL: the page threw:", exceptions[0])
            return 1
        stats = [c for c in page.console if c.startswith("[stats]")]
        if stats:
            print("frame statistics in the page:", stats[len(stats) // 2], flush=True)
        if a.figures:
            with open(a.figures, "w") as f:
                json.dump({"first_run_s": first_frame, "times": json.loads(times or "{}"), "stats": stats}, f)
        print("browser test passed")
        return 0
    finally:
        proc.terminate()
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
