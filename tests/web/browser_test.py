"""The browser build played in headless Chromium against the desktop program's headless backend:
the same title screen, the same Location after every key of a seeded game, the same Looking line
for the mouse, and the same help page; a game saved in the browser's storage resumed after a
reload, and play without that storage. Run by tests/web/browser.sh, which builds the site:
python3 browser_test.py BUILD_DIR (from the repository root)."""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

BUILD = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.abspath("build")
SEED = 3
# The walk of the seeded game: key names of the headless scripts, as the browser gets them.
BROWSER_KEYS = {
    "1": "1", "RIGHT": Keys.ARROW_RIGHT, "LEFT": Keys.ARROW_LEFT, "UP": Keys.ARROW_UP,
    "DOWN": Keys.ARROW_DOWN, "NUMPAD3": Keys.NUMPAD3, "NUMPAD7": Keys.NUMPAD7,
    "L": "l", "R": "r", "F1": Keys.F1, "ESCAPE": Keys.ESCAPE,
}
WALK = ["RIGHT", "RIGHT", "DOWN", "NUMPAD3", "L", "UP", "LEFT", "NUMPAD7", "DOWN"]
LOOKED_AT = (12, 9)  # a cell of the map area
# The saved game's tape in the page's memory (the program's HOME), and how often the kept-game
# test opens and closes the help page.
TAPE = "return FS.readFile('/home/web_user/.local/state/quota/game.rec', {encoding: 'utf8'})"
HELP_VISITS = 150
# Seconds for the page to show what the desktop showed, generous for a loaded machine; not a
# speed check.
PATIENCE = 60.0


def body(frame_text):
    """A frame's text without its first line, the frame's number, which the two count apart."""
    return frame_text.split("\n", 1)[1] if "\n" in frame_text else ""


def printed(frame_text):
    """The frame's text items: the tiles beneath a page may be caught at another point of a
    slide, which the desktop times by its own clock."""
    return [line for line in frame_text.splitlines() if line.startswith(("print ", "layer "))]


def line_of(frame_text, start):
    found = [line for line in frame_text.splitlines() if f" {start}" in line]
    return found[0] if found else None


def desktop_frames(steps):
    """Plays `steps` (name, script lines) in the desktop program with the headless backend and
    gives each step's frame text after it by name."""
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "script.txt")
        with open(script, "w") as out:
            for name, lines in steps:
                out.write("".join(f"{line}\n" for line in lines))
                out.write(f"WAIT 10\nSNAPSHOT {name}\n")
        # A HOME of its own: a game an earlier run left saved would change the title.
        env = dict(os.environ, TERMINAL_BACKEND="headless", TERMINAL_SCRIPT=script,
                   TERMINAL_DUMP=folder, HOME=os.path.join(folder, "home"))
        subprocess.run([os.path.join(BUILD, "quota"), "--seed", str(SEED)], env=env, check=True,
                       timeout=120)
        frames = {}
        for name, _ in steps:
            with open(os.path.join(folder, f"{name}.txt")) as text:
                frames[name] = text.read()
        return frames


def chromium():
    options = Options()
    for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--window-size=1400,900"]:
        options.add_argument(argument)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root without it
    options.binary_location = "/usr/bin/chromium"
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class BrowserGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        env = dict(os.environ, QUOTA_WEB_BUILD=os.path.join(BUILD, "web"))
        cls.server = subprocess.Popen(["scripts/web", "--serve", "--port", "0"], env=env,
                                      stdout=subprocess.PIPE, text=True)
        cls.address = None
        for line in cls.server.stdout:
            if line.startswith("Quota is served at "):
                cls.address = line.split()[-1]
                break
        if cls.address is None:
            cls.server.kill()
            raise RuntimeError("scripts/web --serve printed no address")
        try:
            cls.browser = chromium()
        except Exception:
            cls.stop_server()
            raise
        address = urllib.parse.urlsplit(cls.address)
        cls.origin = f"{address.scheme}://{address.netloc}"
        with open("config.json") as config:
            settings = json.load(config)
        cls.cell = (settings["CHAR_WIDTH"], settings["CHAR_HEIGHT"])

    @classmethod
    def stop_server(cls):
        cls.server.terminate()
        try:
            cls.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            cls.server.kill()
            cls.server.wait()

    @classmethod
    def tearDownClass(cls):
        try:
            cls.browser.quit()
        finally:
            cls.stop_server()

    def setUp(self):
        # Each test starts with nothing kept: a game another test left saved changes the title.
        self.browser.get("about:blank")
        self.browser.execute_cdp_cmd("Storage.clearDataForOrigin",
                                     {"origin": self.origin, "storageTypes": "all"})

    def frame(self):
        """The frame on screen; empty until the page has started the game."""
        return self.browser.execute_script(
            "return window.quota ? window.quota.frameText() : ''") or ""

    def shows(self, wanted, what):
        """Waits until `wanted(frame text)` holds; fails naming `what` with the last frame."""
        deadline = time.time() + PATIENCE
        while True:
            text = self.frame()
            if wanted(text):
                return text
            if time.time() > deadline:
                status = self.browser.find_element(By.ID, "quota-status").text
                self.fail(f"the page never showed {what}; page status {status!r}; last frame:\n"
                          f"{text}")
            time.sleep(0.02)

    def press(self, name):
        ActionChains(self.browser).send_keys(BROWSER_KEYS[name]).perform()

    def point_at(self, column, row):
        canvas = self.browser.find_element(By.ID, "quota-canvas")
        box = self.browser.execute_script(
            "const r = arguments[0].getBoundingClientRect();"
            "return [r.width / arguments[0].width, r.height / arguments[0].height];", canvas)
        # Selenium measures the offset from the element's centre.
        x = (column + 0.5) * self.cell[0] * box[0] - canvas.size["width"] / 2
        y = (row + 0.5) * self.cell[1] * box[1] - canvas.size["height"] / 2
        ActionChains(self.browser).move_to_element_with_offset(canvas, int(x), int(y)).perform()

    def test_a_seeded_game_plays_as_on_the_desktop(self):
        steps = [("title", []), ("game", ["1"])]
        steps += [(f"step{i}", [key]) for i, key in enumerate(WALK)]
        steps += [("look", [f"MOUSE {LOOKED_AT[0]} {LOOKED_AT[1]}"]), ("help", ["F1"])]
        desktop = desktop_frames(steps)

        self.browser.get(f"{self.address}?seed={SEED}")
        shown = self.shows(lambda text: "Press 1" in text, "the title screen")
        self.assertEqual(body(shown), body(desktop["title"]), "the title screen")

        self.press("1")
        location = line_of(desktop["game"], "Location:")
        self.assertIsNotNone(location, "the desktop game shows no Location")
        self.shows(lambda text: line_of(text, "Location:") == location, f"'{location}'")
        for i, key in enumerate(WALK):
            location = line_of(desktop[f"step{i}"], "Location:")
            self.press(key)
            self.shows(lambda text: line_of(text, "Location:") == location,
                       f"'{location}' after {key} (step {i + 1})")

        looking = line_of(desktop["look"], "Looking:")
        self.assertIsNotNone(looking, "the desktop game shows no Looking line")
        self.point_at(*LOOKED_AT)
        self.shows(lambda text: line_of(text, "Looking:") == looking, f"'{looking}'")

        self.press("F1")
        help_page = printed(desktop["help"])
        self.shows(lambda text: printed(text) == help_page, "the desktop's help page")

    def test_a_reloaded_page_resumes_the_saved_game_at_the_same_picture(self):
        walk = WALK[:3]
        desktop = desktop_frames([(f"step{i}", [key]) for i, key in enumerate(["1"] + walk)])
        self.browser.get(f"{self.address}?seed={SEED}")
        self.shows(lambda text: "Press 1" in text, "the title screen")
        for i, key in enumerate(["1"] + walk):
            location = line_of(desktop[f"step{i}"], "Location:")
            self.press(key)
            self.shows(lambda text: line_of(text, "Location:") == location,
                       f"'{location}' after {key}")
        # Many more keys, each stored as the bytes it added to the tape (more of them than a
        # file keeps as chunks before it is stored whole again); the help page costs no turn.
        ActionChains(self.browser).send_keys(
            *[BROWSER_KEYS[key] for key in ["F1", "ESCAPE"] * HELP_VISITS]).perform()
        before = self.shows(lambda text: line_of(text, "Location:") == location and
                            self.browser.execute_script("return window.quota.stored()"),
                            "the game stored with its help page closed")
        tape = self.browser.execute_script(TAPE)
        self.assertEqual(tape.count("\nF1\n"), HELP_VISITS, "the help keys on the tape")

        self.browser.refresh()
        self.shows(lambda text: "Press R to resume your saved game" in text,
                   "the title offering to resume the game")
        self.assertEqual(self.browser.execute_script(TAPE), tape, "the tape read back")
        self.press("R")
        after = self.shows(lambda text: printed(text) == printed(before),
                           "the resumed game's text as before the reload")
        self.assertEqual(line_of(after, "Location:"), location)

    def test_without_the_browsers_storage_saving_is_off_and_play_goes_on(self):
        refusal = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "indexedDB.open = () => { throw new DOMException('no', 'SecurityError'); };"})
        try:
            self.browser.get(f"{self.address}?seed={SEED}")
            title = self.shows(lambda text: "Press 1" in text, "the title screen")
            self.assertIn("Saving is off: the browser gives this page no storage (SecurityError).",
                          title)
            self.press("1")
            self.shows(lambda text: line_of(text, "Location:") is not None, "the game")
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": refusal["identifier"]})

    def test_the_page_loads_nothing_from_elsewhere(self):
        self.browser.get(self.address)
        self.shows(lambda text: "Press 1" in text, "the title screen")
        resources = self.browser.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)")
        origin = self.address.rsplit("/", 1)[0] + "/"
        self.assertTrue(resources, "the page loaded no resources at all")
        for name in resources:
            self.assertTrue(name.startswith(origin), f"{name} comes from outside the site")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
