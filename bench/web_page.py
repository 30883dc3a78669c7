"""The browser build's page in headless Chromium, for bench/web_page_bench.cpp: python3
web_page.py SITE (from the repository root) serves the site built by scripts/web and prints
"key value" lines:
- idle_title, idle_game: the CPU share (percent of one core) of the page's renderer process over
  ten seconds of idle on the title screen, and in a game after a few steps have slid to rest;
- key_to_drawn_ms: the median time from a key's event to the end of the drawing of the frame
  that answers it (the browser shows it at its next paint), over keys a quarter second apart;
- stored_bytes_per_key: the bytes the page writes to its IndexedDB for each of 300 keys of a
  game that has taken 1,000 keys before them (more keys than a file gathers chunks before it is
  stored whole again, so whole stores count too)."""
import functools
import http.server
import os
import statistics
import sys
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path[:0] = [os.path.join(ROOT, "scripts", "lib"), os.path.join(ROOT, "tests", "web")]
from browser_test import chromium  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from serve_site import QuietHandler  # noqa: E402

IDLE_SECONDS = 10
SETTLE_SECONDS = 2
PATIENCE = 60.0
TAPED_HELP_VISITS = ("return FS.readFile('/home/web_user/.local/state/quota/game.rec',"
                     " {encoding: 'utf8'}).split('\\nF1\\n').length - 1")
# Before the page's own script: every frame drawn after a key notes how long after the key's
# event it was done, and every value put into IndexedDB counts its bytes.
PROBES = """
window.benchKeyToDrawn = []; window.benchStoredBytes = 0;
let pressed = null, drawing = false;
window.addEventListener('keydown', (event) => { pressed = event.timeStamp; drawing = false; },
                        true);
const put = IDBObjectStore.prototype.put;
IDBObjectStore.prototype.put = function(value, key) {
  window.benchStoredBytes += value instanceof Uint8Array ? value.length : value.contents.length;
  return put.call(this, value, key);
};
const watchCanvas = () => {
  const canvas = window.Module && Module.quotaCanvas;
  if (!canvas) return setTimeout(watchCanvas, 10);
  const begin = canvas.begin, next = canvas.nextFrame;
  canvas.begin = function() { if (pressed !== null) drawing = true; return begin.call(this); };
  canvas.nextFrame = function() {
    if (drawing) window.benchKeyToDrawn.push(performance.now() - pressed);
    if (drawing) pressed = null;
    drawing = false;
    return next.call(this);
  };
};
watchCanvas();
"""


def descendants(pid):
    children = {}
    for name in os.listdir("/proc"):
        if name.isdigit():
            try:
                with open(f"/proc/{name}/stat") as stat:
                    children.setdefault(int(stat.read().rsplit(")", 1)[1].split()[1]),
                                        []).append(int(name))
            except OSError:
                pass
    found, todo = [], [pid]
    while todo:
        found.append(todo.pop())
        todo += children.get(found[-1], [])
    return found


def renderer_seconds(browser):
    """The CPU time of the browser's renderer processes (the page's)."""
    total = 0
    for pid in descendants(browser.service.process.pid):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as line:
                if b"--type=renderer" not in line.read():
                    continue
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / os.sysconf("SC_CLK_TCK")


class Page:
    def __init__(self, browser):
        self.browser = browser

    def run(self, script):
        return self.browser.execute_script(script)

    def until(self, wanted, what):
        deadline = time.time() + PATIENCE
        while not wanted():
            if time.time() > deadline:
                raise SystemExit(f"web_page: the page never showed {what}")
            time.sleep(0.02)

    def shows(self, text, what):
        self.until(lambda: text in (self.run("return window.quota && window.quota.frameText()")
                                    or ""), what)

    def keys(self, *keys):
        ActionChains(self.browser).send_keys(*keys).perform()

    def idle_percent(self):
        time.sleep(SETTLE_SECONDS)
        before, start = renderer_seconds(self.browser), time.time()
        time.sleep(IDLE_SECONDS)
        return 100 * (renderer_seconds(self.browser) - before) / (time.time() - start)

    def stored(self, help_visits):
        """Waits until the tape holds that many visits of the help page and is stored."""
        self.until(lambda: self.run(TAPED_HELP_VISITS) == help_visits and
                   self.run("return window.quota.stored()"), f"{help_visits} help visits stored")


def main():
    handler = functools.partial(QuietHandler, directory=sys.argv[1])
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    browser = chromium()
    try:
        browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBES})
        page = Page(browser)
        browser.get(f"http://127.0.0.1:{server.server_address[1]}/index.html?seed=3")
        page.shows("Press 1", "the title screen")
        print("idle_title", page.idle_percent())
        page.keys("1")
        page.shows("Location:", "the game")
        for i in range(20):
            page.keys(Keys.ARROW_RIGHT if i % 2 == 0 else Keys.ARROW_LEFT)
            time.sleep(0.25)
        print("key_to_drawn_ms", statistics.median(page.run("return window.benchKeyToDrawn")))
        print("idle_game", page.idle_percent())
        # The help page takes no turn, so nothing can end the game meanwhile.
        page.keys(*[Keys.F1, Keys.ESCAPE] * 490)
        page.stored(490)
        before = page.run("return window.benchStoredBytes")
        page.keys(*[Keys.F1, Keys.ESCAPE] * 150)
        page.stored(640)
        print("stored_bytes_per_key", (page.run("return window.benchStoredBytes") - before) / 300)
    finally:
        browser.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
