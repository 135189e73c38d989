#include "engine/render/TriangleRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bw {
namespace {

struct Tint {
  unsigned r = 256, g = 256, b = 256, a = 256;  // 0..256
};

// Without SSE4.1 std::ceil is a library call; this is not (|v| < 2^31).
inline int CeilD(double v) {
  int i = int(v);
  return i + (double(i) < v);
}

inline unsigned Div255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

template <bool kPma, bool kTinted>
inline void Blend(uint8_t* d, const uint8_t* s, Tint tint) {
  uint32_t texel;
  std::memcpy(&texel, s, 4);
  unsigned a = texel >> 24;  // bytes R, G, B, A: alpha is the top byte
  if (!a) return;
  if constexpr (!kTinted) {
    if (a == 255) {
      std::memcpy(d, &texel, 4);
      return;
    }
  }
  unsigned sr = s[0], sg = s[1], sb = s[2];
  if constexpr (kTinted) {
    a = (a * tint.a) >> 8;
    if (!a) return;
    sr = (sr * tint.r) >> 8;
    sg = (sg * tint.g) >> 8;
    sb = (sb * tint.b) >> 8;
  }
  if (a >= 255) {
    d[0] = uint8_t(sr);
    d[1] = uint8_t(sg);
    d[2] = uint8_t(sb);
    d[3] = 255;
    return;
  }
  unsigned inv = 255 - a;
  if constexpr (kPma) {
    d[0] = uint8_t(std::min(255u, sr + Div255(d[0] * inv)));
    d[1] = uint8_t(std::min(255u, sg + Div255(d[1] * inv)));
    d[2] = uint8_t(std::min(255u, sb + Div255(d[2] * inv)));
  } else {
    d[0] = uint8_t(Div255(sr * a + d[0] * inv));
    d[1] = uint8_t(Div255(sg * a + d[1] * inv));
    d[2] = uint8_t(Div255(sb * a + d[2] * inv));
  }
  d[3] = uint8_t(a + Div255(d[3] * inv));
}

// One row of pixels. The texel row changes only now and then along a span
// (never, for a picture that is not rotated), so the span is walked in runs
// that read one texel row each.
template <bool kPma, bool kTinted>
void Span(uint8_t* d, int n, int32_t u, int32_t v, int32_t du, int32_t dv, const RasterTexture& t, Tint tint) {
  // Locals, so that writes through d cannot make the compiler reload them.
  const unsigned rw = unsigned(t.w), rh = unsigned(t.h);
  const int ox = t.x, oy = t.y;
  const uint8_t* const base = t.pixels + size_t(oy) * size_t(t.pitch) + size_t(ox) * 4;
  const size_t pitch = size_t(t.pitch);
  // Integer division is slow; these steps use reciprocals (the per-pixel
  // test still guards every read).
  const double invDu = du ? 1.0 / du : 0, invDv = dv ? 1.0 / dv : 0;
  int i = 0;
  while (i < n) {
    int row = v >> 16;
    // Pixels until v leaves this texel row.
    int run = n - i;
    if (dv > 0) {
      double left = double((int64_t(row + 1) << 16) - v);
      run = std::min(run, CeilD(std::min(left * invDv, 1e9)));
    } else if (dv < 0) {
      double left = double(v - (int64_t(row) << 16) + 1);
      run = std::min(run, CeilD(std::min(-left * invDv, 1e9)));
    }
    if (run < 1) run = 1;
    unsigned ty = unsigned(row - oy);
    if (ty >= rh) {
      d += 4 * run, u += du * run, v += dv * run, i += run;
      continue;
    }
    const uint8_t* texRow = base + ty * pitch;
    int k0 = 0, k1 = run;
    if (t.rowSpans) {
      // Only the pixels that read the row's non-clear texels.
      int64_t lo = int64_t(t.rowSpans[2 * ty] + ox) << 16, hi = int64_t(t.rowSpans[2 * ty + 1] + ox) << 16;
      if (lo >= hi) {
        k1 = 0;
      } else if (du != 0) {
        double a = double(lo - u) * invDu, b = double(hi - u) * invDu;
        if (du < 0) std::swap(a, b);
        k0 = CeilD(std::clamp(a, 0.0, double(run)));
        k1 = CeilD(std::clamp(b, 0.0, double(run)));
      } else if (u < lo || u >= hi) {
        k1 = 0;
      }
    }
    uint8_t* dd = d + 4 * k0;
    int32_t uu = u + du * k0;
    for (int k = k0; k < k1; ++k, dd += 4, uu += du) {
      unsigned tx = unsigned((uu >> 16) - ox);
      if (tx < rw) Blend<kPma, kTinted>(dd, texRow + tx * 4, tint);
    }
    d += 4 * run, u += du * run, v += dv * run, i += run;
  }
}

using SpanFn = void (*)(uint8_t*, int, int32_t, int32_t, int32_t, int32_t, const RasterTexture&, Tint);

inline float Clamp(float v) { return std::clamp(v, -1.0e6f, 1.0e6f); }
// Without SSE4.1 std::ceil and std::floor are library calls; these are not.
inline int Ceil(float v) {
  int i = int(v);
  return i + (float(i) < v);
}
inline int Floor(float v) {
  int i = int(v);
  return i - (float(i) > v);
}

// Narrows the pixels [*first, *last) of a span so that the texel coordinate
// c + i * dc stays inside [lo, hi) texels (c, dc in texels; `inv` is 1/dc);
// one texel of slack on each side is left to the per-pixel test.
inline void Narrow(float c, float dc, float inv, float lo, float hi, int* first, int* last) {
  if (dc == 0) {
    if (c < lo - 1 || c >= hi + 1) *last = *first;
    return;
  }
  float a = (lo - 1 - c) * inv, b = (hi + 1 - c) * inv;
  if (dc < 0) std::swap(a, b);
  a = std::clamp(a, -1.0e6f, 1.0e6f);
  b = std::clamp(b, -1.0e6f, 1.0e6f);
  *first = std::max(*first, Floor(a));
  *last = std::min(*last, Ceil(b) + 1);
}

// A convex polygon of 3 or 4 vertices whose texel coordinates follow one
// affine map (any triangle; a quad that is an affine image of a rectangle).
void Convex(const RasterTarget& dst, const RasterTexture& tex, const float* p, const float* t, int n, SpanFn span,
            Tint tint) {
  float x[4], y[4];
  for (int i = 0; i < n; ++i) x[i] = Clamp(p[2 * i]), y[i] = Clamp(p[2 * i + 1]);
  float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  if (std::fabs(area) < 1e-6f) return;
  float inv = 1.0f / area;
  float u0 = t[0], v0 = t[1], u1 = t[2], v1 = t[3], u2 = t[4], v2 = t[5];
  float umin = std::min({u0, u1, u2}), umax = std::max({u0, u1, u2});
  float vmin = std::min({v0, v1, v2}), vmax = std::max({v0, v1, v2});
  if (n == 4) {
    umin = std::min(umin, t[6]), umax = std::max(umax, t[6]);
    vmin = std::min(vmin, t[7]), vmax = std::max(vmax, t[7]);
  }
  // A polygon that reads nothing of the picture draws nothing.
  if (umax < float(tex.x) || umin > float(tex.x + tex.w) || vmax < float(tex.y) || vmin > float(tex.y + tex.h)) return;
  float dudx = ((u1 - u0) * (y[2] - y[0]) - (u2 - u0) * (y[1] - y[0])) * inv;
  float dudy = ((u2 - u0) * (x[1] - x[0]) - (u1 - u0) * (x[2] - x[0])) * inv;
  float dvdx = ((v1 - v0) * (y[2] - y[0]) - (v2 - v0) * (y[1] - y[0])) * inv;
  float dvdy = ((v2 - v0) * (x[1] - x[0]) - (v1 - v0) * (x[2] - x[0])) * inv;
  struct Edge {
    float top, bottom, x, slope;
  } edges[4];
  int ne = 0;
  float ymin = y[0], ymax = y[0];
  for (int i = 0; i < n; ++i) {
    int j = (i + 1) % n;
    ymin = std::min(ymin, y[i]), ymax = std::max(ymax, y[i]);
    if (y[i] == y[j]) continue;
    int a = y[i] < y[j] ? i : j, b = a == i ? j : i;
    edges[ne++] = {y[a], y[b], x[a], (x[b] - x[a]) / (y[b] - y[a])};
  }
  int yStart = std::max(dst.clipY0, Ceil(ymin - 0.5f));
  int yEnd = std::min(dst.clipY1, Ceil(ymax - 0.5f));
  if (yStart >= yEnd) return;
  int32_t du = int32_t(std::lrint(dudx * 65536.0f)), dv = int32_t(std::lrint(dvdx * 65536.0f));
  float invU = dudx != 0 ? 1.0f / dudx : 0, invV = dvdx != 0 ? 1.0f / dvdx : 0;
  float tx0 = float(tex.x), tx1 = float(tex.x + tex.w), ty0 = float(tex.y), ty1 = float(tex.y + tex.h);
  for (int row = yStart; row < yEnd; ++row) {
    float yc = float(row) + 0.5f;
    float left = 1e30f, right = -1e30f;
    for (int e = 0; e < ne; ++e) {
      const Edge& E = edges[e];
      if (yc < E.top || yc >= E.bottom) continue;
      float xe = E.x + (yc - E.top) * E.slope;
      left = std::min(left, xe);
      right = std::max(right, xe);
    }
    if (left > right) continue;
    int xa = std::max(dst.clipX0, Ceil(left - 0.5f));
    int xb = std::min(dst.clipX1, Ceil(right - 0.5f));
    if (xa >= xb) continue;
    float px = float(xa) + 0.5f - x[0], py = yc - y[0];
    float u = u0 + dudx * px + dudy * py, v = v0 + dvdx * px + dvdy * py;
    int32_t uf = int32_t(Floor(u * 65536.0f)), vf = int32_t(Floor(v * 65536.0f));
    // Only the part of the row that reads inside the picture.
    int first = 0, last = xb - xa;
    Narrow(u, dudx, invU, tx0, tx1, &first, &last);
    Narrow(v, dvdx, invV, ty0, ty1, &first, &last);
    if (first >= last) continue;
    span(dst.pixels + size_t(row) * size_t(dst.pitch) + size_t(xa + first) * 4, last - first, uf + first * du,
         vf + first * dv, du, dv, tex, tint);
  }
}

unsigned To256(float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

}  // namespace

void FindRowSpans(const uint8_t* pixels, int pitch, int x, int y, int w, int h, uint16_t* out) {
  for (int r = 0; r < h; ++r) {
    const uint8_t* row = pixels + size_t(y + r) * size_t(pitch) + size_t(x) * 4;
    int first = 0, last = w;
    while (first < w && !row[4 * first + 3]) ++first;
    while (last > first && !row[4 * (last - 1) + 3]) --last;
    out[2 * r] = uint16_t(first);
    out[2 * r + 1] = uint16_t(first < last ? last : first);
  }
}

void RasterTriangles(const RasterTarget& target, const RasterTexture& texture, const float* xy, const float* uv,
                     size_t vertexCount, const uint16_t* indices, size_t indexCount, Color tint, bool premultiplied) {
  if (!target.pixels || !texture.pixels || texture.w <= 0 || texture.h <= 0 || !xy || !uv || !indices) return;
  if (texture.x + texture.w > 32767 || texture.y + texture.h > 32767 || tint.a <= 0) return;
  if (target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
  Tint t;
  t.a = To256(tint.a);
  if (premultiplied) {
    // A premultiplied picture takes a premultiplied tint.
    t.r = To256(tint.r * tint.a);
    t.g = To256(tint.g * tint.a);
    t.b = To256(tint.b * tint.a);
  } else {
    t.r = To256(tint.r);
    t.g = To256(tint.g);
    t.b = To256(tint.b);
  }
  bool tinted = t.r != 256 || t.g != 256 || t.b != 256 || t.a != 256;
  SpanFn span = premultiplied ? (tinted ? &Span<true, true> : &Span<true, false>)
                              : (tinted ? &Span<false, true> : &Span<false, false>);
  // A quad split as (0, 1, 2) (0, 2, 3) whose texel map is affine (a picture
  // placed by one transform) is filled as one polygon: half the rows.
  if (vertexCount == 4 && indexCount == 6 && indices[0] == 0 && indices[1] == 1 && indices[2] == 2 &&
      indices[3] == 0 && indices[4] == 2 && indices[5] == 3) {
    float ex = xy[0] + xy[4] - xy[2], ey = xy[1] + xy[5] - xy[3];
    float eu = uv[0] + uv[4] - uv[2], ev = uv[1] + uv[5] - uv[3];
    if (std::fabs(ex - xy[6]) < 0.01f && std::fabs(ey - xy[7]) < 0.01f && std::fabs(eu - uv[6]) < 0.01f &&
        std::fabs(ev - uv[7]) < 0.01f) {
      Convex(target, texture, xy, uv, 4, span, t);
      return;
    }
  }
  for (size_t k = 0; k + 2 < indexCount; k += 3) {
    uint16_t i0 = indices[k], i1 = indices[k + 1], i2 = indices[k + 2];
    if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
    float p[6] = {xy[2 * i0], xy[2 * i0 + 1], xy[2 * i1], xy[2 * i1 + 1], xy[2 * i2], xy[2 * i2 + 1]};
    float q[6] = {uv[2 * i0], uv[2 * i0 + 1], uv[2 * i1], uv[2 * i1 + 1], uv[2 * i2], uv[2 * i2 + 1]};
    Convex(target, texture, p, q, 3, span, t);
  }
}

}  // namespace bw
