#pragma once
// Flat-shape painting for the stand-in character: closed paths filled with
// anti-aliased edges (non-zero winding), strokes, clipping to an earlier
// shape, on a canvas laid over a box of rig space (x right, y up).
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace paint {

struct Pt {
  double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double s) { return {a.x * s, a.y * s}; }
inline Pt Lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

struct Rgb {
  double r = 1, g = 1, b = 1, a = 1;
};
Rgb Hex(const char* hex);  // "#rrggbb"
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb c, double k);  // k < 1 darker, > 1 lighter (towards white)
Rgb WithAlpha(Rgb c, double a);

using Path = std::vector<Pt>;

// Path builders (closed polygons; curves are flattened).
class PathBuilder {
 public:
  explicit PathBuilder(Pt start) { pts_.push_back(start); }
  PathBuilder& To(Pt p);
  PathBuilder& Quad(Pt c, Pt p);
  PathBuilder& Cubic(Pt c1, Pt c2, Pt p);
  Path Done() const { return pts_; }

 private:
  Path pts_;
};
Path Ellipse(Pt c, double rx, double ry, int n = 48);
inline Path Circle(Pt c, double r) { return Ellipse(c, r, r, r > 12 ? 48 : 24); }
Path RoundRect(double x0, double y0, double x1, double y1, double r);
Path Polygon(std::initializer_list<Pt> pts);
// A closed smooth shape through the points (Catmull-Rom).
Path Smooth(const std::vector<Pt>& pts, int steps = 8);
// A tapering band along a polyline: width w0 at the start, w1 at the end.
Path Band(const std::vector<Pt>& line, double w0, double w1);
Path MirrorX(const Path& p, double axis = 0);
Path Translate(const Path& p, Pt d);
Path Rotate(const Path& p, Pt about, double degrees);
Path ScaleAbout(const Path& p, Pt about, double sx, double sy);

// One channel of coverage over the canvas, 0..1 per pixel.
struct Mask {
  int w = 0, h = 0;
  std::vector<float> v;
};

class Canvas {
 public:
  // Covers rig space [x0, x1] x [y0, y1], one pixel per rig unit.
  Canvas(double x0, double y0, double x1, double y1);
  int width() const { return w_; }
  int height() const { return h_; }
  double x0() const { return x0_; }
  double y1() const { return y1_; }

  void Fill(const Path& p, Rgb c);
  void Fill(const std::vector<Path>& parts, Rgb c);  // one shape of several parts
  // A stroke along a polyline (closed when `closed`), round ends and joins.
  void Stroke(const Path& p, double width, Rgb c, bool closed = true);
  // Outline then fill: the look of every piece.
  void Shape(const Path& p, Rgb fill, Rgb line, double lineWidth = 2.2);

  // Later fills are limited to this shape (until PopClip).
  void PushClip(const Path& p);
  void PushClip(const std::vector<Path>& parts);
  void PopClip();

  Mask Coverage(const std::vector<Path>& parts) const;
  // Straight-alpha RGBA bytes, rows top to bottom.
  std::vector<uint8_t> Rgba() const;

 private:
  void Composite(const Mask& m, Rgb c);
  double x0_, y0_, x1_, y1_;
  int w_, h_;
  std::vector<float> px_;  // premultiplied RGBA
  std::vector<Mask> clips_;
};

}  // namespace paint
