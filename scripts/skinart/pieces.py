"""Small pictures: icons, the grip, the scroll bar's cells, the menu
icons, and the cells of the lobby's image lists."""

import math

from skinart.canvas import *  # noqa: F401,F403
from skinart.shapes import *  # noqa: F401,F403
from skinart.buttons import STATES


def information_frame(frame):
    """The information sign; a glint runs round its rim frame by frame."""
    a = Art(32, 32)
    a.ellipse((1, 2, 31, 32), fill=(0, 0, 0, 50))
    a.ellipse((1, 1, 31, 31), fill=GOLD_DARK)
    a.ellipse((2, 2, 30, 30), fill=GOLD)
    a.ellipse((4, 4, 28, 28), fill=NAVY)
    a.gradient((5, 5, 27, 27), NAVY_LIGHT, NAVY, radius=11)
    a.ellipse((13.5, 7.5, 18.5, 12.5), fill=WHITE)
    a.rect((13.5, 14, 18.5, 25), fill=WHITE, radius=1)
    a.rect((11.5, 14, 18.5, 16), fill=WHITE, radius=0.8)
    a.rect((11.5, 23, 20.5, 25), fill=WHITE, radius=0.8)
    angle = math.radians(-135 + 90 * frame)
    gx, gy = 16 + 13 * math.cos(angle), 16 + 13 * math.sin(angle)
    a.ellipse((gx - 3, gy - 3, gx + 3, gy + 3), fill=rgba(WHITE, 110))
    a.ellipse((gx - 1.4, gy - 1.4, gx + 1.4, gy + 1.4), fill=WHITE)
    return a.final()


def link_icon(background):
    """An arrow into a navy disc, opaque over the alert's body colour."""
    a = Art(16, 16, background=rgba(background))
    a.ellipse((1, 1, 15, 15), fill=GOLD)
    a.ellipse((2, 2, 14, 14), fill=NAVY)
    a.line([(4.5, 8), (10.5, 8)], GOLD_LIGHT, 1.8)
    a.polygon([(8.5, 4.8), (12, 8), (8.5, 11.2)], GOLD_LIGHT)
    return a.final()


def tetrad_emblem(size):
    """The program's emblem: a navy tile with gold trim and the suits."""
    a = Art(size, size)
    r = size / 6
    a.rect((0, 0, size, size), fill=GOLD_DARK, radius=r)
    a.rect((size / 32, size / 32, size - size / 32, size - size / 32), fill=GOLD, radius=r * 0.9)
    inset = size / 10
    a.gradient((inset, inset, size - inset, size - inset), NAVY_LIGHT, NAVY_DEEP, radius=r * 0.6)
    if size >= 32:
        q = size / 4
        spade(a, q + 2, q + 2, q * 0.6, GOLD_LIGHT)
        heart(a, 3 * q - 2, q + 2, q * 0.6, rgba(lighter(RED, 0.35)))
        diamond(a, q + 2, 3 * q - 2, q * 0.62, rgba(lighter(RED, 0.35)))
        club(a, 3 * q - 2, 3 * q - 2, q * 0.6, GOLD_LIGHT)
    else:
        spade(a, size / 2, size / 2, size * 0.3, GOLD_LIGHT)
    return a.final()


def grip():
    """The resize grip: a triangle of six raised dots."""
    a = Art(12, 12)
    for row in range(3):
        for col in range(3):
            if col + row < 2:
                continue
            x, y = 4 * col, 4 * row
            a.rect((x + 1, y + 1, x + 3, y + 3), fill=WHITE)
            a.rect((x, y, x + 2, y + 2), fill=GOLD_DARK)
    return a.final()


def arrow_cell(state, down):
    faces = {
        "normal": (GOLD_PALE, GOLD_LIGHT, GOLD_DARK, NAVY),
        "hover": (WHITE, GOLD_PALE, GOLD, NAVY_LIGHT),
        "pressed": (GOLD_LIGHT, GOLD, GOLD_DARK, NAVY_DEEP),
        "disabled": (GREY_LIGHT, GREY_LIGHT, GREY, GREY),
    }
    top, bottom, edge, ink = faces[state]
    a = Art(16, 16)
    a.rect((0, 0, 16, 16), fill=edge, radius=2)
    a.gradient((1, 1, 15, 15), top, bottom, radius=1.5)
    s = 0.5 if state == "pressed" else 0
    if down:
        a.polygon([(4 + s, 6 + s), (12 + s, 6 + s), (8 + s, 11 + s)], ink)
    else:
        a.polygon([(4 + s, 10 + s), (12 + s, 10 + s), (8 + s, 5 + s)], ink)
    return a.final()


def track_cell():
    a = Art(16, 16, scale=1, background=rgba(IVORY))
    a.rect((0, 0, 1, 16), fill=PARCHMENT)
    a.rect((15, 0, 16, 16), fill=PARCHMENT)
    a.rect((7, 0, 9, 16), fill=mix(IVORY, PARCHMENT, 0.5))
    return a.final()


def thumb_cell(state):
    faces = {"normal": (NAVY_LIGHT, NAVY), "hover": (lighter(NAVY_LIGHT, 0.2), NAVY_LIGHT),
             "pressed": (NAVY, NAVY_DEEP)}
    top, bottom = faces[state]
    a = Art(16, 16)
    a.rect((1, 0, 15, 16), fill=GOLD_DARK, radius=3)
    a.gradient((2, 1, 14, 15), top, bottom, radius=2, horizontal=True)
    for y in (5, 8, 11):
        a.line([(5, y), (11, y)], GOLD_LIGHT, 1)
    return a.final()


def scroll_strip():
    cells = [arrow_cell(s, False) for s in STATES] + [arrow_cell(s, True) for s in STATES]
    cells.append(track_cell())
    cells += [thumb_cell(s) for s in ("normal", "hover", "pressed")]
    return strip(cells)


def menu_icons():
    gear = Art(16, 16)
    for i in range(8):
        angle = i * math.pi / 4
        cx, cy = 8 + 5.6 * math.cos(angle), 8 + 5.6 * math.sin(angle)
        gear.ellipse((cx - 1.8, cy - 1.8, cx + 1.8, cy + 1.8), fill=NAVY)
    gear.ellipse((2.5, 2.5, 13.5, 13.5), fill=NAVY)
    gear.ellipse((5.5, 5.5, 10.5, 10.5), fill=GOLD_LIGHT)
    door = Art(16, 16)
    door.rect((2, 1, 10, 15), fill=GOLD_DARK)
    door.rect((3, 2, 9, 15), fill=NAVY_LIGHT)
    door.ellipse((7, 7.5, 8.5, 9), fill=GOLD_LIGHT)
    door.line([(8, 8), (14.5, 8)], RED, 1.8)
    door.polygon([(12, 5), (15.5, 8), (12, 11)], RED)
    book = Art(16, 16)
    book.rect((2, 2, 14, 15), fill=NAVY, radius=1)
    book.rect((3, 3, 13, 12.5), fill=NAVY_LIGHT)
    book.rect((3, 12.5, 14, 14), fill=CREAM)
    question_mark(book, 8, 7.2, 3.4, GOLD_LIGHT, 1.4)
    return strip([gear.final(), door.final(), book.final()])


def title_icon():
    return tetrad_emblem(16)


# ---- option and room-list icons --------------------------------------------


def bet_rule_icon(a, x, y, d, rule):
    """Betting rules as pies: free (an open ring), quarter, half, two halves."""
    a.ellipse((x, y, x + d, y + d), fill=GOLD_DARK)
    a.ellipse((x + 1, y + 1, x + d - 1, y + d - 1), fill=CREAM)
    inner = (x + 1, y + 1, x + d - 1, y + d - 1)
    if rule == 0:
        a.ellipse((x + d * 0.3, y + d * 0.3, x + d * 0.7, y + d * 0.7), fill=FELT_LIGHT)
    elif rule == 1:
        a.pie(inner, -90, 0, FELT)
    elif rule == 2:
        a.pie(inner, -90, 90, NAVY_LIGHT)
    else:
        a.pie(inner, -90, 90, NAVY_LIGHT)
        a.pie(inner, 90, 270, RED)
    a.line([(x + d / 2, y + 1.2), (x + d / 2, y + d - 1.2)], rgba(GOLD_DARK, 200 if rule else 0), 0.8)


def option_cell(index):
    a = Art(16, 16)
    if index < 4:
        bet_rule_icon(a, 1, 1, 14, index)
    elif index == 4:  # locked room
        a.arc((4.5, 1.5, 11.5, 9.5), 180, 360, GREY_DARK, 1.6)
        a.line([(4.5, 5.5), (4.5, 8)], GREY_DARK, 1.6)
        a.line([(11.5, 5.5), (11.5, 8)], GREY_DARK, 1.6)
        a.rect((3, 7, 13, 15), fill=GOLD_DARK, radius=1.5)
        a.rect((4, 8, 12, 14), fill=GOLD, radius=1)
        a.rect((7.3, 9.5, 8.7, 12.5), fill=GOLD_DARK)
    elif index == 5:  # premium host
        crown(a, 0, 2, 16, 12)
    elif index == 6:  # double betting: two chips
        chip(a, 1, 5, 10, RED)
        chip(a, 5, 1, 10, NAVY_LIGHT)
    else:  # game mode: a card
        a.rect((3, 1, 13, 15), fill=GREY_DARK, radius=1.5)
        a.rect((4, 2, 12, 14), fill=WHITE, radius=1)
        spade(a, 8, 8, 3.2, NAVY_DEEP)
    return a.final()


def crown(a, x, y, w, h):
    a.polygon([(x + 0.5, y + h * 0.3), (x + w * 0.28, y + h * 0.55), (x + w / 2, y),
               (x + w * 0.72, y + h * 0.55), (x + w - 0.5, y + h * 0.3), (x + w * 0.86, y + h * 0.82),
               (x + w * 0.14, y + h * 0.82)], GOLD_DARK)
    a.polygon([(x + 1.6, y + h * 0.42), (x + w * 0.3, y + h * 0.64), (x + w / 2, y + h * 0.14),
               (x + w * 0.7, y + h * 0.64), (x + w - 1.6, y + h * 0.42), (x + w * 0.82, y + h * 0.76),
               (x + w * 0.18, y + h * 0.76)], GOLD_LIGHT)
    a.rect((x + w * 0.14, y + h * 0.82, x + w * 0.86, y + h), fill=GOLD_DARK, radius=0.6)
    a.rect((x + w * 0.17, y + h * 0.85, x + w * 0.83, y + h - 0.6), fill=GOLD)
    a.ellipse((x + w / 2 - 1.2, y + h * 0.5, x + w / 2 + 1.2, y + h * 0.5 + 2.4), fill=RED)


def chip(a, x, y, d, colour):
    a.ellipse((x, y, x + d, y + d), fill=darker(colour, 0.3))
    a.ellipse((x + 0.8, y + 0.8, x + d - 0.8, y + d - 0.8), fill=colour)
    for i in range(4):
        angle = math.radians(45 + 90 * i)
        cx, cy = x + d / 2 + d * 0.36 * math.cos(angle), y + d / 2 + d * 0.36 * math.sin(angle)
        a.ellipse((cx - d * 0.09, cy - d * 0.09, cx + d * 0.09, cy + d * 0.09), fill=WHITE)
    a.ellipse((x + d * 0.3, y + d * 0.3, x + d * 0.7, y + d * 0.7), outline=WHITE, width=0.7)


CELL_W, CELL_H = 57, 35

ROOM_ICONS = (
    (FELT_LIGHT, FELT_DARK, GOLD),          # 0 waiting
    (NAVY_LIGHT, NAVY_DEEP, GOLD),          # 1 playing
    (lighter(AMBER, 0.2), darker(AMBER, 0.35), GOLD_DARK),  # 2 watch only
    (GREY_LIGHT, GREY_DARK, GREY),          # 3 closed
)


def room_icon_cell(state):
    """The room's state: a table badge at the left of the cell."""
    top, bottom, rim = ROOM_ICONS[state]
    a = Art(CELL_W, CELL_H)
    a.ellipse((3, 5, 29, 31), fill=(0, 0, 0, 40))
    a.ellipse((2, 4, 28, 30), fill=rim)
    a.gradient((4, 6, 26, 28), top, bottom, radius=11)
    if state == 0:
        spade(a, 15, 17, 6.5, WHITE)
    elif state == 1:
        for dx, tilt in ((-3, -1), (3, 1)):
            a.polygon([(15 + dx - 3.5 + tilt, 11), (15 + dx + 3.5 + tilt, 11), (15 + dx + 3.5 - tilt, 23),
                       (15 + dx - 3.5 - tilt, 23)], WHITE)
            a.polygon([(15 + dx - 3.5 + tilt, 11), (15 + dx + 3.5 + tilt, 11), (15 + dx + 3.5 - tilt, 23),
                       (15 + dx - 3.5 - tilt, 23)], None, outline=NAVY_DEEP)
        heart(a, 18, 17, 2.4, RED)
    elif state == 2:
        eye(a, 15, 17, 8, WHITE, darker(AMBER, 0.5))
    else:
        a.rect((8, 15, 22, 19), fill=WHITE, radius=1)
    return a.final()


def eye(a, cx, cy, r, white, pupil):
    a.polygon([(cx - r, cy), (cx - r * 0.5, cy - r * 0.55), (cx + r * 0.5, cy - r * 0.55), (cx + r, cy),
               (cx + r * 0.5, cy + r * 0.55), (cx - r * 0.5, cy + r * 0.55)], white)
    a.ellipse((cx - r * 0.42, cy - r * 0.42, cx + r * 0.42, cy + r * 0.42), fill=pupil)
    a.ellipse((cx - r * 0.12, cy - r * 0.3, cx + r * 0.12, cy - r * 0.06), fill=WHITE)


LEVEL_TIERS = (
    (196, 124, 64),    # bronze
    (176, 182, 192),   # silver
    (222, 178, 54),    # gold
    (196, 40, 64),     # ruby
    (92, 190, 226),    # diamond
)


def limit_money_cell(level):
    """The entry-money level: a stack of chips, more and finer as it rises;
    level 0 (no limit) an empty outlined slot. Drawn at the cell's right
    half, so it stands beside the room's state badge."""
    a = Art(CELL_W, CELL_H)
    x0 = 28
    if level == 0:
        a.ellipse((x0 + 2, 21, x0 + 22, 29), outline=GREY, width=1)
        a.ellipse((x0 + 5, 22.5, x0 + 19, 27.5), outline=GREY_LIGHT, width=0.8)
        return a.final()
    tier = LEVEL_TIERS[(level - 1) // 3]
    count = (level - 1) % 3 + 1
    for i in range(count):
        y = 22 - 5 * i
        a.ellipse((x0 + 2, y + 1, x0 + 22, y + 9), fill=darker(tier, 0.45))
        a.rect((x0 + 2, y + 1 + 4, x0 + 22, y + 5 + 1), fill=darker(tier, 0.45))
        a.ellipse((x0 + 2, y, x0 + 22, y + 8), fill=darker(tier, 0.2))
        a.ellipse((x0 + 3, y + 0.6, x0 + 21, y + 7.2), fill=tier)
        a.ellipse((x0 + 7, y + 2, x0 + 17, y + 5.8), outline=rgba(WHITE, 190), width=0.8)
    if (level - 1) // 3 == len(LEVEL_TIERS) - 1:
        top = 22 - 5 * (count - 1)
        a.polygon([(x0 + 12, top - 6), (x0 + 13, top - 3), (x0 + 16, top - 2), (x0 + 13, top - 1),
                   (x0 + 12, top + 2), (x0 + 11, top - 1), (x0 + 8, top - 2), (x0 + 11, top - 3)], WHITE)
    return a.final()


def premium_host_cell():
    a = Art(CELL_W, CELL_H)
    crown(a, 1, 11, 17, 13)
    return a.final()


def last_room_cell():
    """A ribbon with a return arrow: the room the user was last in."""
    a = Art(CELL_W, CELL_H)
    a.polygon([(1, 10), (41, 10), (37, 17.5), (41, 25), (1, 25)], GOLD_DARK)
    a.polygon([(2, 11), (39, 11), (35.5, 17.5), (39, 24), (2, 24)], NAVY)
    a.gradient((2, 11, 34, 17), NAVY_LIGHT, NAVY)
    a.line([(12, 13.5), (24, 13.5)], GOLD_LIGHT, 1.8)
    a.arc((20, 13.5, 28, 21.5), 270, 450, GOLD_LIGHT, 1.8)
    a.line([(24, 21.5), (12, 21.5)], GOLD_LIGHT, 1.8)
    a.polygon([(12.5, 18.2), (7.5, 21.5), (12.5, 24.8)], GOLD_LIGHT)
    return a.final()


def bet_rule_cell(rule):
    a = Art(CELL_W, CELL_H)
    bet_rule_icon(a, 1, 7, 21, rule)
    return a.final()


JOIN_FACES = {
    "normal": (FELT_LIGHT, FELT_DARK, GOLD, WHITE),
    "hover": (lighter(FELT_LIGHT, 0.25), FELT, GOLD_LIGHT, WHITE),
    "pressed": (FELT_DARK, FELT, GOLD_DARK, GOLD_PALE),
    "disabled": (GREY_LIGHT, GREY, GREY, lighter(GREY, 0.55)),
}
WATCH_FACES = {
    "normal": (NAVY_LIGHT, NAVY_DEEP, GOLD, WHITE),
    "hover": (lighter(NAVY_LIGHT, 0.25), NAVY, GOLD_LIGHT, WHITE),
    "pressed": (NAVY_DEEP, NAVY, GOLD_DARK, GOLD_PALE),
    "disabled": (GREY_LIGHT, GREY, GREY, lighter(GREY, 0.55)),
}


def row_button(width, state, faces, glyph):
    top, bottom, edge, ink = faces[state]
    a = Art(CELL_W, CELL_H)
    sink = 1 if state == "pressed" else 0
    body = (2, 5 + sink, width - 2, 30 + sink)
    if state != "pressed":
        a.rect((2.5, 6.5, width - 1.5, 31.5), fill=(0, 0, 0, 45), radius=5)
    a.rect(body, fill=edge, radius=5)
    a.gradient((body[0] + 1, body[1] + 1, body[2] - 1, body[3] - 1), top, bottom, radius=4)
    if state in ("normal", "hover"):
        a.rect((body[0] + 3, body[1] + 2, body[2] - 3, body[1] + 9), fill=rgba(WHITE, 40), radius=3)
    glyph(a, (body[0] + body[2]) / 2, (body[1] + body[3]) / 2, ink)
    return a.final()


def join_glyph(a, cx, cy, ink):
    """Into the room: an arrow through a door."""
    a.rect((cx + 2, cy - 8, cx + 10, cy + 8), outline=ink, width=1.6)
    a.line([(cx - 11, cy), (cx + 4, cy)], ink, 2.2)
    a.polygon([(cx + 0.5, cy - 5), (cx + 6.5, cy), (cx + 0.5, cy + 5)], ink)


def watch_glyph(a, cx, cy, ink):
    eye(a, cx, cy, 9, ink, NAVY_DEEP if ink != lighter(GREY, 0.55) else GREY)


def room_list_strip():
    cells = [room_icon_cell(s) for s in range(4)]
    cells += [limit_money_cell(level) for level in range(15)]
    cells.append(premium_host_cell())
    cells.append(last_room_cell())
    cells += [bet_rule_cell(rule) for rule in range(4)]
    cells += [row_button(57, s, JOIN_FACES, join_glyph) for s in STATES]
    cells += [row_button(40, s, WATCH_FACES, watch_glyph) for s in STATES]
    assert len(cells) == 33
    return strip(cells)
