"""What the tabbed create-room screens share: their pictures, and the layout of a frame, a page and a row."""

from collections import namedtuple

from kit import *

# A row is a title and its option widgets; a page is its node's name, its room-card label's name and its rows.
Row = namedtuple("Row", "title widgets")
Page = namedtuple("Page", "node cost_label rows")

# In layout coordinates: y points up.
LEFT, TOP, WIDTH, HEIGHT = 284, 626, 944, 500  # The area of the rows.
ROW_TITLE_X, FIRST_COLUMN_X, COLUMN_WIDTH, MAX_ROW_HEIGHT = 343, 422, 168, 76
TAB_X, FIRST_TAB_Y, TAB_WIDTH, TAB_HEIGHT, TAB_PITCH = 163, 572, 204, 78, 84
FOOTER_Y = 76
MARK = 44  # The side of a radio button or check box.
HAND_HEIGHT = 112  # The sample hand that fills a short page.


def _frame():
    column = well(226, 586, RED, 14) + waves(4, 4, 218, 578, GOLD.light, 0.1, r=12)
    return (backdrop() + at(12, 4, panel(1256, 714, "创建房间")) + at(50, 720 - TOP, column)
            + at(LEFT, 720 - TOP, well(WIDTH, HEIGHT)))


def _tile_fan():
    fan = tile(58, 88, 62, 46, -16) + tile(162, 88, 62, 31, 16) + tile(110, 74, 66, 45)
    return halo(110, 80, 80, opacity=0.45) + shadow(fan) + cloud(62, 140, 96, flip=True) + cloud(160, 142, 96)


def _sample_hand(w):
    kinds = (11, 12, 13, 25, 26, 27, 31, 32, 33, 46, 46, 46, 45)
    tiles = "".join(tile(w / 2 + (i - 6.7) * 45, 54, 44, kind) for i, kind in enumerate(kinds))
    clouds = "".join(cloud(x, 62, 110, PAPER.base, PAPER.edge, x < w / 2, 0.8) for x in (62, w - 62))
    return clouds + shadow(tiles + tile(w / 2 + 6.7 * 45, 48, 44, 45, 8), 3, 2, 0.3)


picture("createroom/frame.png", 1280, 720, _frame())
picture("createroom/tile_fan.png", 220, 176, _tile_fan())
picture("createroom/sample_hand.png", 900, HAND_HEIGHT, _sample_hand(900))
picture("createroom/cost.png", 290, 60, well(290, 60, r=28) + text(74, 29, "消耗房卡", 24, INK) + room_card(166, 30, 56))
button_pictures("createroom/confirm", 270, 84, button(270, 84, "创建房间", JADE))

_lettered = {}


def _once(kind, label, w, h, body):
    """The name of a picture that several screens may ask for."""
    key = (kind, label)
    if key not in _lettered:
        _lettered[key] = f"createroom/{kind}_{len(_lettered)}.png"
        picture(_lettered[key], w, h, body)
    return _lettered[key]


def _image(name, x, y):
    return {"type": "image", "picture": name, "at": [x, y]}


def _text(string, x, y, size=23, colour=INK):
    return {"type": "text", "text": string, "at": [x, y], "anchor": [0, 0.5], "fontSize": size, "color": colour}


def _widgets(look, captions):
    return [{**look, "name": name, "children": [_text(words, MARK + 3, MARK / 2)]} for name, words in captions]


def radios(*captions):
    """Buttons, each given as (name, caption). The chosen one is the disabled one."""
    return _widgets({"type": "button", "picture": "common/radio_off.png", "disabled": "common/radio_on.png"}, captions)


def round_boxes(*captions):
    """Check boxes of which exactly one is ticked, so they look like radio buttons."""
    return _widgets({"type": "checkbox", "picture": "common/radio_off.png", "mark": "common/radio_on.png"}, captions)


def boxes(*captions):
    return _widgets({"type": "checkbox", "picture": "common/check_off.png", "mark": "common/check_on.png"}, captions)


def _row(row, y, height):
    badge = (rect(2, 2, 84, 34, linear(WOOD.light, WOOD.base), 17, stroke=GOLD.base, stroke_width=1.5)
             + text(44, 19, row.title, 22, CREAM))
    return [
        {"type": "frame", "picture": "common/row.png", "size": [WIDTH - 16, height - 1], "at": [LEFT + WIDTH / 2, y - 2]},
        _image(_once("title", row.title, 88, 38, badge), ROW_TITLE_X, y),
        *({**widget, "at": [FIRST_COLUMN_X + i * COLUMN_WIDTH, y]} for i, widget in enumerate(row.widgets)),
    ]


def _page(page):
    room = HEIGHT - 14
    height = min(MAX_ROW_HEIGHT, room // len(page.rows))
    nodes = [node for i, row in enumerate(page.rows) for node in _row(row, TOP - 6 - height // 2 - i * height, height)]
    spare = room - height * len(page.rows)
    if spare > HAND_HEIGHT * 0.9:
        nodes.append(_image("createroom/sample_hand.png", LEFT + WIDTH / 2, TOP - HEIGHT + 4 + spare // 2))
    nodes.append({**_text("", 1124, FOOTER_Y + 1, 32, RED.base), "name": page.cost_label})
    return {"name": page.node, "children": nodes}


def tabs(*captions):
    """A column of tab buttons, each given as (name, caption)."""
    def look(words, chosen):
        return _once("chosen_tab" if chosen else "tab", words, TAB_WIDTH, TAB_HEIGHT,
                     button(TAB_WIDTH, TAB_HEIGHT, words, GOLD, size=min(34, 176 / len(words)), r=12) if chosen
                     else tab(TAB_WIDTH, TAB_HEIGHT, words, size=min(32, 172 / len(words))))

    return [{"type": "button", "name": name, "picture": look(words, False), "disabled": look(words, True),
             "at": [TAB_X, FIRST_TAB_Y - i * TAB_PITCH]} for i, (name, words) in enumerate(captions)]


def screen(name, tab_nodes, pages, shown_tabs=None):
    """Registers a layout. `shown_tabs` says how many tabs the player sees, when that is not one for each page."""
    def push_button(widget, stem, x, y):
        return {"type": "button", "name": widget, "picture": f"{stem}.png", "pressed": f"{stem}_pressed.png", "at": [x, y]}

    ornament = [_image("createroom/tile_fan.png", TAB_X, 126)] if (shown_tabs or len(pages)) < 6 else []
    [auto_play] = boxes(("CheckBox_chaoshituoguan", "超时托管"))
    layout(name, {"children": [
        _image("createroom/frame.png", 640, 360),
        _image("createroom/cost.png", 1068, FOOTER_Y),
        *ornament,
        *tab_nodes,
        *map(_page, pages),
        {**auto_play, "at": [LEFT + 40, FOOTER_Y]},
        push_button("btn_create_confirm", "createroom/confirm", LEFT + WIDTH / 2 - 30, FOOTER_Y),
        push_button("btn_close", "common/close", 1238, 672),
    ]})
