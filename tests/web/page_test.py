#!/usr/bin/python3
"""The game's page in a real browser: Debian's Chromium, headless, driven over its remote
debugging protocol. Loads the page, taps through the start panel into fill mode, plays a
level with touches from its stored solution, reloads the page and checks that the pass was
kept. Writes a screenshot of the board and the page's start-up and frame figures.

    tests/web/page_test.py PAGE_FOLDER OUT_FOLDER
"""
import base64
import http.server
import json
import os
import shutil
import socketserver
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
import zlib

import websocket  # Debian's python3-websocket

WIDTH, HEIGHT = 450, 800


class Browser:
    """One headless Chromium with one page, spoken to over its debugging socket."""

    def __init__(self, profile, flags=()):
        chromium = shutil.which("chromium")
        self.process = subprocess.Popen(
            [chromium, "--headless=new", "--no-sandbox", "--use-angle=swiftshader",
             "--enable-unsafe-swiftshader", "--remote-debugging-port=0",
             f"--user-data-dir={profile}", f"--window-size={WIDTH},{HEIGHT}",
             "--no-first-run", "--mute-audio", "--autoplay-policy=document-user-activation-required",
             *flags, "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline:
                raise RuntimeError("Chromium did not open its debugging port")
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60)
        self.next_id = 0
        self.console = []
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", "")) for a in message["params"]["args"]))
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def probe(self, name, *args):
        """What the page tells of itself; its points (canvas CSS pixels) as page points."""
        answer = self.evaluate(
            f"(() => {{ const r = Module.canvas.getBoundingClientRect();"
            f" return [r.left, r.top, Module.ccall('strandix_probe_{name}', 'string',"
            f" {json.dumps(['string'] * len(args))}, {json.dumps(list(args))})]; }})()")
        left, top, text = answer
        value = json.loads(text)
        for point in [value] + value.get("cells", []):
            if "x" in point:
                point["x"] += left
                point["y"] += top
        return value

    def wait_for(self, what, check, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = check()
            if value:
                return value
            time.sleep(0.05)
        tail = "\n  ".join(self.console[-15:])
        raise AssertionError(f"timed out waiting for {what}; the page's last lines:\n  {tail}")

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 0}]
        start = self.frames()
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        # Two of the page's frames, however slow they come: each touch change its own frame.
        self.wait_for("the page's next frames", lambda: self.frames() >= start + 2, seconds=10)

    def settle(self, seconds):
        """Lets `seconds` of game time pass: as long in real time, and as many frames as that
        takes at 60 a second (the game's clock takes at most a tenth of a second a frame)."""
        start = self.frames()
        time.sleep(seconds)
        self.wait_for(f"{seconds} s of frames", lambda: self.frames() >= start + int(60 * seconds),
                      seconds=60)

    def frames(self):
        return json.loads(self.evaluate("Module.ccall('strandix_probe_frames', 'string', [], [])"))["frames"]

    def tap(self, path):
        where = self.wait_for(f"{path} on screen", lambda: self.probe("ui", path)["found"] and
                              self.probe("ui", path))
        self.touch("touchStart", where["x"], where["y"])
        self.touch("touchEnd")
        self.settle(0.8)  # the panel it opens slides in before its buttons take touches

    def load(self, url):
        self.call("Page.navigate", url=url)
        return self.wait_for_first_frame()

    def reload(self):
        self.call("Page.reload", ignoreCache=False)
        return self.wait_for_first_frame()

    def wait_for_first_frame(self):
        time.sleep(0.2)
        startup = self.wait_for("the first frame", lambda: self.evaluate(
            "typeof strandixStartup !== 'undefined' && strandixStartup.firstFrameMs"
            " ? strandixStartup : null"), seconds=60)
        self.settle(1.0)  # the start panel's entrance: its buttons take touches after it
        return startup

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return path

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            self.process.wait(timeout=10)


def serve(folder):
    """The page's folder on a free loopback port, for as long as the test runs."""
    handler = lambda *a: http.server.SimpleHTTPRequestHandler(*a, directory=folder)
    http.server.SimpleHTTPRequestHandler.log_message = lambda *a: None
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def png_pixels(path):
    """Width, height and rows of RGB(A) tuples of an 8-bit PNG without interlacing."""
    data = open(path, "rb").read()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            chunks["IHDR"] = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks["IHDR"][:10])
    assert depth == 8 and colour in (2, 6), "unexpected PNG format"
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def play_fill_board(browser):
    """Draws the stroke of the board's stored solution through every cell, one touch a frame."""
    cells = browser.wait_for("a fill board", lambda: browser.probe("fill_solution")["cells"])
    browser.settle(1.0)  # the board's entrance (and a tutorial's first demonstration)
    cells = browser.probe("fill_solution")["cells"]
    browser.touch("touchStart", cells[0]["x"], cells[0]["y"])
    for cell in cells[1:]:
        browser.touch("touchMove", cell["x"], cell["y"])
    browser.touch("touchEnd")
    return cells


def check_board_pixels(path, cells):
    """The screenshot shows a drawn board: the cells' centres are coloured, not the page's
    background, and the picture has many colours."""
    width, height, rows = png_pixels(path)
    background = (0x10, 0x14, 0x18)
    colours = {rows[y][x] for y in range(0, height, 7) for x in range(0, width, 7)}
    assert len(colours) > 50, f"the screenshot has only {len(colours)} colours"
    for cell in cells:
        x, y = min(int(cell["x"]), width - 1), min(int(cell["y"]), height - 1)
        assert rows[y][x] != background, f"no board drawn at {x},{y}"


def check_web_requests(browser, page):
    """The engine's web requests in the page go through the browser's fetch: any HTTP status
    is an answer, only no answer at all is an error; "file://" reads the shipped data."""
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    cases = [  # address, status, whether an error, bytes (None: any)
        ("index.html", 200, False, os.path.getsize(os.path.join(page, "index.html"))),
        ("no-such-file", 404, False, None),
        ("file:///assets/fill-easy.json", 200, False,
         os.path.getsize(os.path.join(assets, "fill-easy.json"))),
        ("http://127.0.0.1:9/", 0, True, 0),  # nothing listens there
    ]
    for url, status, failed, size in cases:
        browser.evaluate(f"Module.ccall('strandix_probe_request_start', null, ['string'], [{json.dumps(url)}])")
        answer = browser.wait_for(f"the answer to {url}", lambda: (lambda a: a["done"] and a)(
            json.loads(browser.evaluate("Module.ccall('strandix_probe_request', 'string', [], [])"))),
            seconds=15)
        assert answer["status"] == status, f"{url}: status {answer['status']}, not {status}"
        assert bool(answer["error"]) == failed, f"{url}: error {answer['error']!r}"
        assert size is None or answer["bytes"] == size, f"{url}: {answer['bytes']} bytes, not {size}"


def check_reload_from_cache(page):
    """Served by the maker server, as scripts/web.sh serves it, a reload of the page comes from
    the browser's cache: under 100 KB cross the network. The bytes of the first load and of the
    reload, or None where the server is not built."""
    server = os.environ.get("STRANDIX_MAKER_SERVER", os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..",
        "build/release/tools/maker-server/strandix-maker-server"))
    if not os.access(server, os.X_OK):
        print(f"page test: the reload from the cache not checked: {server} not built")
        return None
    with socketserver.TCPServer(("127.0.0.1", 0), None) as probe:
        port = probe.server_address[1]
    process = subprocess.Popen([server, "--root", page, "--port", str(port)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    profile = tempfile.mkdtemp(prefix="strandix-page-cache-")
    browser = Browser(profile)
    transferred = ("performance.getEntriesByType('navigation')"
                   ".concat(performance.getEntriesByType('resource'))"
                   ".reduce((n, e) => n + e.transferSize, 0)")
    try:
        def answers():
            try:
                return urllib.request.urlopen(f"http://127.0.0.1:{port}/", timeout=1).status == 200
            except OSError:
                return False
        browser.wait_for("the maker server", answers, seconds=10)
        started = ("typeof strandixStartup !== 'undefined' && strandixStartup.firstFrameMs"
                   " ? strandixStartup : null")
        browser.call("Page.navigate", url=f"http://127.0.0.1:{port}/")
        browser.wait_for("the first frame", lambda: browser.evaluate(started), seconds=60)
        first = browser.evaluate(transferred)
        browser.call("Page.reload", ignoreCache=False)
        time.sleep(0.2)
        browser.wait_for("the first frame after the reload", lambda: browser.evaluate(started),
                         seconds=60)
        again = browser.evaluate(transferred)
        assert again < 100_000, f"a reload transferred {again} bytes (the first load {first})"
        return {"firstLoadBytes": first, "reloadBytes": again}
    finally:
        browser.close()
        process.terminate()
        process.wait(timeout=10)
        shutil.rmtree(profile, ignore_errors=True)


def main():
    page, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    server, url = serve(page)
    profile = tempfile.mkdtemp(prefix="strandix-page-test-")
    browser = Browser(profile)
    figures = {}
    try:
        startup = browser.load(url)
        figures["startup"] = startup
        check_web_requests(browser, page)
        # Sound waits for the player's first touch, as the browser asks.
        sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        assert browser.evaluate(sound) == "suspended", f"sound before a touch: {browser.evaluate(sound)}"
        # A first start asks the privacy choice over every screen.
        browser.tap("Box/Allow")
        # A new player: fill mode opens its first lesson level at once.
        browser.tap("Modes/FillMode")
        assert browser.evaluate(sound) == "running", f"sound after a touch: {browser.evaluate(sound)}"
        cells = browser.wait_for("the lesson's board", lambda: browser.probe("fill_solution")["cells"])
        browser.settle(1.0)
        shot = browser.screenshot(os.path.join(out, "page-board.png"))
        check_board_pixels(shot, cells)
        idle = browser.probe("frames")
        play_fill_board(browser)
        browser.wait_for("the completion panel", lambda: browser.probe("ui", "Card/Home")["found"])
        played = browser.probe("frames")
        figures["frameMsIdle"], figures["frameMsPlay"] = idle["frameMs"], played["frameMs"]
        browser.wait_for("the saved data written back", lambda: browser.probe("frames")["flushes"] > 0)
        # Home, then through the pack's level grid into level 2, played to the end.
        browser.tap("Card/Home")
        browser.tap("Modes/FillMode")
        browser.tap("PackList/Pack0")
        browser.tap("Page0/Level_2")
        flushes = browser.probe("frames")["flushes"]
        play_fill_board(browser)
        browser.wait_for("the completion panel", lambda: browser.probe("ui", "Card/Home")["found"])
        browser.wait_for("the saved data written back",
                         lambda: browser.probe("frames")["flushes"] > flushes, seconds=10)

        # A reload comes back, as a relaunch does, to the level list last seen: fill's Easy.
        figures["reload"] = browser.reload()
        for level in (1, 2):
            browser.wait_for(f"level {level} shown as passed after the reload",
                             lambda: browser.probe("ui", f"Page0/Level_{level}/Passed")["found"],
                             seconds=15)
        assert not browser.probe("ui", "Page0/Level_3/Passed")["found"], "level 3 shows as passed"
        browser.screenshot(os.path.join(out, "page-levels.png"))
        figures["downloadBytes"] = sum(os.path.getsize(os.path.join(page, f)) for f in os.listdir(page))
    except Exception:
        print("\n".join(browser.console[-30:]), file=sys.stderr)
        raise
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    figures["cache"] = check_reload_from_cache(page)
    with open(os.path.join(out, "page-figures.json"), "w") as f:
        json.dump(figures, f, indent=2)
    s = figures["startup"]
    r = figures["reload"]
    print(f"page start-up: first frame at {s['firstFrameMs']:.0f} ms (downloaded {s['downloadedMs']:.0f},"
          f" compiled {s['compiledMs']:.0f}, saved data read {s['savedDataReadMs']:.0f},"
          f" scene built {s['sceneBuiltMs']:.0f}); after a reload {r['firstFrameMs']:.0f} ms;"
          f" {figures['downloadBytes'] / 1e6:.1f} MB; frame CPU {figures['frameMsIdle']:.2f} ms"
          f" on a board, {figures['frameMsPlay']:.2f} ms while playing")


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # one clear line for the test command's log
        print(f"page test: FAILED: {e}", file=sys.stderr)
        sys.exit(1)
    print("page test: passed")
