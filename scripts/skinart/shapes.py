"""Shapes several images share: the card suits, ornaments, panels and
rounded window edges."""

from PIL import Image, ImageDraw

from skinart.canvas import *  # noqa: F401,F403 (colours and the surface)


def spade(a, cx, cy, s, fill):
    """A spade of height about 2s centred at (cx, cy)."""
    a.ellipse((cx - s, cy - 0.15 * s, cx + 0.05 * s, cy + 0.85 * s), fill)
    a.ellipse((cx - 0.05 * s, cy - 0.15 * s, cx + s, cy + 0.85 * s), fill)
    a.polygon([(cx, cy - s), (cx - 0.98 * s, cy + 0.35 * s), (cx + 0.98 * s, cy + 0.35 * s)], fill)
    a.polygon([(cx, cy + 0.3 * s), (cx - 0.45 * s, cy + s), (cx + 0.45 * s, cy + s)], fill)


def heart(a, cx, cy, s, fill):
    a.ellipse((cx - s, cy - 0.85 * s, cx + 0.05 * s, cy + 0.2 * s), fill)
    a.ellipse((cx - 0.05 * s, cy - 0.85 * s, cx + s, cy + 0.2 * s), fill)
    a.polygon([(cx - 0.97 * s, cy - 0.2 * s), (cx + 0.97 * s, cy - 0.2 * s), (cx, cy + s)], fill)


def diamond(a, cx, cy, s, fill):
    a.polygon([(cx, cy - s), (cx + 0.72 * s, cy), (cx, cy + s), (cx - 0.72 * s, cy)], fill)


def club(a, cx, cy, s, fill):
    r = 0.45 * s
    a.ellipse((cx - r, cy - s, cx + r, cy - s + 2 * r), fill)
    a.ellipse((cx - s, cy - 0.25 * s, cx - s + 2 * r, cy - 0.25 * s + 2 * r), fill)
    a.ellipse((cx + s - 2 * r, cy - 0.25 * s, cx + s, cy - 0.25 * s + 2 * r), fill)
    a.polygon([(cx, cy - 0.2 * s), (cx - 0.4 * s, cy + s), (cx + 0.4 * s, cy + s)], fill)


SUITS = (spade, heart, diamond, club)


def gold_diamond(a, cx, cy, s):
    diamond(a, cx, cy, s, GOLD_DARK)
    diamond(a, cx, cy - 0.1, s * 0.7, GOLD_LIGHT)


def question_mark(a, cx, cy, s, fill, width):
    """A question mark of height about 2s (a symbol, drawn as strokes)."""
    a.arc((cx - 0.6 * s, cy - s, cx + 0.6 * s, cy + 0.1 * s), 180, 400, fill, width)
    a.line([(cx + 0.42 * s, cy - 0.15 * s), (cx, cy + 0.1 * s), (cx, cy + 0.38 * s)], fill, width)
    d = width * 0.75
    a.ellipse((cx - d, cy + 0.75 * s - d, cx + d, cy + 0.75 * s + d), fill)


def panel(a, b, top, bottom, radius=0, trim=GOLD, shade=GOLD_DARK):
    """A framed panel: gradient inside, gold trim, a darker line outside."""
    a.rect(b, fill=shade, radius=radius)
    a.rect((b[0] + 1, b[1] + 1, b[2] - 1, b[3] - 1), fill=trim, radius=max(0, radius - 1))
    a.gradient((b[0] + 2, b[1] + 2, b[2] - 2, b[3] - 2), top, bottom, radius=max(0, radius - 2))


def rounded_key(picture, radius):
    """Clears the picture's corners outside a rounded rectangle (hard edge,
    so the window region and the mask agree pixel for pixel)."""
    w, h = picture.size
    shape = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shape).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius, fill=255)
    clear = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    return Image.composite(picture, clear, shape)


def rounded_border(picture, radius, colours):
    """Draws nested one-pixel rounded outlines from the edge inwards."""
    d = ImageDraw.Draw(picture)
    w, h = picture.size
    for i, colour in enumerate(colours):
        d.rounded_rectangle([i, i, w - 1 - i, h - 1 - i], radius=max(0, radius - i), outline=rgba(colour))
