"""Shapes for the stand-in art generators: an RGBA sprite atlas drawn with
soft-edged shapes (supersampled) and written as a PNG with its rect list.

    from artlib import Atlas, circle, rrect
    a = Atlas(256, 128)
    a.shape(0, 0, 96, 96, circle(48, 48, 40), (240, 120, 160, 255))
    a.sprite("dot", 0, 0, 96, 96)
    a.save("assets/Texture/MyUI", "MyUI")
"""
import json, math, os, struct, zlib


class Atlas:
    def __init__(self, w, h):
        self.W, self.H = w, h
        self.px = bytearray(w * h * 4)
        self.sprites = []

    def blend(self, x, y, r, g, b, a):
        """Source-over of a straight-alpha colour onto the atlas."""
        if not (0 <= x < self.W and 0 <= y < self.H) or a <= 0:
            return
        px = self.px
        i = (y * self.W + x) * 4
        da = px[i + 3] / 255.0
        sa = a / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            return
        for k, c in enumerate((r, g, b)):
            px[i + k] = int((c * sa + px[i + k] * da * (1 - sa)) / oa + 0.5)
        px[i + 3] = int(oa * 255 + 0.5)

    def shape(self, x0, y0, w, h, inside, color, ss=3):
        """Fills the pixels of the box (x0, y0, w, h) where inside(u, v) holds
        for sub-samples; u, v in pixels relative to the box. color is
        (r, g, b, a) or a function of (u, v) giving one (a gradient)."""
        shade = color if callable(color) else None
        r, g, b, a = (0, 0, 0, 0) if shade else color
        for y in range(h):
            for x in range(w):
                hit = 0
                for sy in range(ss):
                    for sx in range(ss):
                        if inside(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss):
                            hit += 1
                if hit:
                    if shade:
                        r, g, b, a = shade(x + 0.5, y + 0.5)
                    self.blend(x0 + x, y0 + y, r, g, b, a * hit // (ss * ss))

    def sprite(self, name, x, y, w, h, border=(0, 0, 0, 0)):
        self.sprites.append({"name": name, "rect": [x, y, w, h], "pivot": [0.5, 0.5], "border": list(border)})

    def save(self, folder, name):
        """Writes <folder>/<name>.png and <folder>/<name>.json."""
        def chunk(tag, data):
            c = struct.pack(">I", len(data)) + tag + data
            return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        W, H, px = self.W, self.H, self.px
        raw = b"".join(b"\0" + bytes(px[y * W * 4:(y + 1) * W * 4]) for y in range(H))
        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) \
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        os.makedirs(folder, exist_ok=True)
        open(os.path.join(folder, name + ".png"), "wb").write(png)
        json.dump({"sprites": self.sprites}, open(os.path.join(folder, name + ".json"), "w"), indent=1)


def circle(cx, cy, rad):
    return lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= rad * rad


def ring(cx, cy, r0, r1):
    return lambda u, v: r0 * r0 <= (u - cx) ** 2 + (v - cy) ** 2 <= r1 * r1


def rrect(x, y, w, h, rad):
    def f(u, v):
        if not (x <= u <= x + w and y <= v <= y + h):
            return False
        qx = max(x + rad - u, 0, u - (x + w - rad))
        qy = max(y + rad - v, 0, v - (y + h - rad))
        return qx * qx + qy * qy <= rad * rad
    return f


def poly(pts):
    def f(u, v):
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > v) != (yj > v) and u < (xj - xi) * (v - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return inside
    return f


def ellipse(cx, cy, rx, ry, ang=0.0):
    ca, sa = math.cos(ang), math.sin(ang)
    def f(u, v):
        dx, dy = u - cx, v - cy
        x = dx * ca + dy * sa
        y = -dx * sa + dy * ca
        return (x / rx) ** 2 + (y / ry) ** 2 <= 1
    return f


def star(cx, cy, r_out, r_in, points=5, rot=-math.pi / 2):
    pts = []
    for k in range(points * 2):
        r = r_out if k % 2 == 0 else r_in
        a = rot + k * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def vgrad(top, bottom, y0, y1):
    """A colour function from top (at v = y0) to bottom (at v = y1), RGBA."""
    def f(u, v):
        t = max(0.0, min(1.0, (v - y0) / max(1e-6, y1 - y0)))
        return tuple(int(top[k] + (bottom[k] - top[k]) * t + 0.5) for k in range(4))
    return f
