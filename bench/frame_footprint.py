"""How soon the real ./play shows its first frame, and how much memory the client takes, Java machine included."""

import re
import sys
import time
from pathlib import Path

sys.path.append(str(Path(__file__).resolve().parents[1] / "tests/window"))
from desktop import running_game, wait_until

LATEST_FIRST_FRAME_SECONDS = 1.5
MOST_MEGABYTES = 150
STARTS = 5

HALL_BUTTONS = {"shop": (340, 48), "records": (540, 48), "messages": (740, 48), "sharing": (940, 48),
                "rules": (1080, 672), "feedback": (1156, 672), "settings": (1232, 672), "player card": (88, 650),
                "keypad": (954, 318), "room options": (610, 318)}
HALL_PILLAR = (20, 300)  # A red pillar at the edge, which every pop-up but the rules dims.
HALL_FLOOR = (640, 110)  # The floor below the two big buttons, which the rules cover.


def seconds_to_first_frame():
    with running_game() as game:
        game.await_line("first frame")
        seconds = time.monotonic() - game.started_at
        game.close()
        return seconds


def peak_megabytes(game):
    status = Path(f"/proc/{game.client_pid()}/status").read_text()
    return int(re.search(r"VmHWM:\s*(\d+) kB", status)[1]) * 1024 / 1e6


def tour_hall(display):
    def pillar_is_bright():
        red, green, _ = display.colour(HALL_PILLAR)
        return red > 220 and green < 140

    wait_until(pillar_is_bright, "the hall")
    floor = display.colour(HALL_FLOOR)

    def is_in_hall():
        return pillar_is_bright() and max(abs(a - b) for a, b in zip(display.colour(HALL_FLOOR), floor)) < 24

    for name, place in HALL_BUTTONS.items():
        display.click(place)
        wait_until(lambda: not is_in_hall(), f"the {name} to open")
        display.xdotool("key", "Escape")
        wait_until(is_in_hall, f"the {name} to close")


def main():
    # The best of several, which other work on the machine disturbs least.
    start = min(seconds_to_first_frame() for _ in range(STARTS))
    print(f"first frame after {start:.2f} s (limit {LATEST_FIRST_FRAME_SECONDS})")

    with running_game() as game:
        game.log_in()
        tour_hall(game.display)
        toured = peak_megabytes(game)
        game.create_room()
        game.play_first_tile()
        seated = peak_megabytes(game)
        game.close()
    print(f"peak memory {toured:.0f} MB after a tour of the hall, {seated:.0f} MB at the table (limit {MOST_MEGABYTES})")
    return start > LATEST_FIRST_FRAME_SECONDS or seated > MOST_MEGABYTES


sys.exit(main())
