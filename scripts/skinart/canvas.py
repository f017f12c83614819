"""Colours, the supersampled drawing surface, and the writers of BMP, PNG
and icon files."""

import os
import random
import struct

from PIL import Image, ImageDraw, ImageFilter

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
