"""A small painter for the garden's stand-in art: anti-aliased shapes by
signed distance, straight-alpha compositing, PNG output and an atlas packer
that writes the sprite lists the game reads (docs/TEMPLATES.md, "Pictures").
Pure Python, so the art can be rebuilt on any machine."""
import json
import math
import os
import struct
import zlib


def rgba(hexstr, a=1.0):
    h = hexstr.lstrip("#")
    r, g, b = int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255
    if len(h) == 8:
        a *= int(h[6:8], 16) / 255
    return (r, g, b, a)


def mix(c1, c2, t):
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def shade(c, k):
    """Darker (k < 1) or lighter (k > 1) of a colour."""
    if k >= 1:
        return mix(c, (1, 1, 1, c[3]), min(1.0, k - 1))
    return (c[0] * k, c[1] * k, c[2] * k, c[3])


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)

    # Compositing -----------------------------------------------------------
    def blend(self, x, y, c, cov):
        if cov <= 0:
            return
        a = c[3] * cov
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        p = self.px
        da = p[i + 3]
        oa = a + da * (1 - a)
        if oa <= 0:
            return
        for k in range(3):
            p[i + k] = (c[k] * a + p[i + k] * da * (1 - a)) / oa
        p[i + 3] = oa

    def fill(self, sdf, bbox, color, feather=1.0):
        """Fills where sdf(x, y) < 0 (pixel units, y down); color is a tuple
        or a function (x, y) -> tuple."""
        x0, y0, x1, y1 = bbox
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(x1) + 2), min(self.h, int(y1) + 2)
        fn = color if callable(color) else None
        for y in range(y0, y1):
            cy = y + 0.5
            for x in range(x0, x1):
                d = sdf(x + 0.5, cy)
                if d >= feather * 0.5:
                    continue
                cov = 1.0 if d <= -feather * 0.5 else 0.5 - d / feather
                self.blend(x, y, fn(x + 0.5, cy) if fn else color, cov)

    # Shapes (centre coordinates, y down) -------------------------------------
    def circle(self, cx, cy, r, color):
        self.fill(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r), color)

    def ring(self, cx, cy, r, width, color):
        self.fill(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2,
                  (cx - r - width, cy - r - width, cx + r + width, cy + r + width), color)

    def ellipse(self, cx, cy, rx, ry, color, angle=0.0):
        ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        m = min(rx, ry)

        def sdf(x, y):
            dx, dy = x - cx, y - cy
            u, v = dx * ca + dy * sa, -dx * sa + dy * ca
            return (math.hypot(u / rx, v / ry) - 1) * m

        r = max(rx, ry)
        self.fill(sdf, (cx - r, cy - r, cx + r, cy + r), color)

    def rrect(self, x0, y0, x1, y1, rad, color):
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        hx, hy = (x1 - x0) / 2 - rad, (y1 - y0) / 2 - rad

        def sdf(x, y):
            qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
            return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - rad

        self.fill(sdf, (x0, y0, x1, y1), color)

    def poly(self, pts, color):
        n = len(pts)

        def sdf(x, y):
            d = float("inf")
            inside = False
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                ex, ey = bx - ax, by - ay
                wx, wy = x - ax, y - ay
                L = ex * ex + ey * ey
                t = 0 if L == 0 else max(0.0, min(1.0, (wx * ex + wy * ey) / L))
                d = min(d, math.hypot(wx - ex * t, wy - ey * t))
                if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey if ey else 1e-9):
                    inside = not inside
            return -d if inside else d

        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self.fill(sdf, (min(xs), min(ys), max(xs), max(ys)), color)

    def line(self, ax, ay, bx, by, width, color):
        ex, ey = bx - ax, by - ay
        L = ex * ex + ey * ey or 1e-9
        r = width / 2

        def sdf(x, y):
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / L))
            return math.hypot(x - ax - ex * t, y - ay - ey * t) - r

        self.fill(sdf, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r), color)

    def curve(self, pts, width, color, w_end=None):
        """A thick polyline through points (tapering to w_end)."""
        n = len(pts) - 1
        for i in range(n):
            w0 = width if w_end is None else width + (w_end - width) * i / n
            self.line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], w0, color)

    def leaf(self, cx, cy, length, width, angle, color):
        """A pointed leaf or petal from (cx, cy) outwards at angle (degrees,
        0 = up): the lens between two circles."""
        a = math.radians(angle)
        ux, uy = math.sin(a), -math.cos(a)  # outwards
        px, py = -uy, ux
        half = length / 2
        mx, my = cx + ux * half, cy + uy * half
        # two circles whose intersection is the lens of that length and width
        w = width / 2
        R = (half * half + w * w) / (2 * w)
        off = R - w
        c1 = (mx + px * off, my + py * off)
        c2 = (mx - px * off, my - py * off)

        def sdf(x, y):
            return max(math.hypot(x - c1[0], y - c1[1]) - R, math.hypot(x - c2[0], y - c2[1]) - R)

        self.fill(sdf, (mx - half - w, my - half - w, mx + half + w, my + half + w), color)

    def petal(self, cx, cy, length, width, angle, color, tip="round"):
        """A petal from the centre outwards: round (an ellipse), pointed (a
        lens) or notched (an ellipse with a bite at its tip)."""
        a = math.radians(angle)
        ux, uy = math.sin(a), -math.cos(a)
        mx, my = cx + ux * length / 2, cy + uy * length / 2
        if tip == "pointed":
            self.leaf(cx, cy, length, width, angle, color)
            return
        ang = angle - 90
        if tip == "notched":
            tx, ty = cx + ux * length * 1.02, cy + uy * length * 1.02
            nr = width * 0.22
            ca, sa = math.cos(math.radians(ang)), math.sin(math.radians(ang))
            rx, ry = length / 2, width / 2

            def sdf(x, y):
                dx, dy = x - mx, y - my
                u, v = dx * ca + dy * sa, -dx * sa + dy * ca
                e = (math.hypot(u / rx, v / ry) - 1) * min(rx, ry)
                return max(e, -(math.hypot(x - tx, y - ty) - nr))

            r = max(rx, ry)
            self.fill(sdf, (mx - r, my - r, mx + r, my + r), color)
            return
        self.ellipse(mx, my, length / 2, width / 2, color, ang)

    def star(self, cx, cy, r_out, r_in, points, color, rot=0.0):
        pts = []
        for i in range(points * 2):
            r = r_out if i % 2 == 0 else r_in
            a = math.radians(rot + i * 180 / points)
            pts.append((cx + math.sin(a) * r, cy - math.cos(a) * r))
        self.poly(pts, color)

    # Output ------------------------------------------------------------------
    def blit_into(self, dst, ox, oy):
        for y in range(self.h):
            si = y * self.w * 4
            di = ((oy + y) * dst.w + ox) * 4
            dst.px[di:di + self.w * 4] = self.px[si:si + self.w * 4]

    def png_bytes(self):
        raw = bytearray()
        p = self.px
        for y in range(self.h):
            raw.append(0)
            base = y * self.w * 4
            for i in range(base, base + self.w * 4):
                v = int(round(p[i] * 255))
                raw.append(0 if v < 0 else 255 if v > 255 else v)

        def chunk(t, d):
            c = t + d
            return struct.pack(">I", len(d)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

        ihdr = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
            chunk(b"IEND", b"")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(self.png_bytes())


class Atlas:
    """Sprites packed on shelves into one picture, with their rect list."""

    def __init__(self):
        self.items = []  # (name, canvas, pivot, border)

    def add(self, name, canvas, pivot=(0.5, 0.5), border=(0, 0, 0, 0)):
        self.items.append((name, canvas, pivot, border))

    def save(self, png_path, width=1024):
        pad = 2
        order = sorted(self.items, key=lambda it: -it[1].h)
        x = y = shelf = 0
        places = []
        for name, c, pivot, border in order:
            if x + c.w + pad > width:
                x, y, shelf = 0, y + shelf + pad, 0
            places.append((name, c, pivot, border, x, y))
            x += c.w + pad
            shelf = max(shelf, c.h)
        height = y + shelf
        sheet = Canvas(width, height)
        sprites = []
        for name, c, pivot, border, px, py in places:
            c.blit_into(sheet, px, py)
            sprites.append({"name": name, "rect": [px, py, c.w, c.h], "pivot": [round(pivot[0], 4),
                                                                               round(pivot[1], 4)],
                            "border": list(border)})
        sprites.sort(key=lambda s: s["name"])
        sheet.save(png_path)
        with open(png_path[:-4] + ".json", "w") as f:
            json.dump({"sprites": sprites}, f, ensure_ascii=False, indent=0)
            f.write("\n")
