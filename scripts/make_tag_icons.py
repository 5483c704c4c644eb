#!/usr/bin/env python3
"""Writes the pictures of the tag tool bar buttons into data/icons/.

Every picture is a 24x24 rounded square in the colour of its tool bar. A button that
writes into the document directly is filled, with a white label; a button that opens a
window is white with a coloured frame and label, and three dots under the label.
Run it again after changing the list below; it rewrites every file it names.
"""

from pathlib import Path
from xml.sax.saxutils import escape

OUT = Path(__file__).resolve().parent.parent / "data" / "icons"

COLOURS = {
    "page": "#2f6db5",
    "font": "#b5452f",
    "standard": "#2f8f55",
    "align": "#7352b0",
    "lists": "#b5762f",
    "forms": "#1f8a8a",
    "frames": "#55606e",
    "script": "#9c3a83",
}

FONT = "DejaVu Sans, Arial, Helvetica, sans-serif"
MONO = "DejaVu Sans Mono, Courier New, monospace"

# file stem: (style, label or drawing, extra text attributes)
#   style "tag": filled; "dialog": framed, opens a window
#   a label starting with "@" names a drawing instead of text
ICONS = {
    "page-body": ("dialog", "BDY", ""),
    "page-sound": ("dialog", "@note", ""),
    "page-head": ("tag", "HD", ""),
    "page-head-frames": ("tag", "HDF", ""),
    "page-head-options": ("dialog", "HD", ""),
    "page-redirect": ("dialog", "REF", ""),
    "page-transition": ("dialog", "FX", ""),
    "font-bold": ("tag", "B", ""),
    "font-italic": ("tag", "I", 'font-style="italic"'),
    "font-underline": ("tag", "@underline", ""),
    "font-dialog": ("dialog", "Aa", ""),
    "font-pre": ("tag", "PRE", ""),
    "font-strong": ("tag", "STR", ""),
    "font-typewriter": ("tag", "TT", "mono"),
    "font-small": ("tag", "A-", ""),
    "font-big": ("tag", "A+", ""),
    "font-marquee": ("tag", "MQ", ""),
    "font-marquee-dialog": ("dialog", "MQ", ""),
    "font-heading": ("tag", "H", ""),
    "standard-link": ("dialog", "LNK", ""),
    "standard-image": ("dialog", "IMG", ""),
    "standard-mail": ("dialog", "@", ""),
    "standard-line": ("dialog", "HR", ""),
    "standard-comment": ("tag", "<!", ""),
    "standard-text-file": ("dialog", "TXT", ""),
    "standard-colour-code": ("dialog", "#", ""),
    "standard-eyedropper": ("dialog", "PIX", ""),
    "standard-image-map": ("dialog", "MAP", ""),
    "align-center": ("tag", "@align-center", ""),
    "align-right": ("tag", "@align-right", ""),
    "align-left": ("tag", "@align-left", ""),
    "align-break": ("tag", "BR", ""),
    "align-paragraph": ("tag", "P", ""),
    "align-nbsp": ("tag", "NB", ""),
    "lists-table-tags": ("tag", "TD", ""),
    "lists-table-dialog": ("dialog", "TBL", ""),
    "lists-table-style": ("dialog", "TS", ""),
    "lists-cell-dialog": ("dialog", "TD", ""),
    "lists-bullets": ("tag", "UL", ""),
    "lists-list-dialog": ("dialog", "OL", ""),
    "forms-buttons": ("dialog", "BTN", ""),
    "forms-text-area": ("dialog", "TXA", ""),
    "forms-text-line": ("tag", "IN", ""),
    "forms-password": ("tag", "***", ""),
    "forms-file": ("tag", "FIL", ""),
    "forms-listbox": ("tag", "SEL", ""),
    "forms-combo": ("tag", "CMB", ""),
    "frames-top": ("tag", "@frames-top", ""),
    "frames-top-bottom": ("tag", "@frames-top-bottom", ""),
    "frames-left": ("tag", "@frames-left", ""),
    "frames-rows": ("tag", "@frames-rows", ""),
    "frames-columns": ("tag", "@frames-columns", ""),
    "frames-top-left": ("tag", "@frames-top-left", ""),
    "frames-vertical-dialog": ("dialog", "@frames-columns", ""),
    "frames-horizontal-dialog": ("dialog", "@frames-rows", ""),
    "frames-inline": ("dialog", "IFR", ""),
    "script-hover-style": ("tag", "HOV", ""),
    "script-underline-style": ("tag", "DEC", ""),
    "script-link-style-dialog": ("dialog", "LNK", ""),
    "script-scrollbar-dialog": ("dialog", "SCR", ""),
    "script-date": ("tag", "JS", ""),
    "script-vb-date": ("tag", "VB", ""),
    "script-text-change": ("dialog", "TXC", ""),
    "script-image-change": ("dialog", "IMC", ""),
    "script-css-link": ("dialog", "CSS", ""),
    "script-css-classes": ("tag", "CLS", ""),
}

FONT_SIZE = {1: 14, 2: 11, 3: 8, 4: 6.5}

# Divider lines of the frame layouts on a panel from (4,4) to (20,20).
FRAME_LINES = {
    "frames-top": [(4, 8.5, 20, 8.5)],
    "frames-top-bottom": [(4, 8.5, 20, 8.5), (4, 15.5, 20, 15.5)],
    "frames-left": [(9, 4, 9, 20)],
    "frames-rows": [(4, 12, 20, 12)],
    "frames-columns": [(12, 4, 12, 20)],
    "frames-top-left": [(4, 8.5, 20, 8.5), (9, 8.5, 9, 20)],
}

# Text lines of the alignment pictures: (length, ...) placed left, right or centred.
ALIGN_LENGTHS = [14, 10, 14, 8]


def text(label, colour, dialog, extra, centre=None):
    size = FONT_SIZE[min(len(label), 4)]
    if centre is None:
        centre = 10.5 if dialog else 12
    family = MONO if extra == "mono" else FONT
    attrs = "" if extra in ("", "mono") else " " + extra
    return (
        f'<text x="12" y="{centre + size * 0.36:.2f}" font-family="{family}" '
        f'font-size="{size}" font-weight="bold" text-anchor="middle" '
        f'fill="{colour}"{attrs}>{escape(label)}</text>'
    )


def drawing(name, colour, dialog):
    if name.startswith("frames-"):
        panel_fill = "none" if dialog else "#ffffff"
        height = 13 if dialog else 16
        scale = height / 16
        parts = [
            f'<rect x="4" y="4" width="16" height="{height}" rx="1" fill="{panel_fill}" '
            f'stroke="{colour if dialog else "#ffffff"}" stroke-width="1"/>'
        ]
        for x1, y1, x2, y2 in FRAME_LINES[name]:
            y1 = 4 + (y1 - 4) * scale
            y2 = 4 + (y2 - 4) * scale
            line_colour = colour if dialog else COLOURS["frames"]
            parts.append(
                f'<line x1="{x1}" y1="{y1:.2f}" x2="{x2}" y2="{y2:.2f}" '
                f'stroke="{line_colour}" stroke-width="1.5"/>'
            )
        return "".join(parts)
    if name.startswith("align-"):
        side = name.split("-")[1]
        parts = []
        for i, length in enumerate(ALIGN_LENGTHS):
            y = 6.5 + i * 3.7
            if side == "left":
                x1 = 5
            elif side == "right":
                x1 = 19 - length
            else:
                x1 = 12 - length / 2
            parts.append(
                f'<line x1="{x1}" y1="{y:.2f}" x2="{x1 + length}" y2="{y:.2f}" '
                f'stroke="{colour}" stroke-width="1.8" stroke-linecap="round"/>'
            )
        return "".join(parts)
    if name == "underline":
        return text("U", colour, False, "", centre=10.5) + (
            f'<line x1="7" y1="18.5" x2="17" y2="18.5" stroke="{colour}" stroke-width="1.6"/>'
        )
    if name == "note":
        return (
            f'<ellipse cx="9.5" cy="14" rx="3" ry="2.2" fill="{colour}"/>'
            f'<path d="M12.3 14V5.5l4.5 1.5v2.6l-4.5-1.5" fill="none" stroke="{colour}" '
            f'stroke-width="1.5" stroke-linejoin="round"/>'
        )
    raise ValueError(name)


def svg(stem, style, label, extra):
    colour = COLOURS[stem.split("-")[0]]
    dialog = style == "dialog"
    if dialog:
        frame = (
            f'<rect x="1.5" y="1.5" width="21" height="21" rx="4" fill="#ffffff" '
            f'stroke="{colour}" stroke-width="1.5"/>'
        )
        dots = "".join(
            f'<circle cx="{x}" cy="19" r="1" fill="{colour}"/>' for x in (9, 12, 15)
        )
        ink = colour
    else:
        frame = f'<rect x="1.5" y="1.5" width="21" height="21" rx="4" fill="{colour}"/>'
        dots = ""
        ink = "#ffffff"
    if label.startswith("@") and len(label) > 1:
        body = drawing(label[1:], ink, dialog)
    else:
        body = text(label, ink, dialog, extra)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24">'
        f"{frame}{body}{dots}</svg>\n"
    )


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for stem, (style, label, extra) in ICONS.items():
        (OUT / f"{stem}.svg").write_text(svg(stem, style, label, extra), encoding="utf-8")
    print(f"{len(ICONS)} pictures written to {OUT}")


if __name__ == "__main__":
    main()
