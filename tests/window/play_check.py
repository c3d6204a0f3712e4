"""Clicks through the real game, from the login to a discard and a clean exit. The release preset must be built."""

from desktop import TILE_IN_HAND, running_game, wait_until


def shows_hand(display):
    """Ivory somewhere along the own hand, where an empty table has felt and wood."""
    return any(min(display.colour((x, TILE_IN_HAND[1]))) > 200 for x in range(300, 900, 10))


with running_game() as game:
    game.log_in()
    print("ok: logged in")
    game.create_room()
    print("ok: created a room")
    game.play_first_tile()
    wait_until(lambda: shows_hand(game.display), "the hand to show in the window")
    game.display.screenshot("window_table")
    print("ok: discarded a tile")
    game.close()
    print("ok: closed the window")
