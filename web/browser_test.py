#!/usr/bin/python3
"""Plays the browser build in headless Chromium as a tablet would.

Serves the build folder itself (so it can take the server away), then:
  1. a first visit plays a career race by itself until it is stored, and the
     browser is killed at once;
  2. a new browser on the same profile, with a damaged extra entry put in the
     page's save database, starts the game from launch under an unknown scene
     name: the race is still there, the main page comes up, the offline worker
     controls the page, Chromium finds nothing against installing it, and on
     a screen of two pixels a point the game draws every one of them;
  3. the first touch starts the sound; held upright the game stops under a
     sign to turn it and goes on when turned back; a lost drawing context
     comes back and the game draws on; round the picture, from 4:3 to 21:9,
     the sky goes on (no black bars); the progress saved to a file, a damaged
     file refused with a picture, a good one loaded and played on;
  4. a new build put on the server is fetched while the game plays, which
     goes on undisturbed; at the next launch it takes over and the old copy
     is deleted;
  5. with the server stopped, a reload starts a race and plays it;
  6. with the game's files missing the page shows a picture and a button
     that, once they are back, starts the game; the site's save damaged, it
     is kept as it was and the game saves beside it;
  7. on a screen refreshing 120 times a second, and on a busy page whose
     frames mostly come a refresh late, the endless road shows a new picture
     every animation frame and its clock keeps to the wall's.
Optionally saves screenshots (tablet at two pixels a point, phone,
4:3, 21:9, upright, context back, refused file, offline, failed).

  browser_test.py BUILD_DIR [--seconds 180] [--shots DIR]
"""
import argparse, base64, json, os, re, shutil, signal, socket, subprocess, sys, tempfile, time, zlib
import urllib.error, urllib.request
import websocket

HERE = os.path.dirname(os.path.abspath(__file__))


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
        self.ws.settimeout(0.05)
        while time.time() < end:
            try:
                self.note(json.loads(self.ws.recv()))
            except websocket.WebSocketTimeoutException:
                pass
        self.ws.settimeout(30)

    def eval(self, expr, await_promise=False):
        r = self.call("Runtime.evaluate", expression=expr, returnByValue=True, awaitPromise=await_promise)
        return r.get("result", {}).get("value")

    def wait(self, expr, seconds, step=0.2):
        end = time.time() + seconds
        while time.time() < end:
            try:
                value = self.eval(expr)
            except RuntimeError:  # between two pages
                value = None
            if value:
                return value
            self.pump(step)
        return None

    def shot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        print("  screenshot:", path, flush=True)

    def pixel(self, x, y):
        """The colour shown at one point of the page."""
        data = base64.b64decode(self.call("Page.captureScreenshot", format="png",
                                          clip={"x": x, "y": y, "width": 1, "height": 1, "scale": 1})["data"])
        chunks, pos = b"", 8
        while pos < len(data):
            size = int.from_bytes(data[pos:pos + 4], "big")
            if data[pos + 4:pos + 8] == b"IDAT":
                chunks += data[pos + 8:pos + 8 + size]
            pos += 12 + size
        # One pixel: every PNG row filter leaves its bytes as they are.
        return tuple(zlib.decompress(chunks)[1:4])

    def device(self, width, height, portrait=False, scale=1):
        orientation = {"type": "portraitPrimary", "angle": 0} if portrait else {"type": "landscapePrimary", "angle": 90}
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=True, screenOrientation=orientation)

    def tap(self, x, y):
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)


class Server:
    """The build folder on a free port of this machine; what it sent is counted from its log."""

    def __init__(self, folder):
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        self.port = s.getsockname()[1]
        s.close()
        self.folder = folder
        self.log = tempfile.NamedTemporaryFile(prefix="beep-serve-", suffix=".log", delete=False)
        self.proc = None
        self.counted_from = 0

    def start(self):
        self.proc = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), self.folder, "--port",
                                      str(self.port)], stdout=subprocess.DEVNULL, stderr=self.log)
        for _ in range(100):
            try:
                urllib.request.urlopen(self.url(), timeout=1).read()
                break
            except urllib.error.HTTPError:
                break  # it answers
            except OSError:
                time.sleep(0.1)
        else:
            raise RuntimeError("the server did not start")
        time.sleep(0.1)
        self.counted_from = os.path.getsize(self.log.name)  # not this first look

    def stop(self):
        if self.proc:
            self.proc.terminate()
            self.proc.wait(10)
            self.proc = None

    def url(self, path=""):
        return f"http://127.0.0.1:{self.port}/{path}"

    def bytes_sent(self):
        with open(self.log.name) as f:
            f.seek(self.counted_from)
            return sum(int(m.group(1)) for m in re.finditer(r'" \d{3} (\d+)', f.read()))


def start_browser(profile, width=1280, height=800):
    chromium = shutil.which("chromium") or "/usr/bin/chromium"
    args = [chromium, "--headless=new", "--no-first-run", "--mute-audio", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic",
            "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--remote-debugging-port=0", "--remote-debugging-address=127.0.0.1", f"--user-data-dir={profile}",
            f"--window-size={width},{height}", "about:blank"]
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        args.insert(1, "--no-sandbox")
    port_file = os.path.join(profile, "DevToolsActivePort")
    if os.path.exists(port_file):
        os.remove(port_file)
    proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(300):
        if os.path.exists(port_file) and open(port_file).read().strip():
            break
        time.sleep(0.1)
    port = int(open(port_file).read().split()[0])
    for _ in range(100):
        try:
            targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
            page = next(t for t in targets if t["type"] == "page")
            p = Page(page["webSocketDebuggerUrl"])
            p.call("Runtime.enable")
            p.call("Page.enable")
            p.device(width, height)
            p.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            return proc, p
        except StopIteration:
            time.sleep(0.1)
        except (OSError, ValueError):
            time.sleep(0.1)
    raise RuntimeError("the browser offers no page")


def stop_browser(proc, kill=False):
    if kill:
        proc.send_signal(signal.SIGKILL)
    else:
        proc.terminate()
    try:
        proc.wait(10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait(10)


def career_steps(state):
    """How many career races the stored progress says were won: the level keys of all maps."""
    ints = (state or {}).get("int", {})
    return sum(max(0, int(ints.get(f"SelectedLevelMap{m}", 0))) for m in range(1, 10))


def saved(page):
    text = page.eval("JSON.stringify(typeof beepSaved === 'function' ? beepSaved() : null)")
    return json.loads(text) if text else None


RUNNING = "typeof Module === 'object' && Module.calledRun === true"
FRAMES = "window.beepFrames || 0"
CANVAS = "Module.canvas.width + 'x' + Module.canvas.height"
# A stored entry an earlier writer could leave that no file can be made of.
def in_save_store(body):
    """A script doing `body` on the page's save store (`store`, then `finish(value)`), as a promise."""
    return """new Promise(function (finish) {
  var req = indexedDB.open('/save', 21);
  req.onupgradeneeded = function () { req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp'); };
  req.onsuccess = function () {
    var tx = req.result.transaction(['FILE_DATA'], 'readwrite'), store = tx.objectStore('FILE_DATA');
    %s
    tx.oncomplete = function () { req.result.close(); };
    tx.onerror = function () { finish('failed: ' + tx.error); };
  };
  req.onerror = function () { finish('failed: ' + req.error); };
})""" % body


def put_damaged_entry(key):
    return in_save_store("store.put({ timestamp: new Date(), mode: 33188, contents: { not: 'bytes' } }, '%s');"
                         " finish('put');" % key)


# Whether the entry is still the damaged one, and whether a file was saved beside it.
SAVE_AND_BESIDE = in_save_store("""var a = store.get('/save/settings.json'), b = store.get('/save/settings.json.next');
    b.onsuccess = function () {
      finish(JSON.stringify({ kept: !!(a.result && a.result.contents && a.result.contents.not === 'bytes'),
                              beside: !!(b.result && b.result.contents && b.result.contents.length > 0) }));
    };""")
LOSE_CONTEXT = """(function () {
  var gl = Module.canvas.getContext('webgl2') || Module.canvas.getContext('webgl');
  var ext = gl && gl.getExtension('WEBGL_lose_context');
  if (!ext) return 'no extension';
  ext.loseContext();
  setTimeout(function () { ext.restoreContext(); }, 500);
  return 'lost';
})()"""


# The page's animation frames on a display of a given rate a second, in step
# with its refreshes (each at most once, stamped with its refresh's time); of
# every five frames the given number come a refresh late, as on a busy page.
DISPLAY_AT = """(function () {
  var period = 1000 / %d, lateOfFive = %d, queue = [], timer = null, shown = 0, next = 0, frames = 0;
  function refresh() {
    timer = null;
    shown = next;
    var due = queue;
    queue = [];
    due.forEach(function (f) { f(shown * period); });
  }
  window.requestAnimationFrame = function (f) {
    queue.push(f);
    if (timer === null) {
      var now = performance.now();
      next = Math.max(Math.floor(now / period) + 1, shown + 1) + (frames++ %% 5 < lateOfFive ? 1 : 0);
      timer = setTimeout(refresh, Math.max(0, next * period - now));
    }
    return queue.length;
  };
})();"""


def stats_lines(page):
    """The game's five-second --stats lines so far: (frames, pictures a second, clock rate, judder or '')."""
    out = []
    for line in page.console:
        m = re.search(r"\[stats\] [\d.]+ s: (\d+) frames.*presented ([\d.]+)/s, clock x([\d.]+)(?:, judder ([\d.]+ %))?",
                      line)
        if m:
            out.append((int(m.group(1)), float(m.group(2)), float(m.group(3)), m.group(4) or ""))
    return out


def choose_file(page, path):
    """Opens the page's load picker and answers it with `path`."""
    page.eval("Module.beepLoadFromFile()")
    found = page.call("Runtime.evaluate", expression="document.getElementById('beep-load-file')")
    page.call("DOM.setFileInputFiles", files=[path], objectId=found["result"]["objectId"])


def save_and_load(page, profile, shot):
    """A grown-up's save to a file and load from one: a damaged file refused with a picture, a good one played on."""
    folder = tempfile.mkdtemp(dir=profile)
    page.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
    before = saved(page)
    check(page.eval("Module.beepSaveToFile()") is True, "the progress goes to a file")
    file = os.path.join(folder, "beep-beep-road-progress.json")
    end = time.time() + 10
    while time.time() < end and not os.path.exists(file):
        page.pump(0.2)
    check(os.path.exists(file) and json.load(open(file)) == before, "the file holds the save")
    damaged = os.path.join(folder, "damaged.json")
    with open(damaged, "w") as f:
        f.write('{"int": {"Coins": 5')
    choose_file(page, damaged)
    check(page.wait("getComputedStyle(document.getElementById('refused')).display === 'flex'", 5),
          "a damaged file is refused with a picture")
    shot(page, "browser-refused.png")
    check(saved(page) == before, "and the save stays as it was")
    changed = dict(before)
    changed["int"] = dict(before.get("int", {}), Coins=4321)
    edited = os.path.join(folder, "edited.json")
    with open(edited, "w") as f:
        json.dump(changed, f)
    page.eval("window.beepBeforeLoad = true")
    choose_file(page, edited)
    check(page.wait("!window.beepBeforeLoad && " + RUNNING, 30), "a good file starts the game again")
    page.pump(1)
    check((saved(page) or {}).get("int", {}).get("Coins") == 4321, "on the loaded progress")


class Failed(Exception):
    pass


def check(ok, what):
    if not ok:
        raise Failed(what)
    print("ok:", what, flush=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build")
    ap.add_argument("--seconds", type=float, default=180)
    ap.add_argument("--shots", default="")
    a = ap.parse_args()
    shot = (lambda page, name: page.shot(os.path.join(a.shots, name))) if a.shots else (lambda page, name: None)
    profile = tempfile.mkdtemp(prefix="beep-browser-")
    site = os.path.join(profile, "site")  # the build as put on a host, so a new one can follow it
    shutil.copytree(a.build, site)
    server = Server(site)
    server.start()
    proc = None
    try:
        # 1. A first visit: a race played by itself and stored, then the browser killed.
        proc, page = start_browser(profile)
        t0 = time.time()
        page.call("Page.navigate", url=server.url("index.html?autoplay&stats&seed=7&scene=GamePlay"))
        first_run = page.wait(RUNNING, 30, 0.1)
        check(first_run, f"the game runs ({time.time() - t0:.1f} s after the address was opened)")
        steps = 0
        while time.time() - t0 < a.seconds and steps < 1:
            page.pump(0.02)  # killed within a few hundredths of a second of the save
            steps = career_steps(saved(page))
        check(steps >= 1, "a career race is finished and stored")
        stop_browser(proc, kill=True)
        proc = None
        print(f"first visit: {server.bytes_sent() / 1e6:.2f} MB sent compressed, the offline copy included",
              flush=True)

        # 2. A new browser on that profile, a damaged entry beside the save, an unknown scene.
        proc, page = start_browser(profile)
        page.device(1280, 800, scale=2)  # a tablet's screen
        page.call("Page.navigate", url=server.url("manifest.webmanifest"))
        page.pump(1)
        check(page.eval(put_damaged_entry("/save/junk.bin"), await_promise=True) == "put",
              "a damaged entry is put beside the save")
        page.call("Page.navigate", url=server.url("index.html?scene=NoSuchScene"))
        check(page.wait(RUNNING, 30), "the game starts again")
        check(career_steps(saved(page)) >= steps, "the race survived the killed browser and the damaged entry")
        check(any("junk.bin" in c for c in page.console), "the damaged entry is skipped with a line")
        check(page.wait("window.beepScene === 'Main_Page'", 40), "an unknown scene starts the usual launch")
        check(page.eval("!!(navigator.serviceWorker && navigator.serviceWorker.controller)"),
              "the offline worker controls the page after a reload")
        errors = page.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
        check(not errors, f"Chromium finds nothing against installing it {errors}")
        page.pump(2)
        shot(page, "browser-tablet.png")
        check(page.eval("Module.canvas.width === 2560 && Module.canvas.height === 1600"),
              f"at twice the pixels a point, the game draws every one of them {page.eval(CANVAS)}")
        page.device(1280, 800)

        # 3. The first touch, upright and back, a lost drawing context.
        audio = "(window.AL && AL.currentCtx && AL.currentCtx.audioCtx.state) || ''"
        before = page.eval(audio)
        page.tap(960, 40)
        check(page.wait(f"({audio}) === 'running'", 5), f"the first touch starts the sound (it was '{before}')")
        page.pump(0.5)
        print("after the first touch: full screen", page.eval("!!document.fullscreenElement"), "; storage kept for good",
              page.eval("navigator.storage.persisted()", await_promise=True), flush=True)
        page.device(800, 1280, portrait=True)
        page.pump(1)
        check(page.eval("getComputedStyle(document.getElementById('turn')).display") == "flex",
              "held upright, a sign asks to turn the tablet")
        frames = page.eval(FRAMES)
        page.pump(2)
        check(page.eval(FRAMES) == frames, "and the game stands still under it")
        shot(page, "browser-portrait.png")
        page.device(1280, 800)
        check(page.wait(f"({FRAMES}) > {frames}", 5), "turned back, the game goes on")
        check(page.eval("getComputedStyle(document.getElementById('turn')).display") == "none", "the sign is gone")
        # The idle main page, for the record: pictures shown over ten seconds.
        frames = page.eval(FRAMES)
        page.pump(10)
        print(f"idle main page: {(page.eval(FRAMES) - frames) / 10:.1f} pictures a second", flush=True)
        check(page.eval(LOSE_CONTEXT) == "lost", "the drawing context is taken away")
        end = time.time() + 10
        while time.time() < end and not any("renderer made again" in c for c in page.console):
            page.pump(0.2)
        check(any("context is back" in c for c in page.console), "and given back")
        check(any("renderer made again" in c for c in page.console), "the game makes its renderer again")
        frames = page.eval(FRAMES)
        check(page.wait(f"({FRAMES}) > {frames}", 10), "and draws on")
        page.pump(1)
        shot(page, "browser-context-back.png")
        page.device(915, 412)
        page.pump(1.5)
        shot(page, "browser-phone.png")
        # Where the picture's proportions leave room round it: the sky, never black.
        for (w, h), name, spots in (((1024, 768), "4x3", [(512, 4), (512, 763)]),
                                    ((1260, 540), "21x9", [(4, 270), (1255, 270)])):
            page.device(w, h)
            page.pump(1.5)
            colours = [page.pixel(x, y) for x, y in spots]
            check(all(sum(c) > 300 for c in colours), f"at {name} the room round the picture is sky {colours}")
            shot(page, f"browser-{name}.png")
        page.device(1280, 800)
        save_and_load(page, profile, shot)
        page.device(1280, 800)
        exceptions = [c for c in page.console if c.startswith("exception")]
        check(not exceptions, f"the page threw nothing {exceptions[:1]}")

        # 4. A new build on the host while the game plays: fetched, then used from the next launch.
        caches = "caches.keys().then(function (k) { return JSON.stringify(k.sort()); })"
        old = json.loads(page.eval(caches, await_promise=True))
        check(len(old) == 1, f"one offline copy {old}")
        sw = os.path.join(site, "sw.js")
        with open(sw) as f:
            text = f.read()
        with open(sw, "w") as f:
            f.write(text.replace(old[0], old[0] + "n"))  # the next build's worker, named by its contents
        page.eval("window.beepSameGame = true")
        page.eval("navigator.serviceWorker.getRegistration().then(function (r) { return r.update(); })",
                  await_promise=True)
        waiting = "navigator.serviceWorker.getRegistration().then(function (r) { return !!(r && r.waiting); })"
        end = time.time() + 30
        while time.time() < end and not page.eval(waiting, await_promise=True):
            page.pump(0.3)
        check(page.eval(waiting, await_promise=True), "a new build is fetched while the game plays")
        frames = page.eval(FRAMES)
        check(page.wait(f"window.beepSameGame && ({FRAMES}) > {frames}", 5), "and the game plays on, undisturbed")
        check(json.loads(page.eval(caches, await_promise=True)) == sorted(old + [old[0] + "n"]),
              "the old copy stays while its game runs")
        page.call("Page.navigate", url="about:blank")  # the app closed ...
        page.pump(1)
        page.call("Page.navigate", url=server.url("index.html"))  # ... and opened again
        check(page.wait(RUNNING, 30), "at the next launch the game starts")
        end = time.time() + 10
        while time.time() < end and json.loads(page.eval(caches, await_promise=True)) != [old[0] + "n"]:
            page.pump(0.3)
        check(json.loads(page.eval(caches, await_promise=True)) == [old[0] + "n"],
              "on the new build, and the old copy is deleted")
        check(career_steps(saved(page)) >= steps, "with the progress kept")

        # 5. Offline: the server gone, a reload plays.
        server.stop()
        page.console.clear()
        page.call("Page.navigate", url=server.url("index.html?autoplay&seed=3&scene=GamePlay"))
        check(page.wait(RUNNING, 30), "offline, the game starts")
        check(page.wait("window.beepScene === 'GamePlay'", 30), "and the race comes up")
        frames = page.eval(FRAMES)
        check(page.wait(f"({FRAMES}) > {frames} + 30", 20), "and plays")
        if a.shots:
            page.pump(8)  # past the line-up, on the road
        shot(page, "browser-offline.png")
        exceptions = [c for c in page.console if c.startswith("exception")]
        check(not exceptions, f"offline the page threw nothing {exceptions[:1]}")
        stop_browser(proc)
        proc = None

        # 6. A start that fails: a picture and a button that tries again.
        half = tempfile.mkdtemp(prefix="beep-half-build-")
        shutil.copy(os.path.join(a.build, "index.html"), half)
        broken = Server(half)
        broken.start()
        try:
            proc, page = start_browser(tempfile.mkdtemp(dir=profile))
            page.call("Page.navigate", url=broken.url("index.html"))
            check(page.wait("getComputedStyle(document.getElementById('failed')).display === 'flex'", 20),
                  "with the game's files missing, the page shows its failure picture")
            shot(page, "browser-failed.png")
            for name in os.listdir(a.build):
                shutil.copy(os.path.join(a.build, name), half)
            # This site's save itself damaged: never written over, the game saves beside it.
            check(page.eval(put_damaged_entry("/save/settings.json"), await_promise=True) == "put",
                  "the save itself is damaged")
            box = page.eval("JSON.stringify(document.getElementById('retry').getBoundingClientRect())")
            r = json.loads(box)
            page.tap(r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
            check(page.wait(RUNNING, 40), "and its button starts the game once the files are there")
            state = {}
            end = time.time() + 20
            while time.time() < end and not state.get("beside"):
                page.pump(0.5)
                state = json.loads(page.eval(SAVE_AND_BESIDE, await_promise=True))
            check(state.get("kept") and state.get("beside"),
                  f"the damaged save is kept as it was and the game saves beside it {state}")
        finally:
            broken.stop()
            os.unlink(broken.log.name)
            shutil.rmtree(half, ignore_errors=True)
        stop_browser(proc)
        proc = None

        # 7. Screens of other rates, and a busy page whose frames come late: a picture every frame, and the
        # game's clock at the wall's (a wrong guess of the refresh runs it fast).
        server.start()
        proc, page = start_browser(tempfile.mkdtemp(dir=profile))
        for rate, late, what in ((120, 0, "on a 120 Hz screen"), (60, 3, "on a busy page, 3 frames of 5 late")):
            script = page.call("Page.addScriptToEvaluateOnNewDocument", source=DISPLAY_AT % (rate, late))
            page.console.clear()
            page.call("Page.navigate", url=server.url("index.html?stats&autoplay&seed=7&scene=Endless_City"))
            check(page.wait(RUNNING, 30), f"{what} the game starts")
            end = time.time() + 40
            while time.time() < end and len(stats_lines(page)) < 4:
                page.pump(0.5)
            lines = stats_lines(page)[1:]  # after the first, which holds the start
            print(f"{what}:", "; ".join(f"{f / 5:.0f} frames, {p:.0f} pictures a second, clock x{c:.2f}, judder {j}"
                                        for f, p, c, j in lines), flush=True)
            check(lines and all(abs(c - 1) <= 0.02 for _, _, c, _ in lines), "the game's clock keeps to the wall's")
            # However many frames a slow machine manages, each brings a new picture.
            check(all(p >= 0.95 * f / 5 for f, p, _, _ in lines), "a new picture every animation frame")
            page.call("Page.removeScriptToEvaluateOnNewDocument", identifier=script["identifier"])
        print("browser test passed")
        return 0
    except Failed as e:
        print("FAIL:", e)
        return 1
    finally:
        if proc:
            stop_browser(proc)
        server.stop()
        os.unlink(server.log.name)
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
