"""Button strips: four faces side by side (normal, hover, pressed,
disabled), and the scroll bar's cells."""

from skinart.canvas import *  # noqa: F401,F403
from skinart.shapes import *  # noqa: F401,F403


def gold_button(w, h, state):
    """A light gold face for buttons with a caption drawn over them."""
    faces = {
        "normal": (GOLD_PALE, GOLD, GOLD_DARK),
        "hover": (WHITE, mix(GOLD_LIGHT, GOLD, 0.4), mix(GOLD_DARK, GOLD, 0.3)),
        "pressed": (mix(GOLD, GOLD_DARK, 0.2), GOLD_LIGHT, darker(GOLD_DARK, 0.2)),
        "disabled": (grey_of(GOLD_PALE), grey_of(GOLD_LIGHT), GREY),
    }
    top, bottom, edge = faces[state]
    a = Art(w, h)
    a.rect((0, 0, w, h), fill=edge, radius=5)
    a.gradient((1, 1, w - 1, h - 1), top, bottom, radius=4)
    if state != "pressed":
        a.line([(4, 1.5), (w - 4, 1.5)], rgba(WHITE, 200 if state != "disabled" else 120), 1)
    if state == "hover":
        a.rect((1, 1, w - 1, h - 1), outline=rgba(WHITE, 150), radius=4)
    return a.final()


def exit_button(state):
    faces = {
        "normal": (NAVY_LIGHT, NAVY, GOLD_LIGHT, GOLD),
        "hover": (lighter(RED, 0.2), RED, WHITE, GOLD_LIGHT),
        "pressed": (RED_DARK, RED, GOLD_PALE, GOLD_DARK),
        "disabled": (GREY_LIGHT, GREY, lighter(GREY, 0.5), GREY_DARK),
    }
    top, bottom, cross, edge = faces[state]
    a = Art(16, 16)
    a.rect((0, 0, 16, 16), fill=edge, radius=3.5)
    a.gradient((1, 1, 15, 15), top, bottom, radius=2.5)
    shift = 0.6 if state == "pressed" else 0
    a.line([(5 + shift, 5 + shift), (11 + shift, 11 + shift)], cross, 1.8)
    a.line([(11 + shift, 5 + shift), (5 + shift, 11 + shift)], cross, 1.8)
    return a.final()


def help_button(state, raised):
    """The round-ended help button with its question mark, in alpha."""
    w, h = 60, 28
    faces = {
        "normal": (NAVY_LIGHT, NAVY, GOLD_LIGHT, GOLD, 255),
        "hover": (lighter(NAVY_LIGHT, 0.2), NAVY_LIGHT, WHITE, GOLD_LIGHT, 255),
        "pressed": (NAVY_DEEP, NAVY, GOLD, GOLD_DARK, 255),
        "disabled": (GREY_LIGHT, GREY, WHITE, GREY, 150),
    }
    top, bottom, mark, edge, alpha = faces[state]
    a = Art(w, h)
    sink = 1 if state == "pressed" else 0
    if raised:
        for i in range(3):
            a.rect((2 + i * 0.5, 3 + i, w - 2 - i * 0.5, h - 1 + i * 0.3), fill=(0, 0, 0, 40 - 12 * i), radius=11)
        body = (2, 1 + sink, w - 2, h - 3 + sink)
    else:
        body = (2, 2, w - 2, h - 2)
    if not raised:
        top = bottom = mix(top, bottom, 0.5)
    a.rect(body, fill=rgba(edge, alpha), radius=11)
    a.gradient((body[0] + 1, body[1] + 1, body[2] - 1, body[3] - 1), rgba(top, alpha), rgba(bottom, alpha),
               radius=10)
    if raised and state != "pressed":
        a.rect((body[0] + 6, body[1] + 2, body[2] - 6, body[1] + 8), fill=rgba(WHITE, 45), radius=3)
    cy = (body[1] + body[3]) / 2 - 1.5
    question_mark(a, w / 2, cy, 6.5, rgba(mark, alpha), 2.2)
    return a.final()


def change_nick_button(state):
    """A small tab with a pencil: change the nickname."""
    w, h = 20, 16
    faces = {
        "normal": (GOLD_PALE, GOLD_LIGHT, GOLD_DARK, NAVY),
        "hover": (WHITE, GOLD_PALE, GOLD, NAVY_LIGHT),
        "pressed": (GOLD_LIGHT, GOLD, GOLD_DARK, NAVY_DEEP),
        "disabled": (GREY_LIGHT, GREY_LIGHT, GREY, GREY),
    }
    top, bottom, edge, ink = faces[state]
    a = Art(w, h)
    a.rect((0, 0, w, h), fill=edge, radius=3)
    a.gradient((1, 1, w - 1, h - 1), top, bottom, radius=2)
    s = 0.5 if state == "pressed" else 0
    a.polygon([(6 + s, 12 + s), (5 + s, 14 + s), (7 + s, 13 + s)], ink)
    a.line([(6.5 + s, 12.5 + s), (14 + s, 5 + s)], ink, 2.4)
    a.line([(13.2 + s, 5.8 + s), (14.8 + s, 4.2 + s)], RED if state != "disabled" else GREY_DARK, 2.4)
    return a.final()


STATES = ("normal", "hover", "pressed", "disabled")
