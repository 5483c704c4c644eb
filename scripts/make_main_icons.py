#!/usr/bin/env python3
"""Writes the pictures of the main tool bar buttons into data/icons/.

Every picture is a small line drawing on a 24x24 grid: dark blue outlines of one width,
light fills where a shape needs a body, and one accent colour for the part that tells
the buttons of a group apart (the arrow of "find next", the shutter of the floppy...).
Only basic shapes are used, so the pictures render the same in any SVG viewer.
Run it again after changing a drawing; it rewrites every file it names.
"""

import math
from pathlib import Path

OUT = Path(__file__).resolve().parent.parent / "data" / "icons"

INK = "#1E3A8A"  # outlines
ACCENT = "#0B7A9E"  # the distinguishing detail
WARM = "#D9480F"  # destructive action
PAPER = "#FFFFFF"
TINT = "#DCE7F7"  # light body of a shape drawn in INK
ACCENT_TINT = "#CCEBF3"  # light body of a shape drawn in ACCENT

STROKE = 1.75
THIN = 1.5
HANDLE = 2.5  # the magnifier's handle


def path(d, stroke=INK, fill="none", width=STROKE, extra=""):
    return (
        f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" '
        f'stroke-linecap="round" stroke-linejoin="round"{extra}/>'
    )


def line(x1, y1, x2, y2, stroke=INK, width=STROKE):
    return path(f"M{x1} {y1}L{x2} {y2}", stroke=stroke, width=width)


def circle(cx, cy, r, stroke=INK, fill="none", width=STROKE):
    return (
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" '
        f'stroke-width="{width}"/>'
    )


def dot(cx, cy, r, fill=INK):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'


def rect(x, y, w, h, rx=1.5, stroke=INK, fill="none", width=STROKE):
    return (
        f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
        f'stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"/>'
    )


def fmt(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def arrow(x1, y1, x2, y2, stroke=ACCENT, head=3.0, width=STROKE):
    """A straight arrow from (x1,y1) to (x2,y2) with an open head at the end."""
    length = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    bx, by = x2 - ux * head, y2 - uy * head
    px, py = -uy * head, ux * head
    return path(
        f"M{fmt(x1)} {fmt(y1)}L{fmt(x2)} {fmt(y2)}"
        f"M{fmt(bx + px)} {fmt(by + py)}L{fmt(x2)} {fmt(y2)}L{fmt(bx - px)} {fmt(by - py)}",
        stroke=stroke,
        width=width,
    )


def page(x, y, w, h, fold=4.5, fill=PAPER, stroke=INK, width=STROKE):
    """A sheet with its top right corner folded down."""
    body = (
        f"M{x + 1} {y}H{x + w - fold}L{x + w} {y + fold}V{y + h - 1}"
        f"a1 1 0 0 1-1 1H{x + 1}a1 1 0 0 1-1-1V{y + 1}a1 1 0 0 1 1-1Z"
    )
    corner = f"M{x + w - fold} {y}V{y + fold}H{x + w}"
    return path(body, stroke=stroke, fill=fill, width=width) + path(
        corner, stroke=stroke, fill=TINT, width=width
    )


def floppy(x, y, s):
    """A floppy disk of size s with its top left corner at (x,y)."""
    k = s / 18
    c = 4 * k  # the cut corner
    body = (
        f"M{fmt(x + 1.5 * k)} {fmt(y)}H{fmt(x + s - c)}L{fmt(x + s)} {fmt(y + c)}"
        f"V{fmt(y + s - 1.5 * k)}a{fmt(1.5 * k)} {fmt(1.5 * k)} 0 0 1-{fmt(1.5 * k)} "
        f"{fmt(1.5 * k)}H{fmt(x + 1.5 * k)}a{fmt(1.5 * k)} {fmt(1.5 * k)} 0 0 1-"
        f"{fmt(1.5 * k)}-{fmt(1.5 * k)}V{fmt(y + 1.5 * k)}a{fmt(1.5 * k)} {fmt(1.5 * k)} "
        f"0 0 1 {fmt(1.5 * k)}-{fmt(1.5 * k)}Z"
    )
    shutter = (
        f"M{fmt(x + 4.5 * k)} {fmt(y)}V{fmt(y + 5 * k)}H{fmt(x + 12.5 * k)}V{fmt(y)}"
    )
    label = rect(
        fmt(x + 4 * k), fmt(y + 10 * k), fmt(10 * k), fmt(8 * k), rx=0.5, fill=PAPER
    )
    return (
        path(body, fill=TINT)
        + path(shutter, stroke=INK, fill=ACCENT_TINT)
        + line(fmt(x + 10.5 * k), fmt(y + 1.6 * k), fmt(x + 10.5 * k), fmt(y + 3.4 * k),
               stroke=ACCENT, width=THIN)
        + label
    )


def magnifier(cx, cy, r, reach, fill=ACCENT_TINT):
    """A magnifying glass; the handle runs from the rim towards the lower right."""
    d = r / math.sqrt(2)
    sx, sy = cx + d + 0.6, cy + d + 0.6
    return circle(cx, cy, r, fill=fill) + path(
        f"M{fmt(sx)} {fmt(sy)}L{fmt(sx + reach)} {fmt(sy + reach)}", width=HANDLE
    )


def globe(cx, cy, r, stroke=INK, width=STROKE, fill=ACCENT_TINT):
    meridian = r * 0.45
    return (
        circle(cx, cy, r, stroke=stroke, fill=fill, width=width)
        + f'<ellipse cx="{cx}" cy="{cy}" rx="{fmt(meridian)}" ry="{r}" fill="none" '
        f'stroke="{stroke}" stroke-width="{THIN}"/>'
        + line(fmt(cx - r), cy, fmt(cx + r), cy, stroke=stroke, width=THIN)
    )


def browser_window(inner):
    return (
        rect(2.5, 3.5, 19, 17, rx=2, fill=PAPER)
        + line(2.5, 8, 21.5, 8)
        + dot(5.2, 5.8, 0.8)
        + dot(7.7, 5.8, 0.8)
        + inner
    )


def gear(cx, cy, outer, inner, hole, teeth=8):
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for da, rad in ((-0.3, inner), (-0.17, outer), (0.17, outer), (0.3, inner)):
            points.append((cx + rad * math.cos(a + da * step * 1.3),
                           cy + rad * math.sin(a + da * step * 1.3)))
    d = "M" + "L".join(f"{fmt(px)} {fmt(py)}" for px, py in points) + "Z"
    return path(d, stroke=ACCENT, fill=ACCENT_TINT, width=THIN) + circle(
        cx, cy, hole, stroke=ACCENT, fill=PAPER, width=THIN
    )


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rad = outer if i % 2 == 0 else inner
        points.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return "M" + "L".join(f"{fmt(px)} {fmt(py)}" for px, py in points) + "Z"


def curved_arrow(mirror):
    """The undo arrow: a hook bending back to the left; mirrored for redo."""
    d = "M9 4.5L4.5 9L9 13.5M4.5 9H14a5 5 0 0 1 0 10H11"
    extra = ' transform="matrix(-1 0 0 1 24 0)"' if mirror else ""
    return path(d, width=2, extra=extra)


def icon_open():
    back = "M3 18.5V6a1 1 0 0 1 1-1h4.6l2 2H18a1 1 0 0 1 1 1v2.5"
    front = (
        "M3 18.5L5.6 11.2a1 1 0 0 1 .94-.7H21a.8.8 0 0 1 .75 1.07"
        "L19.3 18.5a1 1 0 0 1-.94.7H4a1 1 0 0 1-1-.7Z"
    )
    return path(back, fill=TINT) + path(front, fill=ACCENT_TINT)


def icon_new():
    return page(5, 2.5, 14, 19, fold=5)


def icon_save():
    return floppy(3, 3, 18)


def icon_saveas():
    pencil = (
        '<g transform="translate(18 15.5) rotate(45)">'
        + path("M-1.9 -6.5H1.9V3.2L0 6.3L-1.9 3.2Z", stroke=ACCENT, fill=PAPER, width=THIN)
        + line(-1.9, -4.2, 1.9, -4.2, stroke=ACCENT, width=THIN)
        + "</g>"
    )
    return floppy(2, 2, 15) + pencil


def icon_ftpopen():
    server = ""
    for y in (3, 9.5):
        server += rect(2.5, y, 12.5, 5.5, rx=1.2, fill=TINT)
        server += dot(5.5, y + 2.75, 0.9, fill=ACCENT)
        server += line(8.5, y + 2.75, 12, y + 2.75, width=THIN)
    server += line(8.75, 15, 8.75, 18) + line(4, 20.5, 13.5, 20.5)
    return server + arrow(19, 4, 19, 20.5, head=3.2, width=2)


def icon_custom():
    return path(star(12, 12.6, 9.6, 4.2), fill=ACCENT_TINT, width=STROKE)


def icon_templates():
    return (
        rect(7.5, 2.5, 13, 15, rx=1.2, fill=TINT)
        + rect(5, 5, 13, 15, rx=1.2, fill=TINT)
        + rect(2.5, 7.5, 13, 14, rx=1.2, fill=PAPER)
        + rect(5, 10, 8, 3, rx=0.5, stroke=ACCENT, fill=ACCENT_TINT, width=THIN)
        + line(5, 16, 13, 16, width=THIN)
        + line(5, 18.8, 10.5, 18.8, width=THIN)
    )


def icon_copy():
    return (
        rect(3, 2.5, 12, 14, rx=1.5, fill=TINT)
        + rect(9, 7.5, 12, 14, rx=1.5, fill=PAPER)
        + line(12, 12, 18, 12, stroke=ACCENT, width=THIN)
        + line(12, 15, 18, 15, stroke=ACCENT, width=THIN)
        + line(12, 18, 16, 18, stroke=ACCENT, width=THIN)
    )


def icon_cut():
    return (
        line(8.6, 14.4, 17.5, 2.8)
        + line(15.4, 14.4, 6.5, 2.8)
        + circle(6.8, 17.5, 3.3, stroke=ACCENT, fill=ACCENT_TINT, width=2)
        + circle(17.2, 17.5, 3.3, stroke=ACCENT, fill=ACCENT_TINT, width=2)
        + dot(12, 9.2, 1.1)
    )


def icon_paste():
    return (
        rect(4, 4, 16, 18, rx=2, fill=TINT)
        + rect(8.5, 2.5, 7, 3.5, rx=1, stroke=ACCENT, fill=ACCENT_TINT, width=THIN)
        + rect(7.5, 8.5, 9, 10.5, rx=0.8, fill=PAPER, width=THIN)
        + line(9.8, 12, 14.2, 12, stroke=ACCENT, width=THIN)
        + line(9.8, 15, 13, 15, stroke=ACCENT, width=THIN)
    )


def icon_delete():
    return line(6, 6, 18, 18, stroke=WARM, width=3) + line(18, 6, 6, 18, stroke=WARM, width=3)


def icon_undo():
    return curved_arrow(False)


def icon_redo():
    return curved_arrow(True)


def icon_find():
    return magnifier(10, 10, 6.5, 6.2)


def icon_findnext():
    return magnifier(7.5, 7.5, 5, 3.6) + arrow(19, 3.5, 19, 20.5, head=3, width=2)


def icon_findprev():
    return magnifier(7.5, 7.5, 5, 3.6) + arrow(19, 20.5, 19, 3.5, head=3, width=2)


def icon_replace():
    swap = arrow(9.5, 17, 21, 17, head=2.6) + arrow(21, 21, 9.5, 21, head=2.6)
    return magnifier(7.5, 7.5, 5, 2) + swap


def icon_gotoline():
    hash_sign = (
        line(5.5, 2.5, 4.5, 11.5, width=THIN)
        + line(9.5, 2.5, 8.5, 11.5, width=THIN)
        + line(3, 5.3, 11, 5.3, width=THIN)
        + line(2.6, 8.7, 10.6, 8.7, width=THIN)
    )
    lines = (
        line(14.5, 4, 21, 4)
        + line(14.5, 8.5, 21, 8.5)
        + line(14.5, 13, 21, 13)
        + rect(13, 16, 8.5, 4.5, rx=1, stroke=ACCENT, fill=ACCENT_TINT, width=THIN)
    )
    pointer = path("M5.5 14V16.2a2 2 0 0 0 2 2H11", stroke=ACCENT) + path(
        "M9 16L11.3 18.2L9 20.4", stroke=ACCENT
    )
    return hash_sign + lines + pointer


def icon_browser():
    return browser_window(globe(12, 14.3, 4.4))


def icon_activepreview():
    return browser_window(gear(12, 14.3, 5, 3.4, 1.4, teeth=6))


ICONS = {
    "open": icon_open,
    "new": icon_new,
    "save": icon_save,
    "saveas": icon_saveas,
    "ftpopen": icon_ftpopen,
    "custom": icon_custom,
    "templates": icon_templates,
    "copy": icon_copy,
    "cut": icon_cut,
    "paste": icon_paste,
    "delete": icon_delete,
    "undo": icon_undo,
    "redo": icon_redo,
    "find": icon_find,
    "findnext": icon_findnext,
    "findprev": icon_findprev,
    "replace": icon_replace,
    "gotoline": icon_gotoline,
    "browser": icon_browser,
    "activepreview": icon_activepreview,
}


def svg(body):
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
        f"{body}</svg>\n"
    )


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in ICONS.items():
        (OUT / f"{name}.svg").write_text(svg(draw()), encoding="utf-8")


if __name__ == "__main__":
    main()
