#!/usr/bin/env python3
"""Writes the project's drawings (resources/artwork/*.svg).

All pictures share one flat style: a small palette, rounded corners, and
badges drawn as a filled circle with a white rim in the lower right corner.
The lettering of the logos comes from wordmark.path, the outline of the
product name made by tools/textpath (DejaVu Sans Bold, 22 px, baseline 0),
so rendering never depends on installed fonts.

Run from anywhere: python3 resources/tools/make_artwork.py
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "artwork")

BLUE = "#2f6fa7"
BLUE_D = "#1f4e7a"
BLUE_L = "#d6e4f2"
STEEL = "#6f8aa5"
STEEL_D = "#3d556e"
STEEL_L = "#dbe3eb"
GREEN = "#34a853"
GREEN_D = "#23803c"
RED = "#d64541"
ORANGE = "#f0a020"
GOLD = "#e6a817"
GOLD_D = "#9a6b00"
YELLOW = "#f6c453"
YELLOW_D = "#dc9d2a"
TEAL = "#1e8c7e"
TEAL_D = "#12665b"
TEAL_L = "#d3eeea"
GRAY = "#9aa5b1"
GRAY_D = "#67727e"
GRAY_L = "#e4e8ec"
PAPER = "#fbfcfd"
PAPER_LINE = "#8a97a5"
WHITE = "#ffffff"

with open(os.path.join(OUT, "wordmark.path")) as f:
    WORDMARK = f.read().strip()
WORDMARK_WIDTH = 153.88  # advance at 22 px
WORDMARK_CAP = 16.03     # cap height at 22 px


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def g(transform, body):
    return f'<g transform="{transform}">{body}</g>'


# ---- motifs (32 x 32 unless said) ----------------------------------------

def vault(body=BLUE_D, front=BLUE, dial=BLUE_L, ink=None):
    """The safe, on a 64 x 64 grid."""
    ink = ink or body
    spokes = "".join(
        f'<line x1="{30 + 9 * math.cos(a):.2f}" y1="{29 + 9 * math.sin(a):.2f}" '
        f'x2="{30 - 9 * math.cos(a):.2f}" y2="{29 - 9 * math.sin(a):.2f}"/>'
        for a in (math.radians(d) for d in (20, 80, 140)))
    return (
        f'<rect x="13" y="53" width="9" height="6" rx="1.5" fill="{ink}"/>'
        f'<rect x="42" y="53" width="9" height="6" rx="1.5" fill="{ink}"/>'
        f'<rect x="5" y="5" width="54" height="50" rx="7" fill="{body}"/>'
        f'<rect x="10" y="10" width="44" height="40" rx="4" fill="{front}"/>'
        f'<rect x="6" y="17" width="6" height="7" rx="1.5" fill="{dial}"/>'
        f'<rect x="6" y="36" width="6" height="7" rx="1.5" fill="{dial}"/>'
        f'<circle cx="30" cy="29" r="13" fill="{dial}"/>'
        f'<g stroke="{ink}" stroke-width="3.2" stroke-linecap="round">{spokes}</g>'
        f'<circle cx="30" cy="29" r="4.5" fill="{ink}"/>'
        f'<rect x="46" y="22" width="4" height="14" rx="2" fill="{dial}"/>')


def badge(color, glyph, cx=23, cy=23, r=8):
    """A round badge with a white rim; glyph is drawn on a unit grid centred at 0."""
    s = r / 8.0
    return (f'<circle cx="{cx}" cy="{cy}" r="{r + 1.5}" fill="{WHITE}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/>'
            + g(f"translate({cx} {cy}) scale({s})", glyph))


PLUS = f'<path d="M-4.5 0H4.5M0 -4.5V4.5" stroke="{WHITE}" stroke-width="2.6" stroke-linecap="round"/>'
CROSS = f'<path d="M-3.6 -3.6L3.6 3.6M3.6 -3.6L-3.6 3.6" stroke="{WHITE}" stroke-width="2.6" stroke-linecap="round"/>'
BANG = (f'<path d="M0 -4.8V1" stroke="{WHITE}" stroke-width="2.8" stroke-linecap="round"/>'
        f'<circle cx="0" cy="4.3" r="1.6" fill="{WHITE}"/>')
ARROW = (f'<path d="M-4.5 0H3.5M0.5 -3.5L4 0L0.5 3.5" fill="none" stroke="{WHITE}" '
         f'stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>')


def circle_glyph(color, glyph, rim=False):
    """A full-size round sign (32 grid)."""
    rim_part = f'<circle cx="16" cy="16" r="15" fill="{WHITE}"/>' if rim else ""
    return rim_part + f'<circle cx="16" cy="16" r="13.5" fill="{color}"/>' + glyph


def folder(open_=False, back=YELLOW_D, front=YELLOW):
    tab = (f'<path d="M3 8a2 2 0 0 1 2-2h7.5l3 3H27a2 2 0 0 1 2 2v15a2 2 0 0 1-2 2H5'
           f'a2 2 0 0 1-2-2z" fill="{back}"/>')
    if open_:
        return tab + (f'<rect x="6" y="10.5" width="20" height="14" fill="{PAPER}"/>'
                      f'<path d="M6.5 13.5H30.5a1 1 0 0 1 1 1.3L28 26.6a2 2 0 0 1-1.9 1.4H4.2'
                      f'a1 1 0 0 1-1-1.3L4.6 15a2 2 0 0 1 1.9-1.5z" fill="{front}"/>')
    return tab + f'<rect x="3" y="12" width="26" height="16" rx="2" fill="{front}"/>'


def page(x=7, y=3, w=18, h=26, lines=True):
    fold = 6
    body = (f'<path d="M{x} {y + 1.5}a1.5 1.5 0 0 1 1.5-1.5H{x + w - fold}L{x + w} {y + fold}'
            f'V{y + h - 1.5}a1.5 1.5 0 0 1-1.5 1.5H{x + 1.5}a1.5 1.5 0 0 1-1.5-1.5z" '
            f'fill="{PAPER}" stroke="{PAPER_LINE}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<path d="M{x + w - fold} {y}V{y + fold}H{x + w}" fill="{GRAY_L}" '
            f'stroke="{PAPER_LINE}" stroke-width="1.5" stroke-linejoin="round"/>')
    if lines:
        rows = [y + fold + 4 + 4 * i for i in range(int((h - fold - 6) / 4))]
        body += "".join(f'<line x1="{x + 3.5}" y1="{r}" x2="{x + w - 3.5}" y2="{r}" '
                        f'stroke="{STEEL_L}" stroke-width="1.6" stroke-linecap="round"/>'
                        for r in rows)
    return body


def padlock(x=0, y=0, s=1.0, body=GOLD, ink=GOLD_D):
    return g(f"translate({x} {y}) scale({s})",
             f'<path d="M10 15V11a6 6 0 0 1 12 0v4" fill="none" stroke="{STEEL_D}" stroke-width="3.2"/>'
             f'<rect x="6.5" y="14" width="19" height="15" rx="2.5" fill="{body}"/>'
             f'<circle cx="16" cy="20.5" r="2.3" fill="{ink}"/>'
             f'<rect x="15" y="21" width="2" height="4.5" rx="1" fill="{ink}"/>')


def drive(x=3, y=9, w=26, h=14):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="{STEEL_L}" '
            f'stroke="{STEEL_D}" stroke-width="1.5"/>'
            f'<path d="M{x + 0.75} {y + h * 0.55}H{x + w - 0.75}V{y + h - 3}a2.25 2.25 0 0 1-2.25 2.25'
            f'H{x + 3}a2.25 2.25 0 0 1-2.25-2.25z" fill="{STEEL}"/>'
            f'<circle cx="{x + w - 4.5}" cy="{y + h * 0.77}" r="1.5" fill="{GREEN}"/>'
            f'<g stroke="{STEEL_D}" stroke-width="1.2" stroke-linecap="round">'
            + "".join(f'<line x1="{x + 4 + 2.5 * i}" y1="{y + h * 0.66}" x2="{x + 4 + 2.5 * i}" '
                      f'y2="{y + h * 0.88}"/>' for i in range(4))
            + '</g>')


def stick(scale=1.0):
    return g(f"scale({scale})",
             f'<rect x="20" y="12" width="10" height="8" rx="1" fill="{STEEL_L}" stroke="{STEEL_D}" stroke-width="1.4"/>'
             f'<rect x="23" y="14.5" width="2" height="2" fill="{STEEL_D}"/>'
             f'<rect x="26.5" y="14.5" width="2" height="2" fill="{STEEL_D}"/>'
             f'<rect x="2" y="9" width="19" height="14" rx="3" fill="{BLUE}"/>'
             f'<rect x="4.5" y="12" width="10" height="8" rx="1.5" fill="{BLUE_D}"/>'
             f'<circle cx="18" cy="16" r="1.3" fill="{GREEN}"/>')


def arc_arrow(cx, cy, r, start, end, color, width, head=4.5):
    """A circular arrow from angle start to end (degrees, clockwise in screen terms)."""
    a0, a1 = math.radians(start), math.radians(end)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
    sweep = 1 if end > start else 0
    large = 1 if abs(end - start) > 180 else 0
    # The head points along the tangent at the end.
    d = 1 if end > start else -1
    tx, ty = -math.sin(a1) * d, math.cos(a1) * d
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * head, y1 + ty * head)
    left = (x1 + nx * head, y1 + ny * head)
    right = (x1 - nx * head, y1 - ny * head)
    return (f'<path d="M{x0:.2f} {y0:.2f}A{r} {r} 0 {large} {sweep} {x1:.2f} {y1:.2f}" fill="none" '
            f'stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>'
            f'<path d="M{left[0]:.2f} {left[1]:.2f}L{tip[0]:.2f} {tip[1]:.2f}L{right[0]:.2f} {right[1]:.2f}z" '
            f'fill="{color}" stroke="{color}" stroke-width="1" stroke-linejoin="round"/>')


def wordmark(x, baseline, height, color=WHITE):
    """The product name with its capitals height tall, starting at x."""
    s = height / WORDMARK_CAP
    return g(f"translate({x} {baseline}) scale({s:.4f})", f'<path d="{WORDMARK}" fill="{color}"/>')


def gear(cx, cy, r_out, r_in, hole, teeth, color):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = r_out if i % 4 in (1, 2) else r_in
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    ring = f"M{cx - hole} {cy}a{hole} {hole} 0 1 0 {2 * hole} 0a{hole} {hole} 0 1 0 {-2 * hole} 0z"
    return f'<path d="M{"L".join(pts)}z {ring}" fill="{color}" fill-rule="evenodd"/>'


def gradient_rect(w, h, top, bottom, rx=0, gid="g"):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
            f'</linearGradient></defs>'
            f'<rect x="0" y="0" width="{w}" height="{h}" rx="{rx}" fill="url(#{gid})"/>')


# ---- the drawings ----------------------------------------------------------

D = {}

D["vault"] = svg(64, 64, vault())
D["vault_error"] = svg(64, 64, vault(GRAY_D, GRAY, GRAY_L)
                       + g("scale(2)", badge(RED, BANG, 23.5, 23.5, 7.5)))
D["vault_teal"] = svg(64, 64, vault(TEAL_D, TEAL, TEAL_L))
D["vault_watermark"] = svg(64, 64, vault("#b9c9d9", "#cfdbe7", "#e9eff5", "#aebfd0"))

D["badge_error"] = svg(32, 32, circle_glyph(RED, g("translate(16 16) scale(1.6)", CROSS), rim=True))
D["badge_help"] = svg(32, 32, circle_glyph(BLUE,
    f'<path d="M12 12.5a4 4 0 1 1 5.6 3.7c-1 .5-1.6 1.2-1.6 2.4v.8" fill="none" stroke="{WHITE}" '
    f'stroke-width="3" stroke-linecap="round"/><circle cx="16" cy="23.3" r="1.9" fill="{WHITE}"/>',
    rim=True))
D["info"] = svg(32, 32, circle_glyph(BLUE,
    f'<circle cx="16" cy="9.5" r="2.2" fill="{WHITE}"/>'
    f'<path d="M16 14.5V23" stroke="{WHITE}" stroke-width="3.6" stroke-linecap="round"/>'))
D["info_optional"] = svg(32, 32,
    f'<circle cx="16" cy="16" r="13" fill="{BLUE_L}" stroke="{BLUE}" stroke-width="2"/>'
    f'<circle cx="16" cy="9.8" r="2" fill="{BLUE}"/>'
    f'<path d="M16 14.5V22.5" stroke="{BLUE}" stroke-width="3.2" stroke-linecap="round"/>')
D["warning"] = svg(64, 64,
    f'<path d="M32 6L60 56H4z" fill="{ORANGE}" stroke="{ORANGE}" stroke-width="6" stroke-linejoin="round"/>'
    f'<path d="M32 23V40" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
    f'<circle cx="32" cy="49" r="3.6" fill="{WHITE}"/>')
D["tick"] = svg(32, 32, f'<path d="M6 17L13 24L26.5 9" fill="none" stroke="{GREEN}" '
                        f'stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
D["step_done"] = svg(24, 24, f'<circle cx="12" cy="12" r="10" fill="{GREEN}"/>'
                              f'<path d="M7 12.5L10.5 16L17 8.5" fill="none" stroke="{WHITE}" stroke-width="2.6" '
                              f'stroke-linecap="round" stroke-linejoin="round"/>')
# The wizard writes the step number over the active (white) and the coming
# (light grey) pictures, on its dark step list: both leave the middle plain.
D["step_active"] = svg(24, 24, f'<circle cx="12" cy="12" r="11" fill="{BLUE_L}" fill-opacity="0.35"/>'
                                f'<circle cx="12" cy="12" r="9.5" fill="{BLUE}"/>')
D["step_inactive"] = svg(24, 24, f'<circle cx="12" cy="12" r="9" fill="none" stroke="{GRAY}" stroke-width="2"/>')

D["harddrive"] = svg(32, 32, drive())
# The location overlays are drawn at full size in the lower right quarter of
# a vault picture; a white halo keeps them apart from it.
D["harddrive_badge"] = svg(32, 32, f'<rect x="1" y="6" width="30" height="20" rx="5" fill="{WHITE}"/>'
                           + drive(3, 8, 26, 16))
D["stick_badge"] = svg(32, 32, f'<rect x="0.5" y="7.5" width="31" height="17" rx="4.5" fill="{WHITE}"/>' + stick())
D["network_badge"] = svg(32, 32,
    f'<rect x="1" y="1" width="30" height="17" rx="5" fill="{WHITE}"/>'
    f'<rect x="1.5" y="20" width="29" height="11" rx="5" fill="{WHITE}"/>'
    f'<rect x="13" y="15" width="6" height="8" fill="{WHITE}"/>'
    + drive(3, 3, 26, 13)
    + f'<path d="M16 16V25M5 25.5H27" stroke="{STEEL_D}" stroke-width="2.6" stroke-linecap="round"/>'
      f'<circle cx="16" cy="25.5" r="3.6" fill="{BLUE}"/>')

D["folder_closed"] = svg(32, 32, folder())
D["folder_open"] = svg(32, 32, folder(open_=True))
D["folder_add"] = svg(32, 32, folder() + badge(GREEN, PLUS))
D["folder_lock"] = svg(32, 32, folder() + f'<circle cx="22" cy="22" r="9" fill="{WHITE}"/>'
                       + padlock(13.5, 12.5, 0.55))
D["folder_move"] = svg(32, 32, folder() + badge(BLUE, ARROW))

D["file"] = svg(32, 32, page())
D["files"] = svg(32, 32, page(11, 2, 17, 22, False) + page(8, 5, 17, 22, False) + page(5, 8, 17, 22))
D["file_add"] = svg(32, 32, page() + badge(GREEN, PLUS))
D["copy"] = svg(32, 32, page(11, 2, 17, 21) + page(4, 9, 17, 21))
D["cut"] = svg(32, 32,
    f'<path d="M12.5 19.5L22 3.5M19.5 19.5L10 3.5" stroke="{STEEL_D}" stroke-width="2.8" stroke-linecap="round"/>'
    f'<circle cx="16" cy="14.5" r="1.3" fill="{STEEL_L}"/>'
    f'<circle cx="10" cy="24" r="4.5" fill="none" stroke="{RED}" stroke-width="2.8"/>'
    f'<circle cx="22" cy="24" r="4.5" fill="none" stroke="{RED}" stroke-width="2.8"/>')
D["paste"] = svg(32, 32,
    f'<rect x="5" y="5" width="22" height="25" rx="2.5" fill="#b7864f"/>'
    f'<rect x="8.5" y="9" width="15" height="18" rx="1" fill="{PAPER}"/>'
    + "".join(f'<line x1="11" y1="{y}" x2="21" y2="{y}" stroke="{STEEL_L}" stroke-width="1.6" '
              f'stroke-linecap="round"/>' for y in (14, 18, 22))
    + f'<rect x="11" y="2.5" width="10" height="5.5" rx="1.5" fill="{STEEL}" stroke="{STEEL_D}" stroke-width="1"/>')

chev = lambda d: (f'<circle cx="15" cy="15" r="13" fill="{BLUE_L}" stroke="{BLUE}" stroke-width="1.5"/>'
                  f'<path d="{d}" fill="none" stroke="{BLUE_D}" stroke-width="3.2" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
D["chevron_up"] = svg(30, 30, chev("M9 17.5L15 11.5L21 17.5"))
D["chevron_down"] = svg(30, 30, chev("M9 12.5L15 18.5L21 12.5"))
nav = lambda d: circle_glyph(BLUE, f'<path d="{d}" fill="none" stroke="{WHITE}" stroke-width="3.2" '
                                   f'stroke-linecap="round" stroke-linejoin="round"/>')
D["nav_back"] = svg(32, 32, nav("M22 16H10.5M15.5 10L9.5 16L15.5 22"))
D["nav_forward"] = svg(32, 32, nav("M10 16H21.5M16.5 10L22.5 16L16.5 22"))
D["home"] = svg(32, 32,
    f'<rect x="8" y="14" width="16" height="14" rx="1.5" fill="{BLUE_L}" stroke="{BLUE}" stroke-width="2"/>'
    f'<rect x="13.5" y="19" width="5" height="9" fill="{BLUE}"/>'
    f'<path d="M4 16L16 5L28 16" fill="none" stroke="{BLUE_D}" stroke-width="3.4" '
    f'stroke-linecap="round" stroke-linejoin="round"/>')
D["history"] = svg(32, 32,
    arc_arrow(16, 16, 11, -160, 150, BLUE, 3.2, 5)
    + f'<path d="M16 10V16.5L20.5 19.5" fill="none" stroke="{STEEL_D}" stroke-width="2.6" '
      f'stroke-linecap="round" stroke-linejoin="round"/>')
D["arrow_right"] = svg(32, 32, f'<path d="M4 12.5H16V6L28 16L16 26V19.5H4z" fill="{GREEN}" '
                                f'stroke="{GREEN}" stroke-width="2" stroke-linejoin="round"/>')
D["arrow_curved"] = svg(32, 32, f'<path d="M4 26C5 15 11 10 19 10V4.5L29 12.5L19 20.5V15C12.5 15 7.5 18 4 26z" '
                                 f'fill="{GREEN}" stroke="{GREEN}" stroke-width="1.6" stroke-linejoin="round"/>')
D["refresh"] = svg(32, 32, arc_arrow(16, 16, 10.5, -20, -165, GREEN, 3.2, 4.5)
                   + arc_arrow(16, 16, 10.5, 160, 15, GREEN, 3.2, 4.5))

D["lock"] = svg(32, 32, padlock())
D["keys"] = svg(32, 32,
    f'<circle cx="10" cy="16" r="6" fill="none" stroke="{GOLD}" stroke-width="3.6"/>'
    f'<path d="M16 16H28.5M24 16V21M28 16V20" fill="none" stroke="{GOLD}" stroke-width="3.6" '
    f'stroke-linecap="round" stroke-linejoin="round"/>')
D["wrench"] = svg(32, 32,
    f'<path d="M19 13L6.5 25.5" stroke="{STEEL_D}" stroke-width="5" stroke-linecap="round"/>'
    + f'<path d="M{22 + 5 * math.cos(math.radians(-15)):.2f} {10 + 5 * math.sin(math.radians(-15)):.2f}'
      f'A5 5 0 1 1 {22 + 5 * math.cos(math.radians(-75)):.2f} {10 + 5 * math.sin(math.radians(-75)):.2f}" '
      f'fill="none" stroke="{STEEL_D}" stroke-width="5"/>')
D["gear"] = svg(32, 32, gear(16, 16, 14.5, 10.5, 4, 8, STEEL_D))
D["date_time"] = svg(32, 32,
    f'<rect x="2.5" y="4.5" width="21" height="20" rx="2" fill="{WHITE}" stroke="{BLUE}" stroke-width="2"/>'
    f'<rect x="2.5" y="4.5" width="21" height="6" rx="2" fill="{BLUE}"/>'
    + "".join(f'<rect x="{6 + 5 * c}" y="{13.5 + 4.5 * r}" width="3" height="2.5" fill="{STEEL}"/>'
              for r in range(2) for c in range(3))
    + f'<circle cx="22" cy="22" r="8.5" fill="{WHITE}" stroke="{ORANGE}" stroke-width="2.2"/>'
      f'<path d="M22 17.5V22.5H25.5" fill="none" stroke="{STEEL_D}" stroke-width="2" stroke-linecap="round"/>')
D["cabinet"] = svg(32, 32,
    f'<rect x="6" y="2.5" width="20" height="27" rx="2" fill="{STEEL}"/>'
    + "".join(f'<rect x="8.5" y="{5 + 8 * i}" width="15" height="6.5" rx="1" fill="{STEEL_L}"/>'
              f'<rect x="13" y="{7.5 + 8 * i}" width="6" height="2" rx="1" fill="{STEEL_D}"/>'
              for i in range(3)))
D["plus"] = svg(32, 32, f'<path d="M16 6V26M6 16H26" stroke="{GREEN}" stroke-width="5" stroke-linecap="round"/>')
D["minus"] = svg(32, 32, f'<path d="M6 16H26" stroke="{RED}" stroke-width="5" stroke-linecap="round"/>')
D["globe"] = svg(32, 32,
    f'<circle cx="16" cy="16" r="13.5" fill="{BLUE}"/>'
    f'<g fill="none" stroke="{BLUE_L}" stroke-width="1.6">'
    f'<ellipse cx="16" cy="16" rx="6" ry="13.5"/><line x1="16" y1="2.5" x2="16" y2="29.5"/>'
    f'<line x1="2.5" y1="16" x2="29.5" y2="16"/>'
    f'<path d="M4.5 9H27.5M4.5 23H27.5"/></g>'
    + badge(GREEN, f'<path d="M-2.6 -2.2a2.6 2.6 0 1 1 3.6 2.4c-.7.3-1 .8-1 1.5" fill="none" stroke="{WHITE}" '
                   f'stroke-width="2.2" stroke-linecap="round"/><circle cx="0" cy="4.3" r="1.4" fill="{WHITE}"/>',
            24, 24, 7))
D["keyboard"] = svg(32, 32,
    f'<rect x="1.5" y="8" width="29" height="17" rx="3" fill="{STEEL_D}"/>'
    + "".join(f'<rect x="{4 + 4.4 * c + (2.2 if r == 1 else 0)}" y="{11 + 4 * r}" width="3" height="2.6" '
              f'rx="0.6" fill="{STEEL_L}"/>' for r in range(2) for c in range(6 if r == 0 else 5))
    + f'<rect x="9" y="19.5" width="14" height="2.6" rx="0.6" fill="{STEEL_L}"/>')
def ring_segment(cx, cy, r_out, r_in, a0, a1, color):
    p = lambda r, a: f"{cx + r * math.cos(math.radians(a)):.2f} {cy + r * math.sin(math.radians(a)):.2f}"
    return (f'<path d="M{p(r_out, a0)}A{r_out} {r_out} 0 0 1 {p(r_out, a1)}L{p(r_in, a1)}'
            f'A{r_in} {r_in} 0 0 0 {p(r_in, a0)}z" fill="{color}"/>')


D["lifebelt"] = svg(128, 128,
    f'<circle cx="64" cy="64" r="44" fill="none" stroke="{RED}" stroke-width="30"/>'
    + "".join(ring_segment(64, 64, 59, 29, a - 22.5, a + 22.5, WHITE) for a in (0, 90, 180, 270))
    + f'<circle cx="64" cy="64" r="59" fill="none" stroke="{RED}" stroke-width="2"/>'
      f'<circle cx="64" cy="64" r="29" fill="none" stroke="{RED}" stroke-width="2"/>')
D["magnifier"] = svg(128, 128,
    f'<path d="M78 78L116 116" stroke="{STEEL_D}" stroke-width="16" stroke-linecap="round"/>'
    f'<circle cx="52" cy="52" r="36" fill="{BLUE_L}" stroke="{STEEL_D}" stroke-width="11"/>'
    f'<path d="M32 44a22 22 0 0 1 16-15" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>')
def mix(c0, c1, t):
    a = [int(c0[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


# The bars fade by colour, not by transparency: the animation format keeps
# only fully clear or fully solid pixels.
D["spinner"] = svg(32, 32, "".join(
    f'<line x1="{16 + 8 * math.cos(a):.2f}" y1="{16 + 8 * math.sin(a):.2f}" '
    f'x2="{16 + 13 * math.cos(a):.2f}" y2="{16 + 13 * math.sin(a):.2f}" '
    f'stroke="{mix(BLUE_L, BLUE, i / 11)}" stroke-width="3" stroke-linecap="round"/>'
    for i, a in ((i, 2 * math.pi * i / 12 - math.pi / 2) for i in range(12))))

D["top_bar"] = svg(16, 64, gradient_rect(16, 64, "#2d6597", "#1a3e61"))
D["header_bg"] = svg(16, 40, gradient_rect(16, 40, "#f6f8fb", "#e2e9f0"))
D["footer_bg"] = svg(16, 52, gradient_rect(16, 52, "#eef2f6", "#d9e2eb"))
D["button_green"] = svg(130, 40, gradient_rect(130, 40, "#45c166", "#27903f", rx=8))

# An outline of the safe for lettering on dark ground (22 high).
MARK_WHITE = (f'<rect x="1.5" y="1.5" width="19" height="17" rx="3" fill="none" stroke="{WHITE}" stroke-width="2"/>'
              f'<circle cx="10.5" cy="10" r="4.5" fill="none" stroke="{WHITE}" stroke-width="2"/>'
              f'<circle cx="10.5" cy="10" r="1.4" fill="{WHITE}"/>'
              f'<rect x="16" y="7" width="2" height="6" rx="1" fill="{WHITE}"/>'
              f'<rect x="4" y="18.5" width="4" height="2.5" fill="{WHITE}"/>'
              f'<rect x="14" y="18.5" width="4" height="2.5" fill="{WHITE}"/>')
D["logo_white"] = svg(300, 22, MARK_WHITE + wordmark(30, 18.5, 15))
D["logo_bar"] = svg(200, 37, g("translate(3 3) scale(1.4)", MARK_WHITE) + wordmark(40, 26, 16))
D["splash"] = svg(480, 300,
    gradient_rect(480, 300, "#2d6597", "#163552")
    + f'<circle cx="94" cy="150" r="86" fill="{WHITE}" fill-opacity="0.10"/>'
      f'<circle cx="94" cy="150" r="72" fill="{WHITE}" fill-opacity="0.12"/>'
    + g("translate(30 86) scale(2)", vault())
    + wordmark(184, 164, 28)
    + f'<rect x="184" y="182" width="266" height="3" rx="1.5" fill="{GREEN}"/>')


def main():
    for name, text in D.items():
        write(name + ".svg", text)


if __name__ == "__main__":
    main()
