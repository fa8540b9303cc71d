#!/usr/bin/env python3
"""Draws the game's placeholder sprites into assets/Sprites (PNG, written with zlib and struct).

Every picture is built from signed-distance shapes (circles, rings, polygons, capsules) painted
over each other with anti-aliased edges, so the sprites stay readable at phone size. The output
depends only on this file.  Usage: generate_sprites.py [OUTPUT_FOLDER]

  Bubbles/<Colour>.png              the 15 bubble colours (the sign colours carry a ring and a star)
  Covers/Ice.png, Cloud.png         covers drawn over a bubble
  Blockers/<Kind>.png               Stone, IronBubble, VoidBubble, StickyBubble
  Boosters/<Kind>.png               the board boosters Bomb, HorizontalBomb, ColorBomb
  PurchasableBoosters/<Kind>.png    SuperAim, RainbowBubble, HorizontalBomb, CircleBomb
  Collectables/Fish.png             the collectable
  Special/Energy.png                the energy bubble
  Effects/PopBurst.png, Sparkle.png, ScoreBackdrop.png
  Leaf.png                          the top-row leaf of a leaves goal
  Backgrounds/<Name>.png            Meadow, Reef, Dusk, Snow (portrait)
  UI/AimDot.png                     one dot of the aim line
  UI/Heart.png, HeartEmpty.png      a life, and the same heart greyed (no life left)
  UI/Coin.png                       a coin of the player's balance
  UI/PlusButton.png, PlusButtonDisabled.png   the round buy-more button, live and greyed
"""
import colorsys
import math
import os
import struct
import sys
import zlib

BUBBLE = 128

# ---------------------------------------------------------------------------------------------
# Shapes: functions from a point to its signed distance (pixels; negative inside).


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry, angle=0.0):
    ca, sa = math.cos(angle), math.sin(angle)
    k = min(rx, ry)

    def sdf(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * ca + dy * sa, -dx * sa + dy * ca
        return (math.hypot(u / rx, v / ry) - 1.0) * k
    return sdf


def ring(cx, cy, r, thickness):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - thickness / 2.0


def capsule(x0, y0, x1, y1, radius):
    vx, vy = x1 - x0, y1 - y0
    length2 = vx * vx + vy * vy or 1e-9

    def sdf(x, y):
        t = max(0.0, min(1.0, ((x - x0) * vx + (y - y0) * vy) / length2))
        return math.hypot(x - x0 - vx * t, y - y0 - vy * t) - radius
    return sdf


def polygon(points):
    """Any simple polygon: the distance to its nearest edge, negative inside (even-odd rule)."""
    edges = list(zip(points, points[1:] + points[:1]))

    def sdf(x, y):
        best = float("inf")
        inside = False
        for (ax, ay), (bx, by) in edges:
            ex, ey = bx - ax, by - ay
            l2 = ex * ex + ey * ey or 1e-9
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / l2))
            best = min(best, math.hypot(x - ax - ex * t, y - ay - ey * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (by - ay):
                inside = not inside
        return -best if inside else best
    return sdf


def rounded_box(cx, cy, hw, hh, radius):
    def sdf(x, y):
        qx = abs(x - cx) - hw + radius
        qy = abs(y - cy) - hh + radius
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - radius
    return sdf


def star_points(cx, cy, outer, inner, points=5, angle=-math.pi / 2):
    result = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = angle + i * math.pi / points
        result.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return result


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


# ---------------------------------------------------------------------------------------------
# Colours and the canvas.


def rgb(hex_text, alpha=1.0):
    v = int(hex_text.lstrip("#"), 16)
    return ((v >> 16 & 255) / 255.0, (v >> 8 & 255) / 255.0, (v & 255) / 255.0, alpha)


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


def shade(colour, amount):
    """Lighter (amount > 0, towards white) or darker (amount < 0, towards black)."""
    target = (1.0, 1.0, 1.0, colour[3]) if amount > 0 else (0.0, 0.0, 0.0, colour[3])
    return mix(colour, target, abs(amount))


def with_alpha(colour, alpha):
    return (colour[0], colour[1], colour[2], alpha)


class Canvas:
    def __init__(self, width, height):
        self.w, self.h = width, height
        self.px = [0.0] * (width * height * 4)

    def paint(self, sdf, colour, box=None, softness=1.0):
        """Paints the inside of the shape; `colour` is a colour or a function of (x, y)."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0)), max(0, int(y0))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        px = self.px
        fixed = None if callable(colour) else colour
        for y in range(y0, y1):
            fy = y + 0.5
            row = y * self.w
            for x in range(x0, x1):
                fx = x + 0.5
                d = sdf(fx, fy)
                cover = 0.5 - d / softness
                if cover <= 0.0:
                    continue
                c = fixed or colour(fx, fy)
                a = c[3] * (cover if cover < 1.0 else 1.0)
                if a <= 0.0:
                    continue
                i = (row + x) * 4
                da = px[i + 3]
                oa = a + da * (1.0 - a)
                k = da * (1.0 - a)
                px[i] = (c[0] * a + px[i] * k) / oa
                px[i + 1] = (c[1] * a + px[i + 1] * k) / oa
                px[i + 2] = (c[2] * a + px[i + 2] * k) / oa
                px[i + 3] = oa

    def fill(self, colour):
        self.paint(lambda x, y: -1.0, colour)

    def save(self, path):
        raw = bytearray()
        px = self.px
        for y in range(self.h):
            raw.append(0)
            base = y * self.w * 4
            raw.extend(max(0, min(255, int(v * 255.0 + 0.5))) for v in px[base:base + self.w * 4])
        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


# ---------------------------------------------------------------------------------------------
# Bubbles.

C = BUBBLE / 2.0  # centre of a bubble sprite
R = 60.0          # bubble radius

COLOURS = [
    ("Black", "#3a3a48"), ("Blue", "#1f6fe0"), ("Brown", "#8c5226"), ("Green", "#2fae45"),
    ("Orange", "#f58a12"), ("Pink", "#f27cc4"), ("Purple", "#8a3cc8"), ("Red", "#dc2b2b"),
    ("White", "#e9e9ef"), ("Yellow", "#f5d21c"),
    # The sign colours: distinct hues of their own, marked with a ring and a star.
    ("ZanthBlue", "#00c2e8"), ("ZanthGreen", "#8ee03a"), ("ZanthPink", "#ff3d8b"),
    ("ZanthPurple", "#5b4cf0"), ("ZanthYellow", "#ffb627"),
]


def glossy_ball(canvas, base, cx=C, cy=C, r=R, rim=None):
    """A shaded sphere: lit from the upper left, a darker rim, a soft highlight and a glint."""
    light = shade(base, 0.35)
    dark = shade(base, -0.4)
    hx, hy = cx - r * 0.35, cy - r * 0.4

    def body(x, y):
        t = math.hypot(x - hx, y - hy) / (r * 1.55)
        return mix(light, dark, t * t * 0.5 + t * 0.45)
    box = (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)
    canvas.paint(circle(cx, cy, r), body, box)
    canvas.paint(ring(cx, cy, r - 1.5, 3.0), with_alpha(rim or shade(base, -0.6), 0.55), box)
    # Light bouncing back along the lower right edge.
    canvas.paint(subtract(circle(cx, cy, r - 4), circle(cx - r * 0.12, cy - r * 0.12, r - 6)),
                 with_alpha(shade(base, 0.5), 0.35), box)
    canvas.paint(ellipse(cx - r * 0.3, cy - r * 0.42, r * 0.38, r * 0.2, -0.55),
                 (1, 1, 1, 0.55), box, softness=4.0)
    canvas.paint(circle(cx - r * 0.45, cy - r * 0.5, r * 0.09), (1, 1, 1, 0.9), box)


def sign_mark(canvas, cx=C, cy=C, r=R):
    box = (cx - r, cy - r, cx + r, cy + r)
    canvas.paint(ring(cx, cy, r * 0.72, 7.0), (1, 1, 1, 0.9), box)
    canvas.paint(polygon(star_points(cx, cy, r * 0.42, r * 0.18)), (1, 1, 1, 0.95), box)


def colour_bubble(name, hex_colour, sign):
    canvas = Canvas(BUBBLE, BUBBLE)
    base = rgb(hex_colour)
    glossy_ball(canvas, base, rim=rgb("#9a9aa8") if name == "White" else None)
    if sign:
        sign_mark(canvas)
    return canvas


# ---------------------------------------------------------------------------------------------
# Covers, blockers, boosters, collectable.


def ice_cover():
    canvas = Canvas(BUBBLE, BUBBLE)
    box = (0, 0, BUBBLE, BUBBLE)
    canvas.paint(circle(C, C, R + 2), lambda x, y: mix(rgb("#e8fbff", 0.55), rgb("#9fdcf2", 0.7),
                                                       (y - 4) / BUBBLE), box)
    facets = [[(20, 50), (50, 18), (64, 46)], [(70, 20), (104, 36), (80, 58)],
              [(28, 78), (58, 64), (46, 104)], [(74, 70), (108, 74), (84, 106)]]
    for points in facets:
        canvas.paint(polygon(points), (1, 1, 1, 0.35), box)
    for (x0, y0, x1, y1) in [(64, 46, 80, 58), (64, 46, 58, 64), (80, 58, 74, 70),
                             (58, 64, 74, 70), (64, 46, 50, 18), (80, 58, 104, 36)]:
        canvas.paint(capsule(x0, y0, x1, y1, 1.2), (1, 1, 1, 0.9), box)
    canvas.paint(ring(C, C, R + 0.5, 4.0), (1, 1, 1, 0.85), box)
    return canvas


def cloud_cover():
    canvas = Canvas(BUBBLE, BUBBLE)
    puffs = [(38, 70, 26), (64, 56, 32), (92, 70, 26), (52, 86, 24), (80, 88, 24), (64, 78, 30)]
    shape = union(*[circle(x, y, r) for x, y, r in puffs])
    canvas.paint(shape, lambda x, y: mix(rgb("#ffffff", 0.97), rgb("#c9d3e6", 0.97),
                                         (y - 30) / 80))
    canvas.paint(subtract(shape, union(*[circle(x, y - 3, r - 2) for x, y, r in puffs])),
                 rgb("#9aa8c2", 0.8))
    return canvas


def stone():
    canvas = Canvas(BUBBLE, BUBBLE)
    rock = [(22, 52), (40, 20), (78, 12), (108, 34), (118, 72), (98, 108), (58, 118), (20, 96),
            (10, 70)]
    canvas.paint(polygon(rock), lambda x, y: mix(rgb("#b0aca4"), rgb("#5f5a54"),
                                                 math.hypot(x - 40, y - 30) / 110))
    canvas.paint(subtract(polygon(rock), polygon([(x * 0.94 + 4, y * 0.94 + 2) for x, y in rock])),
                 rgb("#3e3a36", 0.8))
    for x0, y0, x1, y1 in [(50, 40, 66, 62), (66, 62, 60, 86), (66, 62, 88, 70), (88, 70, 96, 90)]:
        canvas.paint(capsule(x0, y0, x1, y1, 1.8), rgb("#3b3733", 0.9))
    for x, y, r in [(36, 74, 4), (84, 40, 3), (76, 100, 3.5), (100, 56, 2.5)]:
        canvas.paint(circle(x, y, r), rgb("#4a4540", 0.7))
    canvas.paint(ellipse(50, 34, 16, 7, -0.5), (1, 1, 1, 0.35), softness=3.0)
    return canvas


def iron_bubble():
    canvas = Canvas(BUBBLE, BUBBLE)
    glossy_ball(canvas, rgb("#8a96a6"), rim=rgb("#2e3540"))
    box = (0, 0, BUBBLE, BUBBLE)
    canvas.paint(ring(C, C, R * 0.78, 5.0), rgb("#3c4450", 0.8), box)
    for angle in (0.25, 1.82, 3.39, 4.96):
        x, y = C + math.cos(angle) * R * 0.62, C + math.sin(angle) * R * 0.62
        canvas.paint(circle(x, y, 6), rgb("#d5dbe3"), box)
        canvas.paint(ring(x, y, 5.5, 2.0), rgb("#39414c"), box)
    canvas.paint(rounded_box(C, C, 30, 7, 3), rgb("#4b5461"), box)
    return canvas


def void_bubble():
    canvas = Canvas(BUBBLE, BUBBLE)
    canvas.paint(circle(C, C, R), lambda x, y: mix(rgb("#05020c"), rgb("#3c1366"),
                                                   math.hypot(x - C, y - C) / R))
    for i in range(5):
        angle = i * 2 * math.pi / 5
        canvas.paint(ellipse(C + math.cos(angle) * 20, C + math.sin(angle) * 20, 26, 6,
                             angle + 1.1), rgb("#a35cff", 0.45), softness=3.0)
    canvas.paint(circle(C, C, 10), (0, 0, 0, 1))
    canvas.paint(ring(C, C, R - 2, 5.0), rgb("#c084ff", 0.9), softness=2.0)
    return canvas


def sticky_bubble():
    canvas = Canvas(BUBBLE, BUBBLE)
    slime = union(circle(C, C - 4, R - 6), circle(40, 108, 9), capsule(40, 92, 40, 108, 8),
                  circle(86, 114, 7), capsule(86, 96, 86, 114, 6), circle(66, 112, 6))
    canvas.paint(slime, lambda x, y: mix(rgb("#b6f25a"), rgb("#3f8a12"),
                                         math.hypot(x - 44, y - 36) / 110))
    canvas.paint(subtract(slime, union(circle(C - 2, C - 6, R - 9), circle(40, 106, 6),
                                       circle(86, 112, 4))), rgb("#2f6a0c", 0.6))
    for x, y, r in [(48, 40, 9), (80, 58, 6), (58, 76, 5)]:
        canvas.paint(circle(x, y, r), (1, 1, 1, 0.6))
    return canvas


def bomb_body(canvas, cx, cy, r):
    glossy_ball(canvas, rgb("#2c2c34"), cx, cy, r)
    canvas.paint(capsule(cx + r * 0.45, cy - r * 0.75, cx + r * 0.78, cy - r * 1.1, 6),
                 rgb("#8a7a5c"))
    canvas.paint(polygon(star_points(cx + r * 0.85, cy - r * 1.18, 14, 6, 8)), rgb("#ffb31a"))
    canvas.paint(circle(cx + r * 0.85, cy - r * 1.18, 5), rgb("#fff5c0"))


def arrow(cx, cy, length, direction):
    tip = cx + direction * length
    head = tip - direction * 16
    return union(capsule(cx, cy, head, cy, 5),
                 polygon([(tip, cy), (head, cy - 13), (head, cy + 13)]))


def bomb():
    canvas = Canvas(BUBBLE, BUBBLE)
    bomb_body(canvas, C - 4, C + 8, 46)
    return canvas


def horizontal_bomb():
    canvas = Canvas(BUBBLE, BUBBLE)
    bomb_body(canvas, C, C + 8, 40)
    arrows = union(arrow(C + 8, C + 8, 56, 1), arrow(C - 8, C + 8, 56, -1))
    canvas.paint(arrows, rgb("#ffd400"))
    canvas.paint(subtract(arrows, union(arrow(C + 8, C + 8, 53, 1), arrow(C - 8, C + 8, 53, -1))),
                 rgb("#7a4a00"))
    return canvas


def colour_bomb():
    canvas = Canvas(BUBBLE, BUBBLE)

    def wheel(x, y):
        hue = (math.atan2(y - C, x - C) / (2 * math.pi)) % 1.0
        r, g, b = colorsys.hsv_to_rgb(hue, 0.85, 1.0)
        return (r, g, b, 1.0)
    canvas.paint(circle(C, C, R), wheel)
    canvas.paint(circle(C, C, 26), lambda x, y: mix((1, 1, 1, 1), (0.85, 0.85, 0.9, 1),
                                                    math.hypot(x - C, y - C) / 26))
    canvas.paint(polygon(star_points(C, C, 20, 8)), rgb("#ffcc00"))
    canvas.paint(ring(C, C, R - 1.5, 3.0), rgb("#222233", 0.6))
    canvas.paint(ellipse(C - 18, C - 26, 20, 9, -0.5), (1, 1, 1, 0.5), softness=4.0)
    return canvas


def badge(canvas, hex_colour):
    glossy_ball(canvas, rgb(hex_colour))


def super_aim():
    canvas = Canvas(BUBBLE, BUBBLE)
    badge(canvas, "#2d6cdf")
    canvas.paint(ring(C, C, 34, 7), (1, 1, 1, 0.95))
    canvas.paint(ring(C, C, 14, 5), (1, 1, 1, 0.95))
    for x0, y0, x1, y1 in [(C, 14, C, 40), (C, 88, C, 114), (14, C, 40, C), (88, C, 114, C)]:
        canvas.paint(capsule(x0, y0, x1, y1, 3.5), (1, 1, 1, 0.95))
    canvas.paint(circle(C, C, 4), rgb("#ff3b3b"))
    return canvas


def rainbow_bubble():
    canvas = Canvas(BUBBLE, BUBBLE)
    bands = ["#e53935", "#fb8c00", "#fdd835", "#43a047", "#1e88e5", "#8e24aa"]

    def stripes(x, y):
        t = (y - (C - R)) / (2 * R)
        return rgb(bands[max(0, min(len(bands) - 1, int(t * len(bands))))])
    canvas.paint(circle(C, C, R), stripes)
    canvas.paint(circle(C, C, R), lambda x, y: (0, 0, 0, 0.35 * max(0.0, math.hypot(x - C + 20, y - C + 24) / (R * 1.6) - 0.2)))
    canvas.paint(ring(C, C, R - 1.5, 3.0), rgb("#ffffff", 0.8))
    canvas.paint(ellipse(C - 18, C - 25, 22, 10, -0.55), (1, 1, 1, 0.6), softness=4.0)
    return canvas


def purchasable_horizontal_bomb():
    canvas = Canvas(BUBBLE, BUBBLE)
    badge(canvas, "#f08a24")
    arrows = union(arrow(C + 4, C, 50, 1), arrow(C - 4, C, 50, -1))
    canvas.paint(arrows, (1, 1, 1, 0.95))
    bomb_body(canvas, C, C + 6, 22)
    return canvas


def circle_bomb():
    canvas = Canvas(BUBBLE, BUBBLE)
    badge(canvas, "#d83a5a")
    canvas.paint(ring(C, C + 4, 44, 4), (1, 1, 1, 0.7))
    canvas.paint(ring(C, C + 4, 36, 4), (1, 1, 1, 0.85))
    bomb_body(canvas, C, C + 6, 24)
    return canvas


def fish():
    canvas = Canvas(BUBBLE, BUBBLE)
    canvas.paint(circle(C, C, R), lambda x, y: mix(rgb("#dff6ff", 0.55), rgb("#7cc8ec", 0.75),
                                                   math.hypot(x - 44, y - 40) / 100))
    body = ellipse(C - 6, C + 2, 30, 19)
    tail = polygon([(C + 18, C + 2), (C + 44, C - 18), (C + 40, C + 2), (C + 44, C + 22)])
    canvas.paint(union(body, tail), lambda x, y: mix(rgb("#ffb347"), rgb("#e8590c"),
                                                     (y - C + 20) / 40))
    canvas.paint(polygon([(C - 14, C - 14), (C + 2, C - 30), (C + 8, C - 14)]), rgb("#e8590c"))
    canvas.paint(capsule(C + 2, C - 10, C + 2, C + 14, 2.0), rgb("#b34200", 0.7))
    canvas.paint(circle(C - 22, C - 3, 5.5), (1, 1, 1, 1))
    canvas.paint(circle(C - 23, C - 3, 3), rgb("#1a1a1a"))
    canvas.paint(ring(C, C, R - 1, 3.0), (1, 1, 1, 0.85))
    canvas.paint(ellipse(C - 20, C - 30, 18, 8, -0.5), (1, 1, 1, 0.6), softness=4.0)
    return canvas


def energy():
    canvas = Canvas(BUBBLE, BUBBLE)
    glossy_ball(canvas, rgb("#ffd21f"), rim=rgb("#a66d00"))
    bolt = [(C + 8, 18), (C - 22, C + 6), (C - 2, C + 6), (C - 10, 110), (C + 24, C - 8),
            (C + 3, C - 8)]
    canvas.paint(polygon(bolt), (1, 1, 1, 0.97))
    canvas.paint(subtract(polygon(bolt), polygon([(x * 0.9 + C * 0.1, y * 0.9 + C * 0.1)
                                                  for x, y in bolt])), rgb("#c77800"))
    return canvas


# ---------------------------------------------------------------------------------------------
# Effects, leaf, aim dot.


def pop_burst():
    canvas = Canvas(BUBBLE, BUBBLE)
    canvas.paint(polygon(star_points(C, C, 62, 26, 12)),
                 lambda x, y: mix((1, 1, 0.85, 0.95), (1, 0.75, 0.2, 0.0),
                                  math.hypot(x - C, y - C) / 62), softness=2.0)
    canvas.paint(circle(C, C, 20), (1, 1, 1, 0.9), softness=6.0)
    for i in range(8):
        a = i * math.pi / 4 + 0.2
        canvas.paint(circle(C + math.cos(a) * 48, C + math.sin(a) * 48, 5), (1, 1, 1, 0.85))
    return canvas


def sparkle():
    canvas = Canvas(64, 64)
    canvas.paint(circle(32, 32, 18), lambda x, y: (1, 1, 0.9, 0.5 * max(0.0, 1 - math.hypot(x - 32, y - 32) / 18)))
    canvas.paint(polygon(star_points(32, 32, 30, 5, 4)), (1, 1, 1, 1.0))
    canvas.paint(polygon(star_points(32, 32, 14, 3, 4, math.pi / 4)), (1, 1, 0.85, 0.9))
    return canvas


def score_backdrop():
    canvas = Canvas(128, 64)
    canvas.paint(rounded_box(64, 32, 60, 26, 20), (0.08, 0.06, 0.18, 0.7))
    canvas.paint(subtract(rounded_box(64, 32, 60, 26, 20), rounded_box(64, 32, 56, 22, 17)),
                 (1, 0.85, 0.3, 0.95))
    return canvas


def leaf():
    canvas = Canvas(96, 96)
    blade = intersect(circle(30, 62, 52), circle(66, 34, 52))
    canvas.paint(blade, lambda x, y: mix(rgb("#9be15d"), rgb("#2f8f2f"), (x + y - 40) / 120))
    canvas.paint(capsule(20, 78, 76, 20, 2.2), rgb("#256b25"))
    for t in (0.3, 0.5, 0.7):
        x, y = 20 + 56 * t, 78 - 58 * t
        canvas.paint(capsule(x, y, x + 12, y + 4, 1.4), rgb("#256b25", 0.8))
        canvas.paint(capsule(x, y, x - 4, y - 12, 1.4), rgb("#256b25", 0.8))
    canvas.paint(capsule(20, 78, 10, 90, 3), rgb("#6b4a2a"))
    return canvas


def aim_dot():
    canvas = Canvas(32, 32)
    canvas.paint(circle(16, 16, 12), lambda x, y: (1, 1, 1, max(0.0, 1 - math.hypot(x - 16, y - 16) / 14)), softness=3.0)
    canvas.paint(circle(16, 16, 7), (1, 1, 1, 1))
    return canvas


# ---------------------------------------------------------------------------------------------
# Economy icons: lives, coins and the buy-more button, 96 pixels square.

ICON = 96


def heart_shape(cx, cy, size):
    """A heart of `size` pixels across, centred on (cx, cy): two lobes over a rounded point."""
    r = size * 0.27
    lobes = union(circle(cx - r * 0.92, cy - size * 0.12, r), circle(cx + r * 0.92, cy - size * 0.12, r))
    point = polygon([(cx - r * 1.82, cy - size * 0.04), (cx, cy + size * 0.44), (cx + r * 1.82, cy - size * 0.04),
                     (cx, cy - size * 0.2)])
    return union(lobes, point)


def heart(base):
    canvas = Canvas(ICON, ICON)
    c = ICON / 2.0
    canvas.paint(heart_shape(c, c + 3, 86), shade(base, -0.45))
    canvas.paint(heart_shape(c, c + 2, 78), lambda x, y: mix(shade(base, 0.25), shade(base, -0.2), y / ICON))
    canvas.paint(ellipse(c - 18, c - 14, 10, 6, -0.6), (1, 1, 1, 0.55), softness=3.0)
    return canvas


def coin():
    canvas = Canvas(ICON, ICON)
    c = ICON / 2.0
    canvas.paint(circle(c, c, 44), rgb("#b7791f"))
    canvas.paint(circle(c, c, 40), lambda x, y: mix(rgb("#ffe36e"), rgb("#f0a81c"), y / ICON))
    canvas.paint(ring(c, c, 31, 3), rgb("#c98a1e", 0.9))
    canvas.paint(polygon(star_points(c, c + 1, 20, 9)), rgb("#fff3b0"))
    canvas.paint(ellipse(c - 16, c - 22, 12, 5, -0.5), (1, 1, 1, 0.5), softness=3.0)
    return canvas


def plus_button(base):
    canvas = Canvas(ICON, ICON)
    c = ICON / 2.0
    canvas.paint(circle(c, c + 2, 44), shade(base, -0.4))
    canvas.paint(circle(c, c, 42), lambda x, y: mix(shade(base, 0.2), shade(base, -0.15), y / ICON))
    canvas.paint(union(capsule(c - 20, c, c + 20, c, 7), capsule(c, c - 20, c, c + 20, 7)), (1, 1, 1, 1))
    return canvas



# ---------------------------------------------------------------------------------------------
# The mascot beside the launcher: a sitting fox face, 160 pixels square.

MASCOT = 160


def fox():
    canvas = Canvas(MASCOT, MASCOT)
    c = MASCOT / 2.0
    fur, dark, cream = rgb("#f08a2c"), rgb("#a9541a"), rgb("#fff3e0")
    ears = union(polygon([(c - 58, c - 10), (c - 44, c - 70), (c - 12, c - 36)]),
                 polygon([(c + 58, c - 10), (c + 44, c - 70), (c + 12, c - 36)]))
    canvas.paint(ears, dark)
    inner = union(polygon([(c - 48, c - 20), (c - 42, c - 56), (c - 22, c - 34)]),
                  polygon([(c + 48, c - 20), (c + 42, c - 56), (c + 22, c - 34)]))
    canvas.paint(inner, rgb("#3b2416"))
    head = union(ellipse(c, c + 4, 58, 50), polygon([(c - 58, c + 4), (c, c + 66), (c + 58, c + 4)]))
    canvas.paint(head, lambda x, y: mix(shade(fur, 0.15), shade(fur, -0.12), y / MASCOT))
    cheeks = union(polygon([(c - 56, c + 8), (c - 4, c + 20), (c, c + 64)]),
                   polygon([(c + 56, c + 8), (c + 4, c + 20), (c, c + 64)]))
    canvas.paint(cheeks, cream)
    for side in (-1, 1):
        canvas.paint(ellipse(c + side * 22, c - 4, 8, 10), rgb("#2a1a10"))
        canvas.paint(circle(c + side * 22 - 3, c - 8, 3), (1, 1, 1, 0.9))
    canvas.paint(ellipse(c, c + 46, 9, 7), rgb("#2a1a10"))
    canvas.paint(ellipse(c - 18, c - 32, 14, 6, -0.4), (1, 1, 1, 0.25), softness=3.0)
    return canvas

# ---------------------------------------------------------------------------------------------
# Backgrounds: portrait, half the 720 x 1280 screen in each direction (the screen scales them).

BG_W, BG_H = 360, 640


class Rng:
    def __init__(self, seed):
        self.state = seed or 1

    def value(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 4294967296.0


def vertical(top, bottom):
    return lambda x, y: mix(top, bottom, y / BG_H)


def hill(cx, top, radius):
    return circle(cx, top + radius, radius)


def meadow():
    canvas = Canvas(BG_W, BG_H)
    canvas.fill(vertical(rgb("#7fc8f8"), rgb("#e6f6ff")))
    canvas.paint(circle(290, 90, 40), rgb("#fff3b0"), softness=3.0)
    for cx, cy in [(80, 120), (220, 200)]:
        canvas.paint(union(circle(cx, cy, 24), circle(cx + 28, cy - 10, 30), circle(cx + 58, cy, 22)),
                     (1, 1, 1, 0.9))
    canvas.paint(hill(60, 470, 260), vertical(rgb("#8fd16a"), rgb("#4f9a36")))
    canvas.paint(hill(320, 500, 300), vertical(rgb("#77c056"), rgb("#3c7f28")))
    rng = Rng(7)
    for _ in range(40):
        x, y = rng.value() * BG_W, 540 + rng.value() * 100
        canvas.paint(circle(x, y, 3), rgb(["#ffffff", "#ffd84d", "#ff8fb1"][int(rng.value() * 3)]),
                     (x - 4, y - 4, x + 4, y + 4))
    return canvas


def reef():
    canvas = Canvas(BG_W, BG_H)
    canvas.fill(vertical(rgb("#2aa7d6"), rgb("#0b3a6e")))
    for x0 in (40, 150, 260):
        canvas.paint(polygon([(x0, 0), (x0 + 50, 0), (x0 + 120, BG_H * 0.7), (x0 + 40, BG_H * 0.7)]),
                     (1, 1, 1, 0.07))
    canvas.paint(hill(180, 570, 420), vertical(rgb("#e9d6a0"), rgb("#c7a96a")))
    for x, h, colour in [(40, 90, "#ff6f91"), (300, 120, "#ffa94d"), (120, 60, "#c77dff")]:
        canvas.paint(capsule(x, 600, x, 600 - h, 10), rgb(colour))
        canvas.paint(capsule(x, 600 - h * 0.5, x + 24, 600 - h * 0.8, 7), rgb(colour))
    rng = Rng(11)
    for _ in range(25):
        x, y, r = rng.value() * BG_W, rng.value() * 520, 3 + rng.value() * 8
        canvas.paint(ring(x, y, r, 1.6), (1, 1, 1, 0.5), (x - r - 2, y - r - 2, x + r + 2, y + r + 2))
    return canvas


def dusk():
    canvas = Canvas(BG_W, BG_H)
    canvas.fill(lambda x, y: mix(rgb("#2b1a5a"), rgb("#ff9a5a"), (y / BG_H) ** 1.4))
    rng = Rng(5)
    for _ in range(60):
        x, y = rng.value() * BG_W, rng.value() * 320
        r = 0.8 + rng.value() * 1.4
        canvas.paint(circle(x, y, r), (1, 1, 0.9, 0.9), (x - 3, y - 3, x + 3, y + 3))
    canvas.paint(subtract(circle(80, 110, 28), circle(92, 102, 24)), rgb("#fff4d6"))
    canvas.paint(hill(90, 500, 280), vertical(rgb("#4a2c6e"), rgb("#24123d")))
    canvas.paint(hill(330, 540, 320), vertical(rgb("#3a2059"), rgb("#1a0c2e")))
    return canvas


def snow():
    canvas = Canvas(BG_W, BG_H)
    canvas.fill(vertical(rgb("#a9c9ec"), rgb("#eef5ff")))
    canvas.paint(polygon([(0, 420), (90, 250), (170, 400), (250, 230), (360, 420), (360, 640),
                          (0, 640)]), vertical(rgb("#dce8f5"), rgb("#b9cce2")))
    canvas.paint(polygon([(90, 250), (115, 297), (90, 285), (68, 292)]), (1, 1, 1, 0.95))
    canvas.paint(polygon([(250, 230), (278, 282), (250, 270), (224, 280)]), (1, 1, 1, 0.95))
    canvas.paint(hill(180, 520, 400), vertical(rgb("#ffffff"), rgb("#dfe9f5")))
    rng = Rng(3)
    for _ in range(70):
        x, y, r = rng.value() * BG_W, rng.value() * BG_H, 1.2 + rng.value() * 2.4
        canvas.paint(circle(x, y, r), (1, 1, 1, 0.85), (x - 4, y - 4, x + 4, y + 4))
    return canvas


# ---------------------------------------------------------------------------------------------


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Sprites")
    sprites = {}
    for index, (name, colour) in enumerate(COLOURS):
        sprites["Bubbles/%s.png" % name] = lambda n=name, c=colour, s=index >= 10: colour_bubble(n, c, s)
    sprites.update({
        "Covers/Ice.png": ice_cover, "Covers/Cloud.png": cloud_cover,
        "Blockers/Stone.png": stone, "Blockers/IronBubble.png": iron_bubble,
        "Blockers/VoidBubble.png": void_bubble, "Blockers/StickyBubble.png": sticky_bubble,
        "Boosters/Bomb.png": bomb, "Boosters/HorizontalBomb.png": horizontal_bomb,
        "Boosters/ColorBomb.png": colour_bomb,
        "PurchasableBoosters/SuperAim.png": super_aim,
        "PurchasableBoosters/RainbowBubble.png": rainbow_bubble,
        "PurchasableBoosters/HorizontalBomb.png": purchasable_horizontal_bomb,
        "PurchasableBoosters/CircleBomb.png": circle_bomb,
        "Collectables/Fish.png": fish, "Special/Energy.png": energy,
        "Effects/PopBurst.png": pop_burst, "Effects/Sparkle.png": sparkle,
        "Effects/ScoreBackdrop.png": score_backdrop, "Leaf.png": leaf, "UI/AimDot.png": aim_dot,
        "UI/Heart.png": lambda: heart(rgb("#e8344e")), "UI/HeartEmpty.png": lambda: heart(rgb("#8a8a96")),
        "UI/Coin.png": coin, "Mascot/Fox.png": fox,
        "UI/PlusButton.png": lambda: plus_button(rgb("#3cbf4a")),
        "UI/PlusButtonDisabled.png": lambda: plus_button(rgb("#9a9aa6")),
        "Backgrounds/Meadow.png": meadow, "Backgrounds/Reef.png": reef,
        "Backgrounds/Dusk.png": dusk, "Backgrounds/Snow.png": snow,
    })
    only = set(sys.argv[2:])
    for path, draw in sprites.items():
        if only and path not in only:
            continue
        draw().save(os.path.join(out, path))
    print("generate_sprites: wrote %d sprites to %s" % (len(only) or len(sprites), os.path.normpath(out)))


if __name__ == "__main__":
    main()
