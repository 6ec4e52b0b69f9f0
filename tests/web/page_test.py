#!/usr/bin/python3
"""The game's page in a real browser: Debian's Chromium, headless, driven over its remote
debugging protocol. On the test build of the page (which has the probe the test reads it
with): taps through the start panel into fill mode, plays a level with touches from its stored
solution, counts the frames drawn over a still level grid, reloads the page and checks that the
pass was kept, plays the day's daily level, goes offline and plays a level from the service
worker's cache, and shows the message of a page whose data file is missing. On the public page:
no probe among its exports, and the figures (download, first frame cold and warm, the
processes' CPU on still screens and while dragging, against a page that only clears its canvas).

    tests/web/page_test.py TEST_PAGE_FOLDER PUBLIC_PAGE_FOLDER OUT_FOLDER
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
        self.profile = profile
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
        self.console_levels = []  # (the console function called, the line)
        for domain in ("Page", "Runtime"):
            self.call(f"{domain}.enable")
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("method") == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", "")) for a in message["params"]["args"])
                self.console.append(text)
                self.console_levels.append((message["params"]["type"], text))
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

    def load(self, url, probe=True):
        self.call("Page.navigate", url=url)
        return self.wait_for_first_frame(probe)

    def reload(self, probe=True):
        self.call("Page.reload", ignoreCache=False)
        return self.wait_for_first_frame(probe)

    def wait_for_first_frame(self, probe=True):
        time.sleep(0.2)
        startup = self.wait_for("the first frame", lambda: self.evaluate(
            "typeof strandixStartup !== 'undefined' && strandixStartup.firstFrameMs"
            " ? strandixStartup : null"), seconds=60)
        # The start panel's entrance: its buttons take touches after it.
        if probe:
            self.settle(1.0)
        else:
            time.sleep(1.0)
        return startup

    def offline(self, on):
        """The page's network cut (or given back), as the debugging protocol emulates it."""
        self.call("Network.enable")
        self.call("Network.emulateNetworkConditions", offline=on, latency=0,
                  downloadThroughput=-1, uploadThroughput=-1)

    def drawn_over(self, seconds):
        """Frames drawn while `seconds` pass, and the frames run."""
        start = self.probe("frames")
        time.sleep(seconds)
        end = self.probe("frames")
        return end["drawn"] - start["drawn"], end["frames"] - start["frames"]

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


class PageHandler(http.server.SimpleHTTPRequestHandler):
    """A static server as a page's host would be: a file's precompressed copy (FILE.gz) is sent
    in its place, as gzip, to a browser that takes it."""
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".svg": "image/svg+xml"}

    asked = []  # every path asked for, in order

    def log_message(self, *args):
        pass

    def do_GET(self):
        PageHandler.asked.append(self.path)
        super().do_GET()

    def send_head(self):
        path = self.translate_path(self.path)
        packed = path + ".gz"
        if (os.path.isfile(path) and os.path.isfile(packed)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            body = open(packed, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
            self.send_header("Cache-Control", "no-cache")
            self.end_headers()
            return body
        return super().send_head()

    def end_headers(self):
        if not self._headers_buffer or b"Cache-Control" not in b"".join(self._headers_buffer):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def serve(folder):
    """The page's folder on a free loopback port, for as long as the test runs."""
    handler = lambda *a: PageHandler(*a, directory=folder)
    server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def process_seconds(root, kind):
    """CPU seconds used so far by the processes of one type ("renderer", "gpu-process") among
    the descendants of the browser's process."""
    parents, kinds = {}, {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            stat = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            # The zygote's children have their arguments in one string.
            cmdline = open(f"/proc/{pid}/cmdline", "rb").read().decode(errors="ignore")
            cmdline = cmdline.replace("\0", " ").split()
        except OSError:
            continue
        parents[int(pid)] = int(stat[1])
        kinds[int(pid)] = (f"--type={kind}" in cmdline,
                           (int(stat[11]) + int(stat[12])) / os.sysconf("SC_CLK_TCK"))

    def descends(pid):
        while pid in parents and pid != root:
            pid = parents[pid]
        return pid == root
    return sum(seconds for pid, (match, seconds) in kinds.items() if match and descends(pid))


def memory_mb(browser):
    """Proportional resident memory (Pss, MB) of the renderer and the drawing (GPU) processes
    among the browser's descendants."""
    root = browser.process.pid
    parents, pss = {}, {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            stat = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
            cmdline = open(f"/proc/{pid}/cmdline", "rb").read().decode(errors="ignore")
            kind = next((k for k in ("renderer", "gpu-process")
                         if f"--type={k}" in cmdline.replace("\0", " ").split()), None)
            kb = 0
            if kind:
                for line in open(f"/proc/{pid}/smaps_rollup"):
                    if line.startswith("Pss:"):
                        kb = int(line.split()[1])
        except OSError:
            continue
        parents[int(pid)] = int(stat[1])
        pss[int(pid)] = (kind, kb)

    def descends(pid):
        while pid in parents and pid != root:
            pid = parents[pid]
        return pid == root
    totals = {"renderer": 0, "gpu-process": 0}
    for pid, (kind, kb) in pss.items():
        if kind and descends(pid):
            totals[kind] += kb
    return {k: round(v / 1024, 1) for k, v in totals.items()}


def memory_above(figure, floor):
    """MB of the renderer and drawing processes together above the floor's."""
    return round(sum(figure.values()) - sum(floor.values()), 1)


def cpu_over(browser, seconds, during=None):
    """Per cent of one core used by the renderer and the drawing (GPU) process over `seconds`,
    while `during` (a function of the time left) runs, or idle."""
    root = browser.process.pid
    before = {k: process_seconds(root, k) for k in ("renderer", "gpu-process")}
    start = time.time()
    if during:
        during(seconds)
    time.sleep(max(0, seconds - (time.time() - start)))
    spent = time.time() - start
    return {k: round(100 * (process_seconds(root, k) - v) / spent, 1)
            for k, v in before.items()}


CLEARING_PAGE = """<!doctype html><html><body style="margin:0;background:#101418">
<canvas id="c" style="width:100vw;height:100vh"></canvas><script>
var c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio;
c.height = innerHeight * devicePixelRatio; var gl = c.getContext('webgl');
(function frame() { gl.clearColor(0.06, 0.08, 0.09, 1); gl.clear(gl.COLOR_BUFFER_BIT);
requestAnimationFrame(frame); })(); var strandixStartup = {firstFrameMs: 1};
</script></body></html>"""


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


def wait_for_worker(browser):
    """Until the page's service worker is running with every file of the build in its cache."""
    return browser.wait_for("the service worker's cache", lambda: browser.evaluate(
        "navigator.serviceWorker.ready.then(async r => { if (!r.active) return 0;"
        " const keys = await caches.keys(); if (!keys.length) return 0;"
        " return (await (await caches.open(keys[0])).keys()).length; })"), seconds=60)


def drag_to_and_fro(browser, cells):
    """A finger down on the first cell and moved along the first cells and back, a move each
    frame, for `seconds`; then lifted."""
    def run(seconds):
        path = cells[:4] + cells[2::-1]
        browser.touch("touchStart", path[0]["x"], path[0]["y"])
        deadline = time.time() + seconds - 0.2
        k = 0
        while time.time() < deadline:
            k = (k + 1) % len(path)
            browser.touch("touchMove", path[k]["x"], path[k]["y"])
        browser.touch("touchEnd")
    return run


def play_from_grid(browser, level):
    """From the pack's level grid into a level, played to its end."""
    browser.tap(f"Page0/Level_{level}")
    flushes = browser.probe("frames")["flushes"]
    play_fill_board(browser)
    browser.wait_for("the completion panel", lambda: browser.probe("ui", "Card/Home")["found"])
    browser.wait_for("the saved data written back",
                     lambda: browser.probe("frames")["flushes"] > flushes, seconds=10)


def check_failures(out):
    """A page that cannot start says so on the page, with what failed and a reload button:
    its data file missing on the server, or the page opened as a file."""
    cases = [  # what the folder lacks (None: opened as a file), what the message names
        ("index.data", "index.data"),
        (None, "web server"),
    ]
    for missing, named in cases:
        folder = tempfile.mkdtemp(prefix="strandix-page-broken-")
        profile = tempfile.mkdtemp(prefix="strandix-page-test-")
        for name in os.listdir(out["page"]):
            if name not in (missing, f"{missing}.gz", "sw.js"):
                os.symlink(os.path.abspath(os.path.join(out["page"], name)), os.path.join(folder, name))
        server, url = serve(folder)
        browser = Browser(profile)
        try:
            browser.call("Page.navigate", url=url if missing else f"file://{folder}/index.html")
            failure = browser.wait_for(f"the message of a page without {missing}",
                                       lambda: browser.evaluate(
                "typeof strandixStartup !== 'undefined' && strandixStartup.failure"))
            shown = browser.evaluate("document.getElementById('status').innerText")
            assert named in shown, f"the message {shown!r} does not name {named}"
            assert browser.evaluate("!!document.querySelector('#status button')"), "no reload button"
            print(f"page test: without {missing or 'a server'}: {failure}")
            browser.screenshot(os.path.join(out["out"], f"page-failed-{missing or 'file'}.png"))
        finally:
            browser.close()
            server.shutdown()
            shutil.rmtree(profile, ignore_errors=True)
            shutil.rmtree(folder, ignore_errors=True)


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


def check_update(page, out):
    """A new build served: the service worker of the page a player has becomes the new one,
    which fetches only the files that changed, and the next load shows the new build."""
    folder = tempfile.mkdtemp(prefix="strandix-page-update-")
    profile = tempfile.mkdtemp(prefix="strandix-page-test-")
    for name in os.listdir(page):
        if name.startswith("index.html") or name == "sw.js":
            continue
        os.symlink(os.path.abspath(os.path.join(page, name)), os.path.join(folder, name))
    shutil.copy(os.path.join(page, "index.html"), folder)
    finish = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                          "web-finish.py")
    template = os.path.join(os.path.dirname(finish), "..", "app", "web", "service_worker.js")
    subprocess.run([sys.executable, finish, folder, template], check=True)
    server, url = serve(folder)
    browser = Browser(profile)
    try:
        browser.load(url, probe=False)
        wait_for_worker(browser)
        old = browser.evaluate("caches.keys()")
        with open(os.path.join(folder, "index.html"), "a") as f:
            f.write("<!-- the next build -->\n")
        subprocess.run([sys.executable, finish, folder, template], check=True)
        del PageHandler.asked[:]
        browser.reload(probe=False)  # still the old build; its worker finds the new one
        browser.wait_for("the new build's cache", lambda: (lambda keys: keys and old[0] not in keys)(
            browser.evaluate("caches.keys()")), seconds=60)
        fetched = [p for p in PageHandler.asked if "?v=" in p]
        assert fetched == [f for f in fetched if f.startswith("/index.html")] and fetched, \
            f"the new worker fetched {fetched}, not only the changed page"
        browser.reload(probe=False)
        assert browser.evaluate("new XMLSerializer().serializeToString(document).includes('the next build')"), \
            "the reload after an update still shows the old build"
        print(f"page test: a new build served: fetched {fetched}, caches {old} -> "
              f"{browser.evaluate('caches.keys()')}")
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


def sizes(folder, names):
    """Raw and gzip-compressed bytes of the named files of a page folder."""
    raw = sum(os.path.getsize(os.path.join(folder, n)) for n in names)
    packed = sum(len(zlib.compress(open(os.path.join(folder, n), "rb").read(), 9)) for n in names)
    return raw, packed


def fetched_names(browser):
    """The page's own files the browser asked for since it loaded."""
    return browser.evaluate(
        "performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
        ".map(e => new URL(e.name).pathname.slice(1).split('?')[0] || 'index.html')"
        ".filter((n, i, all) => n && all.indexOf(n) === i)")


# The code of Easy 3 of fill mode, as its board dump gives it; one letter off, it fails its check.
LINKED_CODE = "204H40XK96"
DAMAGED_CODE = "204H40XK97"


def check_code_links(browser):
    """A link's #CODE opens that board, which plays to its end; a damaged one says why."""
    browser.evaluate(f"location.hash = '#{DAMAGED_CODE}'")
    browser.wait_for("the damaged code's message", lambda: "does not check out" in
                     json.dumps(browser.probe("ui", "Box/Message")), seconds=10)
    browser.tap("Box/Close")
    browser.evaluate(f"location.hash = '#{LINKED_CODE}'")
    browser.wait_for("the linked code's board", lambda: "Puzzle code" in
                     json.dumps(browser.probe("ui", "GamePanel/Panel_d/Title")) or "Puzzle code" in
                     json.dumps(browser.probe("ui", "GamePanel/Panel_n/Title")), seconds=10)
    play_fill_board(browser)
    browser.wait_for("the linked board's completion", lambda: "Solved" in
                     json.dumps(browser.probe("ui", "Card/Best")), seconds=10)


def test_page(page, out, figures):
    """The game played on the test build of the page."""
    server, url = serve(page)
    profile = tempfile.mkdtemp(prefix="strandix-page-test-")
    browser = Browser(profile)
    try:
        browser.load(url)
        check_web_requests(browser, page)
        # Sound waits for the player's first touch, as the browser asks.
        sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
        assert browser.evaluate(sound) == "suspended", f"sound before a touch: {browser.evaluate(sound)}"
        held = browser.probe("frames")
        assert held["loopsKept"] > 0 and held["loopsPlaying"] == 0, f"the music before a touch: {held}"
        # A first start asks the privacy choice over every screen (the tap lets sound play too).
        browser.tap("Box/Allow")
        figures["cpuStartPanel"] = cpu_over(browser, 5)
        # The day's daily row, made by the worker: its two buttons, the streak and calendar.
        daily = browser.wait_for("the daily row ready", lambda: (lambda a: a["found"] and
                                 a["text"].startswith("Daily fill") and a)(
                                     browser.probe("ui", "Daily/DailyFill")), seconds=60)
        assert browser.probe("ui", "Daily/DailyLine")["found"], "no daily line button"
        browser.screenshot(os.path.join(out, "page-start.png"))
        # The page's language follows the game's, there and back; the reload that follows
        # comes back to the start panel.
        lang = "document.documentElement.lang"
        assert browser.evaluate(lang) == "en", browser.evaluate(lang)
        browser.tap("Setting")
        for choice, code in (("Chinese", "zh-Hans"), ("English", "en")):
            browser.tap("Language")
            browser.tap(f"Box/{choice}")
            browser.wait_for(f"<html lang={code}>", lambda: browser.evaluate(lang) == code)
        browser.reload()
        # A new player: fill mode opens its first lesson level at once.
        browser.tap("Modes/FillMode")
        assert browser.evaluate(sound) == "running", f"sound after a touch: {browser.evaluate(sound)}"
        # The music, kept back until sound may play, plays now (decoded from Vorbis).
        browser.wait_for("the music playing", lambda: (lambda f: f["loopsKept"] == 0 and
                                                       f["loopsPlaying"] > 0)(browser.probe("frames")))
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
        # Home, then through the pack's level grid, which draws nothing while it stays still,
        # into level 2, played to the end.
        browser.tap("Card/Home")
        browser.tap("Modes/FillMode")
        browser.tap("PackList/Pack0")
        browser.settle(1.0)
        drawn, run = browser.drawn_over(5)
        figures["levelGridDrawn"] = f"{drawn} of {run}"
        assert run >= 120 and drawn <= 8, f"{drawn} of {run} frames drawn on a still level grid"
        figures["cpuLevelGrid"] = cpu_over(browser, 5)
        figures["memoryLevelGrid"] = memory_mb(browser)
        play_from_grid(browser, 2)

        # A reload comes back, as a relaunch does, to the level list last seen: fill's Easy.
        browser.reload()
        for level in (1, 2):
            browser.wait_for(f"level {level} shown as passed after the reload",
                             lambda: browser.probe("ui", f"Page0/Level_{level}/Passed")["found"],
                             seconds=15)
        assert not browser.probe("ui", "Page0/Level_3/Passed")["found"], "level 3 shows as passed"
        browser.screenshot(os.path.join(out, "page-levels.png"))

        # No network: the page starts from its service worker's cache and plays level 3.
        wait_for_worker(browser)
        browser.offline(True)
        browser.reload()
        browser.wait_for("the level grid offline", lambda: browser.probe("ui", "Page0/Level_3")["found"])
        play_from_grid(browser, 3)
        browser.offline(False)

        # The daily fill level, played to its end, counts a day of the streak.
        browser.tap("Card/Home")
        browser.tap("Daily/DailyFill")
        play_fill_board(browser)
        browser.wait_for("the daily level's completion", lambda: "streak 1 day" in json.dumps(
            [browser.probe("ui", "Streak"), browser.probe("ui", "Card")]), seconds=15)
        figures["daily"] = daily["text"]
        # A finger dragged to and fro on a board: the frames' cost while the picture moves.
        browser.tap("Card/Home")
        browser.tap("Modes/FillMode")
        browser.tap("PackList/Pack0")
        browser.tap("Page0/Level_4")
        cells = browser.wait_for("a fill board", lambda: browser.probe("fill_solution")["cells"])
        browser.settle(1.5)
        # Still but for the board's own decoration: a square turns for a second every three.
        figures["cpuBoard"] = cpu_over(browser, 6)
        figures["memoryBoard"] = memory_mb(browser)
        figures["cpuDrag"] = cpu_over(browser, 5, drag_to_and_fro(browser, cells))
        figures["frameMsDrag"] = browser.probe("frames")["frameMs"]
        browser.screenshot(os.path.join(out, "page-drag.png"))
        check_code_links(browser)
    except Exception:
        print("\n".join(browser.console[-30:]), file=sys.stderr)
        raise
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


# The game's own functions the public page may export: the callbacks of its own JavaScript
# (the rest of its exports are the compiler's runtime: memory, exceptions, start-up).
PUBLIC_EXPORTS = {"_strandix_persistent_loaded", "_strandix_persistent_flushed"}


def public_page(page, figures):
    """The page as it ships: no probe, and its figures."""
    server, url = serve(page)
    profile = tempfile.mkdtemp(prefix="strandix-page-test-")
    browser = Browser(profile)
    try:
        del PageHandler.asked[:]
        figures["startup"] = browser.load(url, probe=False)
        assert "/favicon.ico" not in PageHandler.asked, "the browser looked for a favicon.ico"
        # The game's log lines reach the console by their level (the daily puzzle's "ready"
        # is an info line).
        browser.wait_for("a console.info line", lambda: browser.evaluate("1") and any(
            kind == "info" for kind, _ in browser.console_levels))
        for kind, text in browser.console_levels:
            for tag in ("info", "warning", "error"):
                if f"] [{tag}] " in text:
                    assert kind == tag, f"console.{kind} for {text!r}"
        names = [n for n in fetched_names(browser) if os.path.isfile(os.path.join(page, n))]
        figures["downloadBytes"], figures["downloadGzipBytes"] = sizes(page, names)
        figures["transferredBytes"] = browser.evaluate(
            "performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
            ".reduce((n, e) => n + e.transferSize, 0)")
        exports = set(browser.evaluate(
            "Object.keys(Module).filter(k => k.startsWith('_') && typeof Module[k] === 'function')"))
        own = {e for e in exports if e.startswith("_strandix")}
        assert own <= PUBLIC_EXPORTS, f"the public page exports {sorted(own - PUBLIC_EXPORTS)}"
        for name in ("ccall", "cwrap"):
            assert browser.evaluate(f"typeof Module.{name}") == "undefined", f"the page exports {name}"
        figures["publicExports"] = sorted(exports)
        assert browser.evaluate("document.documentElement.lang") == "en"
        wait_for_worker(browser)
        # Installable: the browser finds nothing missing (manifest, icon, worker).
        errors = browser.call("Page.getInstallabilityErrors")["installabilityErrors"]
        assert not errors, f"the page cannot be installed: {errors}"
        assert not browser.call("Page.getAppManifest").get("errors"), "the manifest has errors"
        figures["reload"] = browser.reload(probe=False)
        figures["warmTransferredBytes"] = browser.evaluate(
            "performance.getEntriesByType('resource').concat(performance.getEntriesByType('navigation'))"
            ".reduce((n, e) => n + e.transferSize, 0)")
        figures["cpuStartPanelPublic"] = cpu_over(browser, 5)
        figures["memoryStartPanel"] = memory_mb(browser)
        # The page that only clears its canvas, in the same browser: the floor of idle cost.
        with open(os.path.join(page, "..", "clearing.html"), "w") as f:
            f.write(CLEARING_PAGE)
        server2, url2 = serve(os.path.join(page, ".."))
        browser.load(url2 + "clearing.html", probe=False)
        figures["cpuClearingPage"] = cpu_over(browser, 5)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    # Its memory in a browser of its own, where no process of the game's page lingers.
    profile = tempfile.mkdtemp(prefix="strandix-page-test-")
    browser = Browser(profile)
    try:
        browser.load(url2 + "clearing.html", probe=False)
        time.sleep(3)
        figures["memoryClearingPage"] = memory_mb(browser)
    finally:
        browser.close()
        server2.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    test, public, out = sys.argv[1], sys.argv[2], sys.argv[3]
    os.makedirs(out, exist_ok=True)
    figures = {}
    test_page(test, out, figures)
    public_page(public, figures)
    check_failures({"page": public, "out": out})
    check_update(public, out)
    figures["cache"] = check_reload_from_cache(public)
    with open(os.path.join(out, "page-figures.json"), "w") as f:
        json.dump(figures, f, indent=2)
    s, r = figures["startup"], figures["reload"]
    print(f"page start-up: first frame at {s['firstFrameMs']:.0f} ms (downloaded {s['downloadedMs']:.0f},"
          f" compiled {s['compiledMs']:.0f}, saved data read {s['savedDataReadMs']:.0f},"
          f" scene built {s['sceneBuiltMs']:.0f}); after a reload {r['firstFrameMs']:.0f} ms;"
          f" {figures['downloadBytes'] / 1e6:.2f} MB ({figures['downloadGzipBytes'] / 1e6:.2f} MB"
          f" compressed, {figures['transferredBytes'] / 1e6:.2f} MB transferred);"
          f" frame CPU {figures['frameMsIdle']:.2f} ms on a board, {figures['frameMsPlay']:.2f} ms"
          f" while playing")
    print(f"page CPU (renderer / drawing process, % of a core): start panel"
          f" {figures['cpuStartPanelPublic']}, level grid {figures['cpuLevelGrid']}"
          f" ({figures['levelGridDrawn']} frames drawn), board {figures['cpuBoard']},"
          f" dragging {figures['cpuDrag']} ({figures['frameMsDrag']:.2f} ms a frame),"
          f" a page that only clears {figures['cpuClearingPage']}")
    floor = figures["memoryClearingPage"]
    print(f"page memory (renderer and drawing processes, Pss) above a page that only clears"
          f" ({floor}): start panel {memory_above(figures['memoryStartPanel'], floor)} MB,"
          f" level grid {memory_above(figures['memoryLevelGrid'], floor)} MB,"
          f" board {memory_above(figures['memoryBoard'], floor)} MB")


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # one clear line for the test command's log
        print(f"page test: FAILED: {e}", file=sys.stderr)
        sys.exit(1)
    print("page test: passed")
