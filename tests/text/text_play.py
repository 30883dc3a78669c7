"""Drives the game in a pseudo-terminal read by pyte; see text_play.sh."""
import atexit
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import termios
import time

import pyte

QUOTA = sys.argv[1]
LEAVE = b"\x1b[?1049l"
# Seconds any one wait may take: every wait polls for what it waits for, and a machine loaded by
# other work may need this long, where a hang still exceeds it. Nothing here is timed.
PATIENCE = 30
STARTED = []


@atexit.register
def stop_games():
    """However the check ends, no game it started runs on."""
    for process in STARTED:
        if process.poll() is None:
            process.kill()
            process.wait()


class Game:
    def __init__(self, columns=80, rows=24, arguments=("--text", "--seed", "1")):
        self.master, self.slave = os.openpty()
        self.saved = termios.tcgetattr(self.slave)
        self.resize(columns, rows, signal_it=False)
        environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "TERMINAL_BACKEND")}
        environment.update(TERM="xterm-256color", COLORTERM="truecolor")
        self.process = subprocess.Popen([QUOTA, *arguments], stdin=self.slave, stdout=self.slave,
                                        stderr=subprocess.PIPE, env=environment,
                                        start_new_session=True,
                                        preexec_fn=lambda: fcntl.ioctl(0, termios.TIOCSCTTY, 0))
        STARTED.append(self.process)
        self.output = b""

    def resize(self, columns, rows, signal_it=True):
        fcntl.ioctl(self.master, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
        self.screen = pyte.Screen(columns, rows)
        self.stream = pyte.ByteStream(self.screen)
        self.stream.feed(self.output if hasattr(self, "output") else b"")
        if signal_it:
            self.process.send_signal(signal.SIGWINCH)

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], max(0.0, end - time.monotonic()))
            if not ready:
                break
            try:
                data = os.read(self.master, 65536)
            except OSError:
                break
            self.output += data
            self.stream.feed(data)

    def text(self):
        return "\n".join(self.screen.display)

    def until(self, condition):
        """Reads the game's output until `condition()` holds; whether it came in time."""
        end = time.monotonic() + PATIENCE
        while not condition():
            if time.monotonic() > end:
                return False
            self.pump(0.1)
        return True

    def wait_for(self, needle, what):
        if not self.until(lambda: needle in self.text()):
            fail(f"{what}: '{needle}' did not show; the screen:\n{self.text()}")

    def send(self, data):
        os.write(self.master, data)

    def place(self, needle):
        """Where `needle` stands on the screen, or None."""
        for row, line in enumerate(self.screen.display):
            if needle in line:
                return line.index(needle), row
        return None

    def find(self, needle):
        found = self.place(needle)
        if found is None:
            fail(f"'{needle}' is not on the screen:\n{self.text()}")
        return found

    def finish(self, what):
        # Read on meanwhile, so that the game never waits for its output to be taken.
        if not self.until(lambda: self.process.poll() is not None):
            fail(f"{what}: the game did not end")
        status = self.process.returncode
        # The pseudo-terminal hands on the last bytes the game wrote a little after its end.
        self.until(lambda: LEAVE in self.output[-200:])
        restored = termios.tcgetattr(self.slave)
        if restored[3] != self.saved[3] or restored[0] != self.saved[0]:
            fail(f"{what}: the terminal's modes were not restored")
        if LEAVE not in self.output[-200:]:
            fail(f"{what}: the screen was not given back")
        return status


def fail(message):
    print(f"text_play: {message}", file=sys.stderr)
    sys.exit(1)


RECORDING = os.path.abspath("text_play_recording.txt")
game = Game(arguments=("--text", "--seed", "1", "--record", RECORDING))
game.wait_for("Press 1 for easy mode", "the title")
title_x, title_y = game.find("Press 1")
# The title line "Press 1" starts at cell (0, 1) of the 78 x 22 picture, centred in 80 x 24.
if (title_x, title_y) != (1, 2):
    fail(f"the title stands at {title_x},{title_y}, not centred")
game.send(b"1")
game.wait_for("Location:", "a game")
before = game.find("Location:")
start = game.screen.display[before[1]]
game.send(b"\x1b[C")  # one step east, or a strike; either way the turn passes
game.pump(1.0)
game.send(b"\x1bOP")  # F1 in its SS3 form: the help page
game.wait_for("Help 1/2:", "the help page")
game.send(b"\x1b")  # a lone Esc closes the page
game.wait_for("Location:", "back from the help page")
# The mouse over the map: the panel says what it looks at.
x, y = game.find("@")
game.send(f"\x1b[<35;{x + 1};{y + 1}M".encode())
game.wait_for("Looking:", "the mouse look")
# A larger terminal centres the picture again; a smaller one names the size it needs.
game.resize(100, 30)
moved_to = (before[0] + 10, before[1] + 3)
game.until(lambda: game.place("Location:") == moved_to)
moved = game.find("Location:")
if moved != moved_to:
    fail(f"after the resize Location stands at {moved}, expected it 10 right and 3 down of {before}")
game.resize(60, 20)
game.wait_for("78 x 22", "the too-small notice")
game.resize(80, 24)
game.wait_for("Location:", "the picture after the terminal grew back")
game.send(b"\x03")  # Ctrl-C closes the game: the title again
game.wait_for("Press 1 for easy mode", "the title after Ctrl-C")
game.send(b"\x1b")
status = game.finish("quitting with Esc")
if status != 0:
    fail(f"quitting ended with status {status}")

# The recording of that run plays back in the text terminal to its end, where it quits.
game = Game(arguments=("--text", "--replay", RECORDING))
status = game.finish("the replay")
if status != 0:
    fail(f"the replay ended with status {status}: {game.process.stderr.read().decode()}")

for name in ("SIGTERM", "SIGHUP"):
    game = Game()
    game.wait_for("Press 1 for easy mode", f"the title before {name}")
    game.process.send_signal(getattr(signal, name))
    game.finish(name)

print("text_play: title, game, step, page, look, resizes, replay and clean exits in a pty")
