"""The plot's pictures (pots, lock, bubble icons, watering can), the seed
bag's (packets, panel, tabs, buttons), the coin of the shared atlas and the
small pictures of the garden's effects."""
import math

from paint import Canvas, rgba, mix, shade
from flowers import RANK_COLOURS

TERRA = rgba("#c8693f")
TERRA_D = rgba("#9c4a2a")
TERRA_L = rgba("#e38a5a")
SOIL = rgba("#5c3d26")
WOOD = rgba("#b98550")
WOOD_D = rgba("#8a5c33")
WOOD_L = rgba("#d9a66d")
WHITE = (1, 1, 1, 1)
INK = rgba("#5a3d5c")
LILAC = rgba("#8c77dc")
GOLD = rgba("#f6c33b")


def pot(w=200, h=170, locked=False):
    cv = Canvas(w, h)
    body, dark, light = (TERRA, TERRA_D, TERRA_L) if not locked else (rgba("#9a948f"), rgba("#6f6a66"),
                                                                       rgba("#b9b3ad"))
    cx = w / 2
    # shadow on the shelf
    cv.ellipse(cx, h - 10, w * 0.4, 9, (0, 0, 0, 0.18))
    # body: a trapezoid narrowing down
    k = h / 170
    top, bottom = 58 * k, h - 14
    cv.poly([(cx - w * 0.40, top), (cx + w * 0.40, top), (cx + w * 0.30, bottom), (cx - w * 0.30, bottom)],
            lambda x, y: mix(light, body, min(1.0, abs(x - cx + w * 0.12) / (w * 0.35))))
    cv.rrect(cx - w * 0.31, bottom - 10, cx + w * 0.31, bottom + 2, 5, dark)
    # a band of paint
    cv.poly([(cx - w * 0.37, top + 38 * k), (cx + w * 0.37, top + 38 * k), (cx + w * 0.355, top + 52 * k),
             (cx - w * 0.355, top + 52 * k)], shade(body, 0.85))
    # rim and soil
    cv.rrect(cx - w * 0.47, 30 * k, cx + w * 0.47, 62 * k, 10, shade(body, 1.08))
    cv.rrect(cx - w * 0.47, 50 * k, cx + w * 0.47, 62 * k, 6, dark)
    cv.ellipse(cx, 36 * k, w * 0.41, 11, SOIL if not locked else rgba("#4d4540"))
    cv.ellipse(cx - 20, 34 * k, w * 0.2, 4, shade(SOIL, 1.3) if not locked else rgba("#5f5750"))
    if locked:
        for a in (-14, 14):
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            hw, hh = w * 0.46, 9
            pts = [(-hw, -hh), (hw, -hh), (hw, hh), (-hw, hh)]
            cv.poly([(cx + x * ca - y * sa, 60 * k + x * sa + y * ca) for x, y in pts], WOOD)
            for x in (-hw * 0.8, hw * 0.8):
                cv.circle(cx + x * ca, 60 * k + x * sa, 2.5, WOOD_D)
    return cv


def soil_heap():
    """The base picture of an empty plot: loose soil on the pot's top."""
    cv = Canvas(136, 36)
    cv.ellipse(68, 22, 60, 12, SOIL)
    cv.ellipse(58, 18, 33, 5, shade(SOIL, 1.3))
    for x, y in ((28, 24), (100, 22), (82, 27), (46, 27)):
        cv.circle(x, y, 2.5, shade(SOIL, 0.7))
    return cv


def padlock():
    cv = Canvas(76, 92)
    cv.ring(38, 34, 20, 8, rgba("#a8a3b5"))
    cv.rrect(10, 36, 66, 88, 12, GOLD)
    cv.rrect(10, 36, 66, 50, 8, shade(GOLD, 1.2))
    cv.circle(38, 60, 7, rgba("#7a5310"))
    cv.rrect(35, 60, 41, 76, 3, rgba("#7a5310"))
    return cv


def tag_plate():
    cv = Canvas(110, 46)
    cv.rrect(2, 2, 108, 44, 20, (0.22, 0.16, 0.26, 0.78))
    return cv


def select_ring(w=214, h=184):
    cv = Canvas(w, h)
    for k, a in ((1.0, 0.25), (0.92, 0.5), (0.86, 0.9)):
        cv.fill(lambda x, y, k=k: (abs(math.hypot((x - w / 2) / ((w / 2 - 8) * k), (y - h / 2) / ((h / 2 - 12) * k))
                                       - 1) * 90 * k) - 3, (0, 0, w, h), (1.0, 0.88, 0.35, a))
    return cv


def bubble():
    cv = Canvas(116, 128)
    cv.poly([(42, 100), (74, 100), (58, 126)], rgba("#f3e9ff"))
    cv.circle(58, 56, 54, rgba("#d8c8f5"))
    cv.circle(58, 56, 49, WHITE)
    cv.ellipse(40, 30, 18, 9, (1, 1, 1, 0.9), -30)
    return cv


def water_drop():
    cv = Canvas(72, 72)
    col = rgba("#3f9cf0")

    def sdf(x, y):
        d = math.hypot(x - 36, y - 44) - 20
        # a cone up to the tip
        t = max(0.0, min(1.0, (44 - y) / 34))
        cone = abs(x - 36) - 20 * (1 - t) if y < 44 else 1e9
        return min(d, max(cone, 8 - y))

    cv.fill(sdf, (10, 6, 62, 66), lambda x, y: mix(rgba("#8fd0ff"), col, min(1.0, (y - 8) / 50)))
    cv.ellipse(28, 46, 5, 9, (1, 1, 1, 0.75), 20)
    return cv


def harvest_icon():
    cv = Canvas(72, 72)
    cv.star(36, 36, 32, 14, 5, GOLD)
    cv.star(36, 36, 24, 10, 5, shade(GOLD, 1.25))
    cv.line(22, 37, 32, 47, 7, rgba("#5fb043"))
    cv.line(31, 47, 51, 26, 7, rgba("#5fb043"))
    return cv


def coin(size=72):
    cv = Canvas(size, size)
    r = size / 2
    cv.circle(r, r, r - 2, rgba("#d99a12"))
    cv.circle(r, r, r - 7, GOLD)
    cv.ring(r, r, r * 0.55, size * 0.06, rgba("#e0a91e"))
    cv.rrect(r - size * 0.08, r - size * 0.22, r + size * 0.08, r + size * 0.22, size * 0.05, rgba("#e0a91e"))
    cv.ellipse(r - r * 0.35, r - r * 0.4, r * 0.25, r * 0.12, (1, 1, 1, 0.7), -35)
    return cv


def watering_can():
    cv = Canvas(170, 130)
    body = rgba("#5bb6d6")
    cv.line(112, 70, 160, 30, 12, shade(body, 0.85))
    cv.ellipse(162, 28, 10, 7, shade(body, 0.7), -40)
    cv.rrect(40, 40, 118, 118, 18, body)
    cv.rrect(40, 40, 118, 60, 14, shade(body, 1.2))
    cv.ring(40, 72, 26, 9, shade(body, 0.8))
    cv.rrect(40, 30, 96, 44, 6, shade(body, 0.75))
    cv.ellipse(70, 90, 14, 14, rgba("#ffffff"))
    cv.circle(70, 90, 7, rgba("#f7b6cf"))
    return cv


def seed_packet(rank):
    cv = Canvas(150, 172)
    col = rgba(RANK_COLOURS[rank])
    paper = rgba("#fbf3e4")
    cv.rrect(10, 22, 140, 168, 14, shade(col, 0.8))
    cv.rrect(14, 26, 136, 162, 12, paper)
    # the folded top
    cv.poly([(10, 30), (140, 30), (128, 6), (22, 6)], shade(col, 0.9))
    cv.poly([(22, 6), (128, 6), (122, 0), (28, 0)], shade(col, 0.7))
    # the rank band at the foot and a window for the flower
    cv.rrect(14, 126, 136, 162, 10, col)
    for i in range(rank):
        x = 75 + (i - (rank - 1) / 2) * 18
        cv.star(x, 144, 8, 3.5, 5, WHITE)
    cv.circle(75, 78, 44, mix(col, WHITE, 0.75))
    cv.ring(75, 78, 44, 4, col)
    return cv


def panel(w=120, h=120, top=rgba("#fff6fb"), edge=rgba("#e3c7ea")):
    cv = Canvas(w, h)
    cv.rrect(0, 0, w, h, 36, edge)
    cv.rrect(6, 6, w - 6, h - 6, 30, top)
    return cv


def pill(w, h, col):
    cv = Canvas(w, h)
    cv.rrect(0, 0, w, h, h / 2, shade(col, 0.85))
    cv.rrect(3, 3, w - 3, h - 6, h / 2 - 3, col)
    return cv


def round_button(size, col, glyph):
    cv = Canvas(size, size)
    r = size / 2
    cv.circle(r, r + 3, r - 2, (0, 0, 0, 0.2))
    cv.circle(r, r, r - 3, shade(col, 0.85))
    cv.circle(r, r - 2, r - 8, col)
    cv.ellipse(r - r * 0.3, r - r * 0.5, r * 0.35, r * 0.15, (1, 1, 1, 0.5), -25)
    glyph(cv, r)
    return cv


def glyph_down(cv, r):
    cv.poly([(r - r * 0.42, r - r * 0.18), (r + r * 0.42, r - r * 0.18), (r, r + r * 0.3)], WHITE)


def glyph_seedbag(cv, r):
    cv.rrect(r - r * 0.42, r - r * 0.3, r + r * 0.42, r + r * 0.52, r * 0.12, rgba("#fbf3e4"))
    cv.poly([(r - r * 0.42, r - r * 0.22), (r + r * 0.42, r - r * 0.22), (r + r * 0.32, r - r * 0.48),
             (r - r * 0.32, r - r * 0.48)], rgba("#e7c9a1"))
    cv.circle(r, r + r * 0.12, r * 0.22, rgba("#f07aa8"))
    cv.circle(r, r + r * 0.12, r * 0.08, GOLD)


def glyph_shop(cv, r):
    cv.rrect(r - r * 0.5, r - r * 0.1, r + r * 0.5, r + r * 0.5, r * 0.08, WHITE)
    for i in range(4):
        x0 = r - r * 0.55 + i * r * 0.275
        cv.poly([(x0, r - r * 0.1), (x0 + r * 0.275, r - r * 0.1), (x0 + r * 0.23, r - r * 0.45),
                 (x0 + r * 0.05, r - r * 0.45)], rgba("#ff8fb3") if i % 2 == 0 else WHITE)
    cv.rrect(r - r * 0.15, r + r * 0.15, r + r * 0.15, r + r * 0.5, r * 0.05, rgba("#d8a46a"))


def empty_bag():
    cv = Canvas(220, 180)
    paper = rgba("#f3e7d2")
    cv.rrect(40, 40, 180, 172, 18, shade(paper, 0.9))
    cv.rrect(46, 46, 174, 166, 14, paper)
    cv.poly([(40, 48), (180, 48), (160, 14), (60, 14)], shade(paper, 0.8))
    for i, (x, y) in enumerate(((90, 100), (120, 120), (130, 90))):
        cv.ellipse(x, y, 7, 10, rgba("#c7a57a"), 25 * i)
    return cv


# Effects of the garden's small rigs -----------------------------------------------

def fx_drop():
    cv = Canvas(18, 28)
    cv.ellipse(9, 18, 7, 9, rgba("#4aa8f5"))
    cv.poly([(3, 16), (15, 16), (9, 1)], rgba("#4aa8f5"))
    cv.ellipse(7, 18, 2, 4, (1, 1, 1, 0.7))
    return cv


def fx_note(kind):
    cv = Canvas(40, 48)
    col = rgba("#8c6ee6") if kind == 1 else rgba("#ef78a8")
    cv.ellipse(12, 38, 9, 7, col, -20)
    cv.line(20, 36, 20, 6, 4, col)
    if kind == 1:
        cv.poly([(20, 4), (34, 12), (34, 20), (20, 12)], col)
    else:
        cv.ellipse(30, 34, 8, 6, col, -20)
        cv.line(37, 32, 37, 4, 4, col)
        cv.line(20, 6, 37, 4, 6, col)
    return cv


def fx_star():
    cv = Canvas(34, 34)
    cv.star(17, 17, 16, 6, 4, rgba("#ffe27a"))
    cv.star(17, 17, 9, 3, 4, (1, 1, 1, 1))
    return cv


def fx_sparkle():
    cv = Canvas(30, 30)
    cv.circle(15, 15, 13, (1.0, 0.95, 0.6, 0.35))
    cv.star(15, 15, 14, 4, 4, rgba("#fff5c0"), 45)
    return cv


def transparent(size=4):
    return Canvas(size, size)

