#include "engine/render/TriangleRaster.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

struct Tint {
  unsigned r = 256, g = 256, b = 256, a = 256;  // 0..256
};

inline unsigned Div255(unsigned x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

template <bool kPma, bool kTinted>
void Span(uint8_t* d, int n, int32_t u, int32_t v, int32_t du, int32_t dv, const RasterTexture& t, Tint tint) {
  const unsigned rw = unsigned(t.w), rh = unsigned(t.h);
  const uint8_t* base = t.pixels + size_t(t.y) * size_t(t.pitch) + size_t(t.x) * 4;
  const size_t pitch = size_t(t.pitch);
  for (int i = 0; i < n; ++i, d += 4, u += du, v += dv) {
    unsigned tx = unsigned((u >> 16) - t.x), ty = unsigned((v >> 16) - t.y);
    if (tx >= rw || ty >= rh) continue;
    const uint8_t* s = base + ty * pitch + tx * 4;
    unsigned a = s[3];
    if (!a) continue;
    unsigned sr = s[0], sg = s[1], sb = s[2];
    if constexpr (kTinted) {
      a = (a * tint.a) >> 8;
      if (!a) continue;
      sr = (sr * tint.r) >> 8;
      sg = (sg * tint.g) >> 8;
      sb = (sb * tint.b) >> 8;
    }
    if (a >= 255) {
      d[0] = uint8_t(sr);
      d[1] = uint8_t(sg);
      d[2] = uint8_t(sb);
      d[3] = 255;
      continue;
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
}

using SpanFn = void (*)(uint8_t*, int, int32_t, int32_t, int32_t, int32_t, const RasterTexture&, Tint);

inline float Clamp(float v) { return std::clamp(v, -1.0e6f, 1.0e6f); }

void Triangle(const RasterTarget& dst, const RasterTexture& tex, const float* p, const float* t, SpanFn span,
              Tint tint) {
  float x0 = Clamp(p[0]), y0 = Clamp(p[1]), x1 = Clamp(p[2]), y1 = Clamp(p[3]), x2 = Clamp(p[4]), y2 = Clamp(p[5]);
  float area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0);
  if (std::fabs(area) < 1e-6f) return;
  float inv = 1.0f / area;
  float u0 = t[0], v0 = t[1], u1 = t[2], v1 = t[3], u2 = t[4], v2 = t[5];
  float dudx = ((u1 - u0) * (y2 - y0) - (u2 - u0) * (y1 - y0)) * inv;
  float dudy = ((u2 - u0) * (x1 - x0) - (u1 - u0) * (x2 - x0)) * inv;
  float dvdx = ((v1 - v0) * (y2 - y0) - (v2 - v0) * (y1 - y0)) * inv;
  float dvdy = ((v2 - v0) * (x1 - x0) - (v1 - v0) * (x2 - x0)) * inv;
  // Vertices by y: a (top) .. c (bottom).
  float ax = x0, ay = y0, bx = x1, by = y1, cx = x2, cy = y2;
  if (ay > by) std::swap(ax, bx), std::swap(ay, by);
  if (by > cy) std::swap(bx, cx), std::swap(by, cy);
  if (ay > by) std::swap(ax, bx), std::swap(ay, by);
  int yStart = std::max(dst.clipY0, int(std::ceil(ay - 0.5f)));
  int yEnd = std::min(dst.clipY1, int(std::ceil(cy - 0.5f)));
  if (yStart >= yEnd) return;
  float longSlope = (cx - ax) / (cy - ay);
  float topSlope = by > ay ? (bx - ax) / (by - ay) : 0;
  float bottomSlope = cy > by ? (cx - bx) / (cy - by) : 0;
  int32_t du = int32_t(std::lrint(dudx * 65536.0f)), dv = int32_t(std::lrint(dvdx * 65536.0f));
  for (int y = yStart; y < yEnd; ++y) {
    float yc = float(y) + 0.5f;
    float xl = ax + (yc - ay) * longSlope;
    float xs = yc < by ? ax + (yc - ay) * topSlope : bx + (yc - by) * bottomSlope;
    float left = std::min(xl, xs), right = std::max(xl, xs);
    int xa = std::max(dst.clipX0, int(std::ceil(left - 0.5f)));
    int xb = std::min(dst.clipX1, int(std::ceil(right - 0.5f)));
    if (xa >= xb) continue;
    float px = float(xa) + 0.5f - x0, py = yc - y0;
    float u = u0 + dudx * px + dudy * py, v = v0 + dvdx * px + dvdy * py;
    int32_t uf = int32_t(std::floor(u * 65536.0f)), vf = int32_t(std::floor(v * 65536.0f));
    span(dst.pixels + size_t(y) * size_t(dst.pitch) + size_t(xa) * 4, xb - xa, uf, vf, du, dv, tex, tint);
  }
}

unsigned To256(float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

}  // namespace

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
  for (size_t k = 0; k + 2 < indexCount; k += 3) {
    uint16_t i0 = indices[k], i1 = indices[k + 1], i2 = indices[k + 2];
    if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) continue;
    float p[6] = {xy[2 * i0], xy[2 * i0 + 1], xy[2 * i1], xy[2 * i1 + 1], xy[2 * i2], xy[2 * i2 + 1]};
    float q[6] = {uv[2 * i0], uv[2 * i0 + 1], uv[2 * i1], uv[2 * i1 + 1], uv[2 * i2], uv[2 * i2 + 1]};
    Triangle(target, texture, p, q, span, t);
  }
}

}  // namespace bw
