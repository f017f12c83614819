#!/usr/bin/python3
"""Draws every image of the sample skin into resources/.

    scripts/make-skin-art.py [RESOURCE_FOLDER]    (default: resources/ of this repository)

Needs Python's imaging library PIL (Debian package python3-pil). The output
is the same, byte for byte, on every run: nothing depends on the time, and
the felt's grain comes from a fixed seed.

Kinds of file, as the skin's images.xml describes them:
- 24-bit BMP files; where a description names a mask colour, the pixels
  outside the picture are magenta (#FF00FF) with hard edges (anti-aliased
  edges are blended over the colour the image is drawn on, never over
  magenta, so no pink fringe shows);
- PNG files with real alpha for the images drawn by alpha blending;
- strips of equal cells side by side (button states: normal, hover,
  pressed, disabled; animation frames; image-list icons);
- one icon file with a 32x32 and a 16x16 image.
"""

import math
import os
import random
import struct
import sys

try:
    from PIL import Image, ImageDraw, ImageFilter
except ImportError:
    sys.stderr.write("make-skin-art.py: this script needs Python's imaging library PIL\n"
                     "  (Debian: apt-get install python3-pil)\n")
    sys.exit(1)

SS = 4  # supersampling factor of the anti-aliased drawings
MAGENTA = (255, 0, 255)

# The theme: dark green felt and navy framing light panels, with gold trim.
NAVY_DEEP = (11, 21, 42)
NAVY = (24, 44, 82)
NAVY_LIGHT = (52, 84, 140)
FELT_DARK = (9, 52, 33)
FELT = (19, 84, 52)
FELT_LIGHT = (40, 122, 78)
GOLD_DARK = (128, 92, 26)
GOLD = (200, 160, 66)
GOLD_LIGHT = (244, 218, 140)
GOLD_PALE = (250, 238, 196)
CREAM = (252, 249, 240)
IVORY = (242, 235, 216)
PARCHMENT = (230, 218, 188)
GREY = (150, 150, 150)
GREY_LIGHT = (214, 214, 214)
GREY_DARK = (96, 96, 96)
WHITE = (255, 255, 255)
RED = (176, 40, 40)
RED_DARK = (118, 22, 22)
AMBER = (214, 132, 28)
ROW_MATTE = (246, 244, 238)  # the room list's rows


# ---- colours ---------------------------------------------------------------

def mix(a, b, t):
    """The colour t of the way from a to b (alpha kept when both have it)."""
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def lighter(c, t):
    return mix(c, WHITE, t)


def darker(c, t):
    return mix(c, (0, 0, 0), t)


def rgba(c, a=255):
    return (c[0], c[1], c[2], a)


def grey_of(c):
    v = int(round(0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]))
    return (v, v, v)


# ---- drawing at any scale -------------------------------------------------

class Art:
    """An RGBA picture drawn at `scale` times its size; coordinates are given
    at 1x, boxes as (left, top, right, bottom) with right and bottom
    exclusive, as window rectangles are."""

    def __init__(self, w, h, scale=SS, background=(0, 0, 0, 0)):
        self.w, self.h, self.k = w, h, scale
        self.img = Image.new("RGBA", (w * scale, h * scale), background)
        self.d = ImageDraw.Draw(self.img)

    def _box(self, b):
        k = self.k
        return [round(b[0] * k), round(b[1] * k), round(b[2] * k) - 1, round(b[3] * k) - 1]

    def _pts(self, points):
        return [(round(x * self.k), round(y * self.k)) for x, y in points]

    @staticmethod
    def _colour(c):
        return rgba(c) if c is not None and len(c) == 3 else c

    def _draw(self, colours, paint):
        """Runs `paint` with a drawing object: straight onto the picture for
        opaque colours, else onto a clear layer composited over it (drawing
        replaces pixels, compositing blends them)."""
        if all(c is None or c[3] == 255 for c in colours):
            paint(self.d)
            return
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        paint(ImageDraw.Draw(layer))
        self.img.alpha_composite(layer)

    def rect(self, b, fill=None, outline=None, width=1, radius=0):
        fill, outline = self._colour(fill), self._colour(outline)
        box, r, wd = self._box(b), radius * self.k, max(1, round(width * self.k))
        self._draw((fill, outline), lambda d: d.rounded_rectangle(box, radius=r, fill=fill, outline=outline, width=wd))

    def ellipse(self, b, fill=None, outline=None, width=1):
        fill, outline = self._colour(fill), self._colour(outline)
        box, wd = self._box(b), max(1, round(width * self.k))
        self._draw((fill, outline), lambda d: d.ellipse(box, fill=fill, outline=outline, width=wd))

    def pie(self, b, start, end, fill):
        fill, box = self._colour(fill), self._box(b)
        self._draw((fill,), lambda d: d.pieslice(box, start, end, fill=fill))

    def arc(self, b, start, end, fill, width=1):
        fill, box, wd = self._colour(fill), self._box(b), max(1, round(width * self.k))
        self._draw((fill,), lambda d: d.arc(box, start, end, fill=fill, width=wd))

    def polygon(self, points, fill, outline=None):
        fill, outline, pts = self._colour(fill), self._colour(outline), self._pts(points)
        self._draw((fill, outline), lambda d: d.polygon(pts, fill=fill, outline=outline))

    def line(self, points, fill, width=1):
        fill, pts, wd = self._colour(fill), self._pts(points), max(1, round(width * self.k))
        self._draw((fill,), lambda d: d.line(pts, fill=fill, width=wd, joint="curve"))

    def gradient(self, b, top, bottom, radius=0, horizontal=False):
        """Fills the box with a linear gradient, clipped to its rounded shape."""
        box = self._box(b)
        w, h = box[2] - box[0] + 1, box[3] - box[1] + 1
        if w <= 0 or h <= 0:
            return
        ramp = Image.linear_gradient("L")
        if horizontal:
            ramp = ramp.rotate(90, expand=True).transpose(Image.Transpose.FLIP_LEFT_RIGHT)
        ramp = ramp.resize((w, h), Image.Resampling.BILINEAR)
        first = Image.new("RGBA", (w, h), rgba(top) if len(top) == 3 else top)
        last = Image.new("RGBA", (w, h), rgba(bottom) if len(bottom) == 3 else bottom)
        fill = Image.composite(last, first, ramp)
        shape = Image.new("L", (w, h), 0)
        ImageDraw.Draw(shape).rounded_rectangle([0, 0, w - 1, h - 1], radius=radius * self.k, fill=255)
        if first.getpixel((0, 0))[3] == 255 and last.getpixel((0, 0))[3] == 255:
            self.img.paste(fill, (box[0], box[1]), shape)
            return
        layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        layer.paste(fill, (0, 0), shape)
        self.img.alpha_composite(layer, (box[0], box[1]))

    def paste(self, picture, x, y):
        """Composites a 1x picture (RGBA) at (x, y)."""
        if self.k != 1:
            picture = picture.resize((picture.width * self.k, picture.height * self.k), Image.Resampling.NEAREST)
        self.img.alpha_composite(picture, (x * self.k, y * self.k))

    def final(self):
        """The picture at its size: the supersampled pixels averaged with
        their alpha taken into account."""
        if self.k == 1:
            return self.img.copy()
        small = self.img.convert("RGBa").resize((self.w, self.h), Image.Resampling.BOX)
        return small.convert("RGBA")


def strip(cells):
    """Cells of one size side by side."""
    w, h = cells[0].size
    out = Image.new("RGBA", (w * len(cells), h), (0, 0, 0, 0))
    for i, cell in enumerate(cells):
        out.paste(cell, (i * w, 0))
    return out


def felt(w, h, base, grain, seed):
    """A felt surface: `base` with a soft grain of +-`grain` levels."""
    rng = random.Random(seed)
    noise = Image.frombytes("L", (w, h), rng.randbytes(w * h))
    noise = noise.filter(ImageFilter.GaussianBlur(0.8))
    hi = Image.new("RGBA", (w, h), rgba(lighter(base, grain)))
    lo = Image.new("RGBA", (w, h), rgba(darker(base, grain)))
    return Image.composite(hi, lo, noise)


# ---- writing files ---------------------------------------------------------

def target(root, relative):
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def save_png(root, relative, picture):
    picture.save(target(root, relative), "PNG", optimize=False, compress_level=9)


def flatten(picture, matte):
    """RGB of `picture` drawn over a solid `matte` colour."""
    base = Image.new("RGBA", picture.size, rgba(matte))
    base.alpha_composite(picture)
    return base.convert("RGB")


def save_bmp(root, relative, picture, matte=None):
    """A 24-bit BMP. With `matte`, pixels under half covered become magenta
    and the others are drawn over the matte colour; without, the picture
    must be opaque."""
    if matte is None:
        rgb = picture.convert("RGB")
    else:
        rgb = flatten(picture, matte)
        key = picture.getchannel("A").point(lambda a: 255 if a < 128 else 0)
        rgb.paste(Image.new("RGB", picture.size, MAGENTA), (0, 0), key)
    rgb.save(target(root, relative), "BMP")


def save_ico(root, relative, pictures):
    """An icon file: one 32-bit image with its AND mask per picture."""
    entries, blobs = [], []
    offset = 6 + 16 * len(pictures)
    for picture in pictures:
        w, h = picture.size
        header = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        rows = []
        for y in range(h - 1, -1, -1):
            row = bytearray()
            for x in range(w):
                r, g, b, a = picture.getpixel((x, y))
                row += bytes((b, g, r, a))
            rows.append(bytes(row))
        mask_stride = ((w + 31) // 32) * 4
        mask_rows = []
        for y in range(h - 1, -1, -1):
            bits = bytearray(mask_stride)
            for x in range(w):
                if picture.getpixel((x, y))[3] < 128:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask_rows.append(bytes(bits))
        blob = header + b"".join(rows) + b"".join(mask_rows)
        entries.append(struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset))
        blobs.append(blob)
        offset += len(blob)
    with open(target(root, relative), "wb") as out:
        out.write(struct.pack("<HHH", 0, 1, len(pictures)))
        out.write(b"".join(entries))
        out.write(b"".join(blobs))


# ---- shapes shared by several images ---------------------------------------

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


def bevel_frame(a, b, outer, inner, radius=0):
    """A two-line frame: `outer` on the edge, `inner` one pixel inside."""
    a.rect(b, outline=outer, radius=radius)
    a.rect((b[0] + 1, b[1] + 1, b[2] - 1, b[3] - 1), outline=inner, radius=max(0, radius - 1))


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


# ---- window backgrounds ----------------------------------------------------

def title_bar(a, b):
    a.gradient(b, GOLD_PALE, mix(GOLD_LIGHT, GOLD, 0.35))
    a.rect((b[0], b[3] - 2, b[2], b[3] - 1), fill=GOLD_DARK)
    a.rect((b[0], b[3] - 1, b[2], b[3]), fill=GOLD_LIGHT)
    a.rect((b[0], b[1], b[2], b[1] + 1), fill=WHITE)


def suit_emblem(w, h, colour, seed_shift=0):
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


# ---- buttons ---------------------------------------------------------------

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


# ---- small pictures --------------------------------------------------------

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


# ---- all of it -------------------------------------------------------------

def alert_body_colour(picture, x, y0, y1):
    """The average colour of the alert's column x between rows y0 and y1."""
    colours = [picture.getpixel((x, y))[:3] for y in range(y0, y1)]
    return tuple(round(sum(c[i] for c in colours) / len(colours)) for i in range(3))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources")
    if len(argv) > 2 or not os.path.isdir(root):
        sys.stderr.write("usage: make-skin-art.py [RESOURCE_FOLDER]\n")
        return 2

    save_bmp(root, "back/lobby_back.bmp", lobby_back(), matte=NAVY_DEEP)
    save_bmp(root, "back/makeroom_back.bmp", makeroom_back(), matte=NAVY_DEEP)
    save_bmp(root, "back/roominfo_view_back.bmp", room_info_back(), matte=FELT)
    alert = alert_back()
    save_png(root, "alert/masters_alert.png", alert)
    save_bmp(root, "alert/icon_information.bmp", strip([information_frame(i) for i in range(4)]), matte=CREAM)
    save_bmp(root, "alert/ico_link.bmp", link_icon(alert_body_colour(alert, 64, 84, 100)))

    save_bmp(root, "buttons/btn_ok.bmp", strip([gold_button(72, 24, s) for s in STATES]), matte=IVORY)
    save_bmp(root, "buttons/btn_exit.bmp", strip([exit_button(s) for s in STATES]), matte=NAVY)
    save_bmp(root, "buttons/btn_profile_changenick.bmp", strip([change_nick_button(s) for s in STATES]),
             matte=CREAM)
    save_png(root, "buttons/btn_help.png", strip([help_button(s, False) for s in STATES]))
    save_png(root, "buttons/btn_help_3d.png", strip([help_button(s, True) for s in STATES]))

    save_bmp(root, "frame/title_icon.bmp", title_icon(), matte=GOLD_PALE)
    save_bmp(root, "frame/grip.bmp", grip(), matte=GOLD_LIGHT)
    save_bmp(root, "frame/scroll_v.bmp", scroll_strip(), matte=IVORY)
    save_bmp(root, "frame/menu_icons.bmp", menu_icons(), matte=(244, 244, 244))
    save_ico(root, "frame/tetrad.ico", [tetrad_emblem(32), tetrad_emblem(16)])

    save_bmp(root, "lobby/roomimglist_poker_800.bmp", room_list_strip(), matte=ROW_MATTE)
    save_bmp(root, "lobby/option_roominfo.bmp", strip([option_cell(i) for i in range(8)]), matte=CREAM)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
