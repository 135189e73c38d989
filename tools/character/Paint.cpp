/*
 * Turns points in rig space into filled, anti-aliased pictures. The path functions return plain
 * point lists that count as closed, the last point joining the first. Canvas::Coverage rasterises
 * them into a mask, flipping y so that row 0 is the top, and Composite blends a colour through
 * that mask and the clip stack into premultiplied floats. Later calls paint over earlier ones, and
 * Rgba turns the result into bytes.
 */
#include "tools/character/Paint.h"

#include <algorithm>
#include <cstdlib>

namespace paint {
namespace {
constexpr double kPi = 3.14159265358979;
constexpr int kSub = 4;  // sub-rows per pixel row

double Hex2(const char* s) {
  auto d = [](char c) { return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c - 'A' + 10; };
  return (d(s[0]) * 16 + d(s[1])) / 255.0;
}
}  // namespace

Rgb Hex(const char* hex) {
  if (hex[0] == '#') ++hex;
  return {Hex2(hex), Hex2(hex + 2), Hex2(hex + 4), 1};
}

Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// k = 1.3 goes 30 % of the way to white, and 2 or more gives white. The white carries c's alpha,
// so Mix leaves alpha alone.
Rgb Shade(Rgb c, double k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  return Mix(c, {1, 1, 1, c.a}, std::min(1.0, k - 1));
}

Rgb WithAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

PathBuilder& PathBuilder::To(Pt p) {
  pts_.push_back(p);
  return *this;
}

// Repeated Lerp (de Casteljau) from the last point, which exists because the constructor pushes
// one. i starts at 1, so that point is not stored twice.
PathBuilder& PathBuilder::Quad(Pt c, Pt p) {
  Pt a = pts_.back();
  for (int i = 1; i <= 12; ++i) {
    double t = i / 12.0;
    pts_.push_back(Lerp(Lerp(a, c, t), Lerp(c, p, t), t));
  }
  return *this;
}

PathBuilder& PathBuilder::Cubic(Pt c1, Pt c2, Pt p) {
  Pt a = pts_.back();
  for (int i = 1; i <= 16; ++i) {
    double t = i / 16.0, u = 1 - t;
    pts_.push_back(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p * (t * t * t));
  }
  return *this;
}

Path Ellipse(Pt c, double rx, double ry, int n) {
  Path p;
  for (int i = 0; i < n; ++i) {
    double a = 2 * kPi * i / n;
    p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return p;
}

// The radius is cut to half the shorter side, so 20 by 10 with r = 8 uses 5. The four arcs run
// counter-clockwise, and the straight sides come from joining their ends.
Path RoundRect(double x0, double y0, double x1, double y1, double r) {
  r = std::min({r, (x1 - x0) / 2, (y1 - y0) / 2});
  Path p;
  auto arc = [&](Pt c, double a0) {
    for (int i = 0; i <= 6; ++i) {
      double a = (a0 + 90.0 * i / 6) * kPi / 180;
      p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
  };
  arc({x1 - r, y0 + r}, -90);
  arc({x1 - r, y1 - r}, 0);
  arc({x0 + r, y1 - r}, 90);
  arc({x0 + r, y0 + r}, 180);
  return p;
}

Path Polygon(std::initializer_list<Pt> pts) { return Path(pts); }

// Segment i runs from q[i] to q[i + 1], with indices wrapping to close the shape. At t = 0 the
// formula gives q[i] itself, so the curve passes through the points. Fewer than three points come
// back unchanged.
Path Smooth(const std::vector<Pt>& q, int steps) {
  Path p;
  size_t n = q.size();
  if (n < 3) return q;
  for (size_t i = 0; i < n; ++i) {
    Pt p0 = q[(i + n - 1) % n], p1 = q[i], p2 = q[(i + 1) % n], p3 = q[(i + 2) % n];
    for (int s = 0; s < steps; ++s) {
      double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
      p.push_back({0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                          (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
                   0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                          (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)});
    }
  }
  return p;
}

Path Band(const std::vector<Pt>& line, double w0, double w1) {
  Path left, right;
  size_t n = line.size();
  for (size_t i = 0; i < n; ++i) {
    Pt a = line[i > 0 ? i - 1 : 0], b = line[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len == 0) len = 1;
    double w = (w0 + (w1 - w0) * (n > 1 ? double(i) / double(n - 1) : 0)) / 2;
    Pt nrm{-dy / len * w, dx / len * w};
    left.push_back(line[i] + nrm);
    right.push_back(line[i] - nrm);
  }
  Path p = left;
  for (size_t i = right.size(); i-- > 0;) p.push_back(right[i]);
  return p;
}

// Mirroring flips the winding, so the points are taken in reverse to keep it.
Path MirrorX(const Path& p, double axis) {
  Path o;
  for (size_t i = p.size(); i-- > 0;) o.push_back({2 * axis - p[i].x, p[i].y});
  return o;
}

Path Translate(const Path& p, Pt d) {
  Path o = p;
  for (auto& q : o) q = q + d;
  return o;
}

Path Rotate(const Path& p, Pt c, double deg) {
  double a = deg * kPi / 180, cs = std::cos(a), sn = std::sin(a);
  Path o = p;
  for (auto& q : o) {
    double dx = q.x - c.x, dy = q.y - c.y;
    q = {c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs};
  }
  return o;
}

Path ScaleAbout(const Path& p, Pt c, double sx, double sy) {
  Path o = p;
  for (auto& q : o) q = {c.x + (q.x - c.x) * sx, c.y + (q.y - c.y) * sy};
  return o;
}

Canvas::Canvas(double x0, double y0, double x1, double y1) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
  w_ = std::max(1, int(std::ceil(x1 - x0)));
  h_ = std::max(1, int(std::ceil(y1 - y0)));
  px_.assign(size_t(w_) * size_t(h_) * 4, 0.0f);
}

// Scanline fill: each sub-row collects the places where edges cross its centre, and the spans
// between them add a quarter of their horizontal overlap to each pixel. Overlapping parts have to
// wind the same way.
Mask Canvas::Coverage(const std::vector<Path>& parts) const {
  Mask m;
  m.w = w_;
  m.h = h_;
  m.v.assign(size_t(w_) * size_t(h_), 0.0f);
  int rows = h_ * kSub;
  struct Cross {
    float x;
    int dir;
  };
  std::vector<std::vector<Cross>> buckets(static_cast<size_t>(rows));
  for (const Path& path : parts) {
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
      Pt a = path[i], b = path[(i + 1) % n];
      double ax = a.x - x0_, ay = (y1_ - a.y) * kSub, bx = b.x - x0_, by = (y1_ - b.y) * kSub;
      if (ay == by) continue;
      int dir = ay < by ? 1 : -1;
      if (ay > by) std::swap(ax, bx), std::swap(ay, by);
      // Takes the sub-rows whose centre lies in [ay, by). The half-open range counts a vertex
      // shared by two edges once; counting it twice would upset the winding for the rest of the
      // row.
      int s0 = std::max(0, int(std::ceil(ay - 0.5))), s1 = std::min(rows, int(std::ceil(by - 0.5)));
      for (int s = s0; s < s1; ++s) {
        double yc = s + 0.5;
        buckets[size_t(s)].push_back({float(ax + (yc - ay) * (bx - ax) / (by - ay)), dir});
      }
    }
  }
  const float q = 1.0f / kSub;
  for (int s = 0; s < rows; ++s) {
    auto& b = buckets[size_t(s)];
    if (b.size() < 2) continue;
    std::sort(b.begin(), b.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
    float* row = &m.v[size_t(s / kSub) * size_t(w_)];
    int wind = 0;
    for (size_t i = 0; i + 1 < b.size(); ++i) {
      wind += b[i].dir;
      if (!wind) continue;
      float l = std::max(0.0f, b[i].x), r = std::min(float(w_), b[i + 1].x);
      if (r <= l) continue;
      int il = int(l), ir = int(r);
      if (il == ir) {
        row[il] += (r - l) * q;
        continue;
      }
      // A span from 2.25 to 4.5 adds 0.75 q to pixel 2, q to pixel 3 and 0.5 q to pixel 4.
      row[il] += (float(il + 1) - l) * q;
      for (int x = il + 1; x < ir; ++x) row[x] += q;
      if (ir < w_) row[ir] += (r - float(ir)) * q;
    }
  }
  for (auto& v : m.v) v = std::min(1.0f, v);
  return m;
}

// Source-over on premultiplied values. Clip masks multiply, so nested clips intersect; they come
// from Coverage of this same canvas and so match m index by index.
void Canvas::Composite(const Mask& m, Rgb c) {
  for (size_t i = 0; i < m.v.size(); ++i) {
    float cov = m.v[i];
    for (const Mask& clip : clips_) cov *= clip.v[i];
    if (cov <= 0) continue;
    float a = float(c.a) * cov;
    float* p = &px_[i * 4];
    float inv = 1 - a;
    p[0] = float(c.r) * a + p[0] * inv;
    p[1] = float(c.g) * a + p[1] * inv;
    p[2] = float(c.b) * a + p[2] * inv;
    p[3] = a + p[3] * inv;
  }
}

void Canvas::Fill(const Path& p, Rgb c) { Fill(std::vector<Path>{p}, c); }

namespace {
// The parts turned to wind the same way, so that filling them covers their
// union.
std::vector<Path> Union(const std::vector<Path>& parts) {
  std::vector<Path> same = parts;
  for (auto& p : same) {
    // Shoelace sum, twice the signed area. Two overlapping parts of opposite winding would add to
    // 0 in Coverage and leave a hole there.
    double area = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      const Pt& a = p[i];
      const Pt& b = p[(i + 1) % p.size()];
      area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
  }
  return same;
}
}  // namespace

void Canvas::Fill(const std::vector<Path>& parts, Rgb c) { Composite(Coverage(Union(parts)), c); }

void Canvas::Stroke(const Path& p, double width, Rgb c, bool closed) {
  std::vector<Path> parts;
  size_t n = p.size();
  double r = width / 2;
  // For an empty open path n - 1 wraps to a huge number; the n > 1 test in the loop keeps it from
  // running.
  size_t segs = closed ? n : n - 1;
  for (size_t i = 0; i < segs && n > 1; ++i) {
    Pt a = p[i], b = p[(i + 1) % n];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (len < 1e-9) continue;
    Pt nrm{-dy / len * r, dx / len * r};
    parts.push_back({a + nrm, b + nrm, b - nrm, a - nrm});
    // Each quad winds the same way, so overlaps stay covered once.
    if (parts.back().size() == 4) {
      Pt e1 = parts.back()[1] - parts.back()[0], e2 = parts.back()[2] - parts.back()[1];
      if (e1.x * e2.y - e1.y * e2.x < 0) std::reverse(parts.back().begin(), parts.back().end());
    }
  }
  // A disc at each point rounds joins and ends, and makes a single point a dot. All parts go into
  // one mask, so a translucent stroke is no denser where they overlap.
  for (size_t i = 0; i < n; ++i) parts.push_back(Ellipse(p[i], r, r, 12));
  Composite(Coverage(Union(parts)), c);
}

void Canvas::Shape(const Path& p, Rgb fill, Rgb line, double lw) {
  // A line twice as wide, half of it covered by the fill: lw shows outside.
  Stroke(p, lw * 2, line);
  Fill(p, fill);
}

void Canvas::PushClip(const Path& p) { clips_.push_back(Coverage({p})); }
void Canvas::PushClip(const std::vector<Path>& parts) { clips_.push_back(Coverage(Union(parts))); }
void Canvas::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

// Undoes the premultiplication: 0.25 stored with alpha 0.5 is 0.5, byte 128. Pixels without alpha
// stay zero, which also avoids dividing by zero.
std::vector<uint8_t> Canvas::Rgba() const {
  std::vector<uint8_t> out(size_t(w_) * size_t(h_) * 4);
  for (size_t i = 0; i < size_t(w_) * size_t(h_); ++i) {
    const float* p = &px_[i * 4];
    float a = p[3];
    auto to8 = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    if (a <= 0) continue;
    out[i * 4] = to8(p[0] / a);
    out[i * 4 + 1] = to8(p[1] / a);
    out[i * 4 + 2] = to8(p[2] / a);
    out[i * 4 + 3] = to8(a);
  }
  return out;
}

}  // namespace paint
