"""The window backgrounds: the lobby, the make-room dialog, the alert and
the room information panel's frames."""

from PIL import ImageDraw

from skinart.canvas import *  # noqa: F401,F403
from skinart.shapes import *  # noqa: F401,F403
from skinart.pieces import chip


def title_bar(a, b):
    a.gradient(b, GOLD_PALE, mix(GOLD_LIGHT, GOLD, 0.35))
    a.rect((b[0], b[3] - 2, b[2], b[3] - 1), fill=GOLD_DARK)
    a.rect((b[0], b[3] - 1, b[2], b[3]), fill=GOLD_LIGHT)
    a.rect((b[0], b[1], b[2], b[1] + 1), fill=WHITE)


def suit_emblem(w, h, colour):
    """Four suits in a row inside a thin oval, at 1x, transparent around."""
    a = Art(w, h)
    a.ellipse((2, 2, w - 2, h - 2), outline=rgba(colour, 150), width=1.2)
    a.ellipse((6, 6, w - 6, h - 6), outline=rgba(colour, 80), width=0.8)
    step = (w - 24) / 4
    for i, suit in enumerate(SUITS):
        cx = 12 + step * (i + 0.5)
        suit(a, cx, h / 2, min(step, h) * 0.26, rgba(colour, 170 if i % 2 == 0 else 120))
    return a.final()


def card_table(w, h):
    """A felt panel with an oval card table seen from above: gold rail,
    four seats of chips and the suits in the middle."""
    table = Art(w, h)
    table.rect((2, 2, w - 2, h - 2), fill=rgba(FELT_DARK, 150), radius=4)
    table.rect((0, 0, w, h), outline=GOLD_DARK, radius=6)
    table.rect((1, 1, w - 1, h - 1), outline=GOLD, radius=5)
    cx, cy = w / 2, h / 2
    rx, ry = w / 2 - 22, h / 2 - 40
    table.ellipse((cx - rx - 6, cy - ry - 6, cx + rx + 6, cy + ry + 6), fill=darker(GOLD_DARK, 0.35))
    table.ellipse((cx - rx - 4, cy - ry - 4, cx + rx + 4, cy + ry + 4), fill=GOLD_DARK)
    table.ellipse((cx - rx - 2.5, cy - ry - 2.5, cx + rx + 2.5, cy + ry + 2.5), fill=GOLD)
    table.ellipse((cx - rx, cy - ry, cx + rx, cy + ry), fill=FELT)
    table.ellipse((cx - rx + 10, cy - ry + 10, cx + rx - 10, cy + ry - 10), outline=rgba(GOLD_LIGHT, 110), width=1)
    for i, suit in enumerate(SUITS):
        colour = rgba(GOLD_LIGHT, 220) if i % 2 == 0 else rgba(GOLD_PALE, 160)
        suit(table, cx - 48 + 32 * i, cy, 9, colour)
    for sx, sy, tint in ((cx, cy - ry + 22, RED), (cx, cy + ry - 22, NAVY_LIGHT),
                         (cx - rx + 14, cy, GOLD), (cx + rx - 14, cy, FELT_LIGHT)):
        chip(table, sx - 7, sy - 7, 14, tint)
    return table.final()


def lobby_back():
    w, h = 800, 600
    base = felt(w, h, FELT, 0.07, seed=1)
    a = Art(w, h, scale=1)
    a.paste(base, 0, 0)
    # A faint vignette towards the edges of the felt.
    shade = Art(w, h, scale=1)
    for i in range(24):
        shade.rect((i, 30 + i, w - i, h - i), outline=rgba(FELT_DARK, 70 - 3 * i))
    a.paste(shade.final(), 0, 0)

    title_bar(a, (0, 0, w, 28))
    for i in range(3):
        ornament = Art(14, 14)
        gold_diamond(ornament, 7, 7, 5)
        a.paste(ornament.final(), w - 64 + 18 * i, 7)

    # The notice ticker.
    panel(a, (8, 30, 782, 52), CREAM, IVORY)
    tick = Art(12, 14)
    gold_diamond(tick, 6, 7, 5)
    a.paste(tick.final(), 784, 34)

    # The room list and its frame.
    panel(a, (7, 53, 573, 389), CREAM, CREAM)
    a.rect((9, 55, 571, 387), outline=GOLD_LIGHT)

    # The side panel: room information, money plate, and the table emblem.
    panel(a, (577, 53, 793, 209), IVORY, PARCHMENT)
    panel(a, (577, 211, 793, 237), CREAM, IVORY)
    coin = Art(18, 18)
    coin.ellipse((1, 1, 17, 17), fill=GOLD_DARK)
    coin.ellipse((2, 2, 16, 16), fill=GOLD)
    coin.ellipse((4, 4, 14, 14), outline=GOLD_LIGHT, width=1)
    diamond(coin, 9, 9, 3, GOLD_LIGHT)
    a.paste(coin.final(), 583, 215)

    a.paste(card_table(216, 304), 577, 241)

    # The chat panel: messages above, the line being typed below.
    panel(a, (7, 389 + 2, 573, 545), CREAM, IVORY)
    a.rect((10, 516, 570, 520), fill=PARCHMENT)
    a.rect((10, 516, 570, 517), fill=GOLD)
    a.rect((10, 520, 570, 540), fill=WHITE)
    a.rect((10, 520, 570, 540), outline=mix(GOLD, PARCHMENT, 0.4))

    # The footer with the help button, the sound box and the progress bar.
    a.gradient((3, 548, w - 3, h - 3), GOLD_PALE, mix(GOLD_LIGHT, GOLD, 0.5))
    a.rect((3, 547, w - 3, 548), fill=GOLD_DARK)
    a.rect((3, 548, w - 3, 549), fill=WHITE)
    plate = Art(210, 40)
    plate.rect((0, 0, 210, 40), fill=rgba(GOLD_DARK, 90), radius=6)
    plate.rect((1, 1, 209, 39), fill=rgba(CREAM, 170), radius=5)
    a.paste(plate.final(), 590, 556)
    for i, suit in enumerate(SUITS):
        mark = Art(16, 16)
        suit(mark, 8, 8, 6, rgba(NAVY if i % 2 == 0 else RED_DARK, 150))
        a.paste(mark.final(), 16 + 22 * i, 566)

    picture = rounded_key(a.final(), 7)
    rounded_border(picture, 7, (NAVY_DEEP, GOLD, GOLD_DARK))
    return picture


def makeroom_back():
    w, h = 320, 270
    a = Art(w, h, scale=1)
    a.gradient((0, 0, w, h), CREAM, IVORY)
    title_bar(a, (0, 0, w, 26))
    for i in range(3):
        ornament = Art(12, 12)
        gold_diamond(ornament, 6, 6, 4)
        a.paste(ornament.final(), w - 52 + 14 * i, 7)
    rows = Art(w, h)
    for i, top in enumerate((36, 66, 96, 126, 156, 186)):
        fill = rgba(PARCHMENT, 90 if i % 2 == 0 else 45)
        rows.rect((10, top - 1, w - 10, top + 25), fill=fill, radius=4)
        rows.line([(14, top + 25), (w - 14, top + 25)], rgba(GOLD, 110), 1)
    rows.rect((10, 215, 160, 239), fill=rgba(PARCHMENT, 60), radius=4)
    for i, suit in enumerate(SUITS):
        suit(rows, 22 + 16 * i, 252, 5, rgba(NAVY if i % 2 == 0 else RED_DARK, 140))
    a.paste(rows.final(), 0, 0)
    a.rect((10, 262, w - 10, 263), fill=GOLD)
    a.rect((10, 263, w - 10, 264), fill=WHITE)
    picture = rounded_key(a.final(), 6)
    rounded_border(picture, 6, (NAVY_DEEP, GOLD, GOLD_DARK))
    return picture


def alert_back():
    """The alert: navy caption, cream body, the two top corners cut."""
    w, h = 300, 150
    a = Art(w, h, scale=1)
    a.gradient((0, 0, w, 24), NAVY_LIGHT, NAVY)
    a.rect((0, 22, w, 23), fill=GOLD)
    a.rect((0, 23, w, 24), fill=GOLD_DARK)
    a.gradient((0, 24, w, h), CREAM, IVORY)
    for i, suit in enumerate(SUITS):
        mark = Art(12, 12)
        suit(mark, 6, 6, 4.5, rgba(GOLD_LIGHT, 200 if i % 2 == 0 else 140))
        a.paste(mark.final(), 12 + 15 * i, 6)
    a.rect((16, 107, w - 16, 108), fill=mix(GOLD, CREAM, 0.3))
    a.rect((16, 108, w - 16, 109), fill=WHITE)
    a.gradient((2, 109, w - 2, h - 2), IVORY, PARCHMENT)
    picture = a.final()
    d = ImageDraw.Draw(picture)
    d.rectangle([0, 0, w - 1, h - 1], outline=rgba(NAVY_DEEP))
    d.rectangle([1, 24, w - 2, h - 2], outline=rgba(GOLD))
    # The corners the window's region cuts: transparent, the frame following
    # the notch.
    for x0 in (0, w - 4):
        d.rectangle([x0, 0, x0 + 3, 3], fill=(0, 0, 0, 0))
    d.line([(4, 0), (4, 4), (0, 4)], fill=rgba(NAVY_DEEP))
    d.line([(w - 5, 0), (w - 5, 4), (w - 1, 4)], fill=rgba(NAVY_DEEP))
    return picture


ROOM_INFO_HEADERS = (
    (FELT_LIGHT, FELT_DARK, FELT_LIGHT),   # 0 waiting: white title
    (NAVY_LIGHT, NAVY, NAVY_LIGHT),        # 1 playing: white title
    (GOLD_PALE, GOLD_LIGHT, AMBER),        # 2 watch only: dark title
    (GREY_LIGHT, GREY, GREY_DARK),         # 3 closed: dark title
    (IVORY, PARCHMENT, None),              # 4 no room
)


def room_info_frame(index):
    w, h = 210, 150
    top, bottom, badge = ROOM_INFO_HEADERS[index]
    a = Art(w, h)
    a.rect((0, 0, w, h), fill=NAVY_DEEP, radius=6)
    a.rect((1, 1, w - 1, h - 1), fill=GOLD, radius=5)
    a.gradient((2, 2, w - 2, h - 2), CREAM, IVORY, radius=4)
    a.gradient((2, 2, w - 2, 28), top, bottom, radius=4)
    a.rect((2, 24, w - 2, 28), fill=bottom)
    a.rect((2, 28, w - 2, 29), fill=GOLD_DARK)
    a.rect((2, 29, w - 2, 30), fill=GOLD_LIGHT)
    for y in (58, 86, 114):
        a.line([(10, y), (w - 10, y)], rgba(GOLD, 120), 1)
    if badge is not None:
        a.ellipse((w - 22, 8, w - 8, 22), fill=GOLD_DARK)
        a.ellipse((w - 21, 9, w - 9, 21), fill=badge)
        a.ellipse((w - 18, 11, w - 14, 15), fill=rgba(WHITE, 150))
    else:
        emblem = suit_emblem(150, 70, GOLD)
        a.paste(emblem, 30, 56)
    return a.final()


def room_info_back():
    return strip([room_info_frame(i) for i in range(5)])
