"""The garden's flowers: one style per flower of the seed table, and the
pictures of its growth states drawn from it (seed, sprout, young stem with
a bud, tall stem with a coloured bud, bloom, and the whole flower as an
icon). Every drawing takes a canvas, a centre and a scale."""
import math

from paint import Canvas, rgba, mix, shade

GREEN = rgba("#4f9d3a")
GREEN_D = rgba("#347326")
GREEN_L = rgba("#8fcf5a")
SOIL = rgba("#6b4a2f")
SOIL_D = rgba("#4a321f")

# name: (style, main colour, second colour, centre colour, extra)
FLOWERS = {
    "yinghua": ("radial", "#f7b6cf", "#fde3ee", "#e0607e", dict(n=5, tip="notched", length=0.46, width=0.36)),
    "chuju": ("radial", "#ffffff", "#f1f1f7", "#f4c21c", dict(n=16, tip="round", length=0.44, width=0.12,
                                                               center=0.17)),
    "xiangrikui": ("radial", "#ffc915", "#ffe46b", "#6b3f1c", dict(n=18, tip="pointed", length=0.42, width=0.14,
                                                                  center=0.24, layers=2)),
    "xunyicao": ("spike", "#8e6bd1", "#b89bea", "#6a4aa8", {}),
    "yujinxiang": ("cup", "#e8364b", "#ff7d88", "#a81d31", {}),
    "baihe": ("radial", "#fff6f8", "#ffd1e0", "#f08ab0", dict(n=6, tip="pointed", length=0.5, width=0.2,
                                                               center=0.07, veins=True)),
    "jiegeng": ("radial", "#7a72e0", "#a9a3f5", "#f0f0ff", dict(n=5, tip="pointed", length=0.46, width=0.34,
                                                                 center=0.08, veins=True)),
    "shancha": ("radial", "#d9263f", "#f0566a", "#ffd54a", dict(n=6, tip="round", length=0.44, width=0.34,
                                                                 center=0.1, layers=2)),
    "meigui": ("rose", "#d3203a", "#f2506a", "#8e1024", {}),
    "mudan": ("radial", "#f58fb6", "#ffc9dc", "#ffe07a", dict(n=9, tip="notched", length=0.46, width=0.3,
                                                               center=0.08, layers=3)),
    "xiuqiu": ("cluster", "#6f9ff0", "#b2cbff", "#3f6fc9", {}),
    "linglan": ("bells", "#ffffff", "#eef6e9", "#c9dcb7", {}),
    "yaoji": ("rose", "#3a6fe0", "#77a4ff", "#1d3f96", {}),
    "tanhua": ("radial", "#fbfbff", "#e2ecff", "#f3e08a", dict(n=10, tip="pointed", length=0.5, width=0.15,
                                                                center=0.09, layers=2)),
    "bianhua": ("spider", "#e3232f", "#ff5a5f", "#ffd34d", {}),
    "baiyangxing": ("radial", "#ffcf33", "#fff0a1", "#ff8a1f", dict(n=5, tip="pointed", length=0.48, width=0.3,
                                                                     center=0.12, glow="#fff3b0")),
    "shuangzixing": ("radial", "#4fc6c0", "#f59ac4", "#fff1a6", dict(n=8, tip="round", length=0.44, width=0.2,
                                                                      center=0.11, twotone=True)),
    "tianchengxing": ("radial", "#c7a6f2", "#efe2ff", "#e9b93a", dict(n=7, tip="round", length=0.42, width=0.26,
                                                                       center=0.13, ring="#e9b93a")),
    "yueguang": ("radial", "#dfeaff", "#ffffff", "#9fc0ff", dict(n=8, tip="round", length=0.44, width=0.28,
                                                                  center=0.12, glow="#cfe0ff")),
    "xingchen": ("stars", "#9b6bde", "#d6b8ff", "#ffe27a", {}),
    "shengdan": ("radial", "#d8182a", "#ff4b55", "#f2d23b", dict(n=7, tip="pointed", length=0.48, width=0.24,
                                                                  center=0.09, dots=True)),
}

RANK_COLOURS = {1: "#9bbf6a", 2: "#5ea3e6", 3: "#a77be0", 4: "#f3a33c", 5: "#f071a8", 6: "#e7c23a"}


def _c(h):
    return rgba(h)


# Blooms -----------------------------------------------------------------------

def bloom(cv, name, cx, cy, size):
    """The open flower of that name, about `size` pixels across, centred."""
    style, main, second, centre, extra = FLOWERS[name]
    main, second, centre = _c(main), _c(second), _c(centre)
    r = size / 2
    if style == "radial":
        _radial(cv, cx, cy, r, main, second, centre, extra)
    elif style == "cup":
        _cup(cv, cx, cy, r, main, second, centre)
    elif style == "rose":
        _rose(cv, cx, cy, r, main, second, centre)
    elif style == "cluster":
        _cluster(cv, cx, cy, r, main, second, centre)
    elif style == "bells":
        _bells(cv, cx, cy, r, main, second, centre)
    elif style == "spike":
        _spike(cv, cx, cy, r, main, second, centre)
    elif style == "spider":
        _spider(cv, cx, cy, r, main, second, centre)
    elif style == "stars":
        _stars(cv, cx, cy, r, main, second, centre)


def _radial(cv, cx, cy, r, main, second, centre, e):
    n = e.get("n", 5)
    length, width = e.get("length", 0.45) * 2 * r, e.get("width", 0.3) * 2 * r
    if e.get("glow"):
        g = _c(e["glow"])
        cv.circle(cx, cy, r * 0.98, (g[0], g[1], g[2], 0.35))
    layers = e.get("layers", 1)
    for layer in range(layers):
        k = 1 - layer * 0.22
        rot = layer * 180 / n
        for i in range(n):
            a = rot + i * 360 / n
            base = main if not e.get("twotone") or i % 2 == 0 else second
            col = shade(base, 0.92 + 0.08 * layer) if layer else base
            inner = mix(col, second if not e.get("twotone") else (1, 1, 1, 1), 0.55)

            def grad(x, y, col=col, inner=inner):
                t = min(1.0, math.hypot(x - cx, y - cy) / (length * k))
                return mix(inner, col, t ** 0.7)

            edge = shade(col, 0.78) if sum(col[:3]) < 2.7 else rgba("#c9c4dc")
            cv.petal(cx, cy, length * k * 1.05, width * k * 1.18, a, edge, e.get("tip", "round"))
            cv.petal(cx, cy, length * k, width * k, a, grad, e.get("tip", "round"))
            if e.get("veins"):
                ax = math.sin(math.radians(a))
                ay = -math.cos(math.radians(a))
                cv.line(cx, cy, cx + ax * length * k * 0.7, cy + ay * length * k * 0.7, max(1.2, r * 0.03),
                        shade(centre, 1.0))
    if e.get("ring"):
        cv.ring(cx, cy, r * 0.3, r * 0.06, _c(e["ring"]))
    cr = e.get("center", 0.12) * 2 * r
    if cr > 0:
        cv.circle(cx, cy, cr, centre)
        cv.circle(cx - cr * 0.25, cy - cr * 0.3, cr * 0.4, shade(centre, 1.25))
        if cr > r * 0.2:
            for i in range(14):
                a = i * 2.4
                d = cr * 0.65 * math.sqrt((i + 0.5) / 14)
                cv.circle(cx + math.cos(a) * d, cy + math.sin(a) * d, cr * 0.08, shade(centre, 0.7))
    if e.get("dots"):
        for i in range(5):
            a = math.radians(i * 72)
            cv.circle(cx + math.sin(a) * cr * 1.3, cy - math.cos(a) * cr * 1.3, r * 0.05, rgba("#ffe066"))


def _cup(cv, cx, cy, r, main, second, centre):
    # three petals of a cup, the middle one in front
    for dx, a, k in ((-0.34, -18, 0.9), (0.34, 18, 0.9), (0, 0, 1.0)):
        col = main if k == 1 else shade(main, 0.82)

        def grad(x, y, col=col):
            t = max(0.0, min(1.0, (y - (cy - r)) / (1.6 * r)))
            return mix(mix(col, second, 0.45), col, t)

        cv.petal(cx + dx * r, cy + r * 0.55, r * 1.35 * k, r * 0.78 * k, a, grad, "pointed")
    cv.ellipse(cx, cy + r * 0.55, r * 0.42, r * 0.16, shade(centre, 1.0))


def _rose(cv, cx, cy, r, main, second, centre):
    for i in range(7):
        a = i * 360 / 7
        cv.petal(cx, cy, r * 0.95, r * 0.8, a, shade(main, 0.85), "round")
    cv.circle(cx, cy, r * 0.66, main)
    # the spiral: crescents of decreasing size
    for i, k in enumerate((0.62, 0.48, 0.36, 0.25, 0.15)):
        ox = math.cos(i * 2.1) * r * 0.06
        oy = math.sin(i * 2.1) * r * 0.06
        cv.ring(cx + ox, cy + oy, r * k, max(1.5, r * 0.05), shade(main, 0.7 if i % 2 else 0.78))
        cv.ellipse(cx + ox - r * k * 0.3, cy + oy - r * k * 0.45, r * k * 0.35, r * k * 0.12,
                   (*second[:3], 0.55), -20 + i * 30)
    cv.circle(cx, cy, r * 0.1, centre)


def _cluster(cv, cx, cy, r, main, second, centre):
    import random
    rnd = random.Random(7)
    cv.circle(cx, cy, r * 0.92, shade(main, 0.75))
    for i in range(26):
        a = rnd.random() * 6.283
        d = r * 0.72 * math.sqrt(rnd.random())
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        col = mix(main, second, rnd.random() * 0.7)
        fr = r * 0.2
        rot = rnd.random() * 90
        for j in range(4):
            cv.petal(x, y, fr, fr * 0.9, rot + j * 90, col, "round")
        cv.circle(x, y, fr * 0.18, centre)


def _bells(cv, cx, cy, r, main, second, centre):
    # an arched stem with bells hanging from it
    pts = [(cx - r * 0.8, cy + r * 0.6), (cx - r * 0.4, cy - r * 0.35), (cx + r * 0.2, cy - r * 0.7),
           (cx + r * 0.75, cy - r * 0.45)]
    cv.curve(pts, max(2.0, r * 0.07), GREEN_D)
    for i, t in enumerate((0.15, 0.38, 0.6, 0.82)):
        bx = cx - r * 0.8 + t * r * 1.55
        by = cy + r * 0.6 - math.sin(t * 3.0) * r * 1.2 + r * 0.1
        cv.line(bx, by - r * 0.18, bx, by, max(1.5, r * 0.04), GREEN_D)
        br = r * (0.24 - i * 0.02)
        edge = rgba("#b9c9a8")
        # a bell: a dome flaring into a scalloped rim
        cv.poly([(bx - br * 0.8, by + br * 0.2), (bx + br * 0.8, by + br * 0.2), (bx + br * 1.25, by + br * 1.5),
                 (bx - br * 1.25, by + br * 1.5)], edge)
        cv.circle(bx, by + br * 0.5, br * 0.92, edge)
        cv.poly([(bx - br * 0.7, by + br * 0.3), (bx + br * 0.7, by + br * 0.3), (bx + br * 1.1, by + br * 1.38),
                 (bx - br * 1.1, by + br * 1.38)], main)
        cv.circle(bx, by + br * 0.5, br * 0.8, main)
        for j in (-1, 0, 1):
            cv.circle(bx + j * br * 0.75, by + br * 1.45, br * 0.3, edge)
            cv.circle(bx + j * br * 0.75, by + br * 1.4, br * 0.24, main)
        cv.ellipse(bx - br * 0.35, by + br * 0.45, br * 0.18, br * 0.4, second)


def _spike(cv, cx, cy, r, main, second, centre):
    cv.line(cx, cy + r, cx, cy - r * 0.9, max(2.0, r * 0.08), GREEN_D)
    for i in range(11):
        t = i / 10
        y = cy + r * 0.85 - t * r * 1.75
        w = r * (0.32 - t * 0.18)
        for side in (-1, 1):
            col = mix(main, second, (i % 3) / 3)
            cv.ellipse(cx + side * w * 0.55, y, w * 0.55, r * 0.12, col, side * 35)
    cv.ellipse(cx, cy - r * 0.92, r * 0.1, r * 0.14, shade(main, 0.8))


def _spider(cv, cx, cy, r, main, second, centre):
    for i in range(7):
        a = math.radians(i * 360 / 7 - 90)
        pts = []
        for k in range(6):
            t = k / 5
            bend = math.radians(i * 360 / 7 - 90 + 35 * t * t)
            d = r * 0.9 * t
            pts.append((cx + math.cos(bend) * d, cy + math.sin(bend) * d - r * 0.15 * math.sin(t * 3.1)))
        cv.curve(pts, r * 0.13, main, r * 0.04)
        # long stamens
        ex, ey = cx + math.cos(a + 0.3) * r * 1.0, cy + math.sin(a + 0.3) * r * 1.0
        cv.line(cx, cy, ex, ey, max(1.0, r * 0.025), second)
        cv.circle(ex, ey, r * 0.04, centre)
    cv.circle(cx, cy, r * 0.12, shade(main, 0.8))


def _stars(cv, cx, cy, r, main, second, centre):
    import random
    rnd = random.Random(11)
    for i in range(16):
        a = rnd.random() * 6.283
        d = r * 0.75 * math.sqrt(rnd.random())
        x, y = cx + math.cos(a) * d, cy + math.sin(a) * d
        col = mix(main, second, rnd.random())
        cv.star(x, y, r * 0.2, r * 0.09, 5, col, rnd.random() * 72)
        cv.circle(x, y, r * 0.04, centre)


# Growth states ----------------------------------------------------------------

def seed_in_soil(rank):
    """zhongzi_<rank>: a seed in a heap of soil; pivot on the soil line."""
    cv = Canvas(90, 56)
    cv.ellipse(45, 36, 42, 16, SOIL)
    cv.ellipse(45, 32, 34, 11, shade(SOIL, 1.15))
    col = _c(RANK_COLOURS[rank])
    cv.ellipse(45, 24, 13, 17, shade(col, 0.75), 20)
    cv.ellipse(43, 21, 9, 12, col, 20)
    cv.ellipse(40, 16, 3, 5, (1, 1, 1, 0.7), 20)
    for x, y in ((22, 38), (64, 37), (55, 44), (31, 44)):
        cv.circle(x, y, 2.5, SOIL_D)
    return cv, (0.5, 0.35)


def sprout(rank):
    """miao_<rank>: two leaves on a short stem; pivot at the stem's foot."""
    cv = Canvas(110, 84)
    leaf = mix(GREEN, _c(RANK_COLOURS[rank]), 0.25) if rank >= 5 else GREEN
    cv.curve([(55, 82), (55, 60), (56, 42)], 6, GREEN_D)
    cv.leaf(56, 44, 50, 26, -62, leaf)
    cv.leaf(56, 44, 46, 24, 58, shade(leaf, 1.12))
    cv.leaf(56, 40, 26, 12, 4, GREEN_L)
    return cv, (0.5, 0.02)


def _stem(cv, x, bottom, top, width, leaves):
    cv.curve([(x, bottom), (x + 3, (bottom + top) / 2), (x, top)], width, GREEN_D, width * 0.8)
    for i, (t, side, size) in enumerate(leaves):
        y = bottom - (bottom - top) * t
        cv.leaf(x + 1, y, size, size * 0.45, side * (55 + i * 4), GREEN if i % 2 == 0 else shade(GREEN, 1.1))


def young(name):
    """<name>_3: a short stem with a small closed bud; pivot at the foot."""
    _, main, _, _, _ = FLOWERS[name]
    cv = Canvas(80, 118)
    _stem(cv, 40, 116, 38, 6, [(0.35, -1, 34), (0.55, 1, 30)])
    cv.ellipse(40, 28, 11, 17, GREEN)
    cv.ellipse(40, 20, 6, 9, mix(GREEN, _c(main), 0.55))
    return cv, (0.5, 2 / 118)


TALL = 172  # the tall stem's height: the bloom sits at its top


def grown(name):
    """<name>_4: a tall stem with a bud showing its colour; pivot at the foot."""
    _, main, second, _, _ = FLOWERS[name]
    cv = Canvas(110, TALL + 26)
    foot = TALL + 24
    _stem(cv, 55, foot, foot - TALL, 7, [(0.2, -1, 44), (0.38, 1, 40), (0.58, -1, 32)])
    bx, by = 55, foot - TALL
    cv.ellipse(bx, by + 2, 16, 22, GREEN)
    cv.leaf(bx, by + 18, 40, 24, 0, mix(_c(main), _c(second), 0.3))
    cv.leaf(bx - 4, by + 14, 26, 14, -22, GREEN_L)
    cv.leaf(bx + 4, by + 14, 26, 14, 22, GREEN)
    return cv, (0.5, 2 / (TALL + 26))


def blossom(name):
    """<name>_5: the open flower, centred on the tall stem's top."""
    cv = Canvas(170, 170)
    bloom(cv, name, 85, 85, 158)
    return cv, (0.5, 0.5)


def icon(name, w=130, h=150):
    """<name>_icon: the whole grown flower for pop-ups and the handbook."""
    cv = Canvas(w, h)
    _stem(cv, w / 2, h - 4, h * 0.42, 5, [(0.3, -1, 34), (0.5, 1, 30)])
    bloom(cv, name, w / 2, h * 0.36, min(w, h) * 0.68)
    return cv, (0.5, 0.5)


def seed_icon(name, rank):
    """seed_<id>: a round badge with the flower on it (the seed bag, shop)."""
    cv = Canvas(104, 104)
    col = _c(RANK_COLOURS[rank])
    cv.circle(52, 52, 50, shade(col, 0.8))
    cv.circle(52, 52, 45, mix(col, (1, 1, 1, 1), 0.72))
    bloom(cv, name, 52, 52, 70)
    return cv, (0.5, 0.5)
