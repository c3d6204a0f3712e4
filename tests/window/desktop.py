"""The real ./play on a display of its own, worked with the mouse and watched through its debug lines and pixels."""

import contextlib
import ctypes
import os
import re
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 90  # Only a failure ever waits this long.
DEBUG_TAGS = ("main: ", "engine: ", "showmy_infomation: ")

# Places on the screen, in design points from the lower left.
LOGIN_BUTTON = (640, 120)
CREATE_ROOM_BUTTON = (610, 318)
CONFIRM_ROOM_BUTTON = (725, 78)
READY_BUTTON = (765, 100)
TILE_IN_HAND = (640, 60)
MIDDLE_OF_TABLE = (640, 300)


class Failure(Exception):
    pass


def wait_until(condition, what, meanwhile=None):
    """Polls the condition. `meanwhile` is done again each second, for input that a screen may not be ready for."""
    deadline, next_try = time.monotonic() + PATIENCE_SECONDS, 0
    while not condition():
        if time.monotonic() > deadline:
            raise Failure(f"gave up waiting for {what}")
        if meanwhile and time.monotonic() > next_try:
            meanwhile()
            next_try = time.monotonic() + 1
        time.sleep(0.005)


class ClientMessage(ctypes.Structure):
    """Xlib's XClientMessageEvent, padded to the size of an XEvent."""

    TYPE = 33
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 17)]


class Display:
    """An Xvfb of the window's size, on whichever display number is free."""

    def __init__(self, folder):
        self._frame_buffer = folder / "Xvfb_screen0"
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()
        if self.name == ":":
            raise Failure("Xvfb did not start")

    def stop(self):
        self._server.terminate()
        self._server.wait()

    def xdotool(self, *arguments):
        return subprocess.check_output(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name})

    def click(self, place):
        self.xdotool(*self._move_to(place), "click", 1)

    def drag(self, start, end):
        self.xdotool(*self._move_to(start), "mousedown", 1, *self._move_to(end), "mouseup", 1)

    @staticmethod
    def _move_to(place):
        return "mousemove", place[0], HEIGHT - place[1]

    def colour(self, place):
        """Red, green and blue. The frame buffer is an XWD file, which ends with the pixels."""
        with open(self._frame_buffer, "rb") as file:
            file.seek(4 * (place[0] - WIDTH * place[1]), os.SEEK_END)
            return struct.unpack("BBB", file.read(3))[::-1]

    def screenshot(self, name):
        folder = ROOT / "build/screens"
        folder.mkdir(exist_ok=True)
        subprocess.check_call(["convert", f"xwd:{self._frame_buffer}", folder / f"{name}.png"])

    def request_close(self, pid):
        """What a window manager sends for the close button; xdotool can only destroy a window."""
        window = int(self.xdotool("search", "--onlyvisible", "--pid", pid).split()[0])
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        display = ctypes.c_void_p(xlib.XOpenDisplay(self.name.encode()))
        event = ClientMessage(type=ClientMessage.TYPE, window=window, format=32,
                              message_type=xlib.XInternAtom(display, b"WM_PROTOCOLS", False))
        event.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        xlib.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(event))
        xlib.XCloseDisplay(display)


class Game:
    """One run of ./play by a new player, with a local server on an address of its own."""

    def __init__(self, display, folder):
        self.display = display
        self._log = folder / "output"
        pid = os.getpid()
        address = f"127.{128 + (pid >> 16)}.{pid >> 8 & 255}.{pid & 255}"
        environment = {name: value for name, value in os.environ.items()
                       if not name.startswith(("SDL_", "WAYLAND_")) and not name.endswith(("JAVA_OPTIONS", "TOOL_OPTIONS"))}
        # The software renderer even where there is a graphics card, and sounds decoded even where nobody hears them.
        environment.update(DISPLAY=display.name, MJ_DEBUG="1", SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                           SDL_RENDER_DRIVER="software", SDL_FRAMEBUFFER_ACCELERATION="0")
        self.started_at = time.monotonic()
        with open(self._log, "w") as log:
            self._play = subprocess.Popen(
                [ROOT / "play", "--data", folder / "data", "--address", address, "--seed", "1"],
                env=environment, stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)

    def output(self):
        return self._log.read_text(errors="replace")

    def processes(self):
        """The names of the living processes that ./play has started, itself included, by id."""
        found = {}
        for stat in Path("/proc").glob("[0-9]*/stat"):
            with contextlib.suppress(OSError):
                pid, name, state, session = re.match(r"(\d+) \((.*)\) (.) \d+ \d+ (\d+)", stat.read_text(errors="replace"),
                                                     re.DOTALL).groups()
                if int(session) == self._play.pid and state != "Z":
                    found[int(pid)] = name
        return found

    def client_pid(self):
        return next(pid for pid, name in self.processes().items() if name == "java")

    def await_line(self, pattern, meanwhile=None, times=1):
        def has_come():
            if self._play.poll() is not None:
                raise Failure(f"./play ended with status {self._play.returncode} before '{pattern}'")
            return len(re.findall(pattern, self.output(), re.MULTILINE)) >= times

        wait_until(has_come, f"'{pattern}'", meanwhile)

    def await_screen(self, layer):
        """Until the scene that takes the input is of that class."""
        self.await_line(rf"^engine: showing \d+{layer}$(?![\s\S]*engine: showing)")

    def click_through(self, place, layer):
        self.display.click(place)
        self.await_screen(layer)

    def log_in(self):
        self.await_screen("DDZSelectTecentLoginLayer")
        self.click_through(LOGIN_BUTTON, "MaJiangHallLayer")

    def create_room(self):
        self.click_through(CREATE_ROOM_BUTTON, "ChaoShanCreateRoomLayer")
        self.click_through(CONFIRM_ROOM_BUTTON, "SMaJiangGameLayer")

    def play_first_tile(self):
        """The room's owner deals first. The next seat's tile is called only if the server took the discard."""
        self.await_line("sending 101/1$", lambda: self.display.click(READY_BUTTON))
        self.await_line("sending 101/411$", lambda: self.display.drag(TILE_IN_HAND, MIDDLE_OF_TABLE))
        self.await_line("sound file path", times=2)

    def close(self):
        """Closes the window, after which everything must end, with status 0 and without a complaint."""
        self.display.request_close(self.client_pid())
        wait_until(lambda: self._play.poll() is not None, "./play to end")
        if self._play.returncode != 0:
            raise Failure(f"./play ended with status {self._play.returncode}")
        wait_until(lambda: not self.processes(), "the processes that ./play started to end")
        complaints = [line for line in self.output().splitlines() if line and not line.startswith(DEBUG_TAGS)]
        if complaints:
            raise Failure("the game complained:\n" + "\n".join(complaints))

    def kill(self):
        if self.processes():
            os.killpg(self._play.pid, signal.SIGKILL)
        self._play.wait()


@contextlib.contextmanager
def running_game():
    """A game that has just been started. A failure shows the end of its output and ends the program."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    with contextlib.ExitStack() as stack:
        folder = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="mjclient-window-")))
        display = Display(folder)
        stack.callback(display.stop)
        game = Game(display, folder)
        stack.callback(game.kill)
        try:
            yield game
        except Failure as failure:
            display.screenshot("window_failure")
            print(*game.output().splitlines()[-30:], sep="\n", file=sys.stderr)
            sys.exit(f"{failure} (see build/screens/window_failure.png)")
