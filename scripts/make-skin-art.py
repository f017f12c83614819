#!/usr/bin/python3
"""Draws every image of the sample skin into resources/.

    scripts/make-skin-art.py [RESOURCE_FOLDER]    (default: resources/ of this repository)

Needs Python's imaging library PIL (Debian package python3-pil); the
drawing lies in the package skinart/ beside this script. The output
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

import os
import sys

sys.dont_write_bytecode = True  # leave no caches in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    import PIL.Image  # noqa: F401
except ImportError:
    sys.stderr.write("make-skin-art.py: this script needs Python's imaging library PIL\n"
                     "  (Debian: apt-get install python3-pil)\n")
    sys.exit(1)

from skinart.backgrounds import alert_back, lobby_back, makeroom_back, room_info_back  # noqa: E402
from skinart.buttons import STATES, change_nick_button, exit_button, gold_button, help_button  # noqa: E402
from skinart.canvas import (CREAM, FELT, GOLD_LIGHT, GOLD_PALE, IVORY, NAVY, NAVY_DEEP, ROW_MATTE,  # noqa: E402
                            save_bmp, save_ico, save_png, strip)
from skinart.pieces import (grip, information_frame, link_icon, menu_icons, option_cell,  # noqa: E402
                            room_list_strip, scroll_strip, tetrad_emblem, title_icon)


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
