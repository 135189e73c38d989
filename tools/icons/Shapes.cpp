/*
 * Builds the outlines and small drawing steps that icons are put together from, and draws whole
 * flowers from a table of looks. Path builders such as Petal and Star return points, while the
 * other helpers paint straight onto the canvas, so the order of calls decides what lies on top.
 * Bloom looks a flower up by name and branches on its style; Radial handles the largest group, and
 * the other styles are drawn in place. FlowerColour reads the same table, so a flower and anything
 * tinted after it stay in step.
 */
#include "tools/icons/Shapes.h"

#include <cmath>
#include <map>

namespace icons {
namespace {
const double kPi = 3.14159265358979323846;
// The one place that sets how dark a Blob's outline is against its fill.
Rgb Edge(Rgb fill) { return paint::Shade(fill, 0.58); }
}  // namespace

void Blob(Canvas& c, const Path& p, Rgb fill, double line) { c.Shape(p, fill, Edge(fill), line); }

// Strokes every part before filling any, so the fills erase the lines where parts overlap and one
// common outline is left. The stroke is doubled because the fill also hides its inner half: a line
// of 4 is stroked at 8, and 4 stays visible.
void Blob(Canvas& c, const std::vector<Path>& parts, Rgb fill, double line) {
  for (const Path& p : parts) c.Stroke(p, line * 2, Edge(fill));
  c.Fill(parts, fill);
}

// The ellipse turns about its own centre, so the angle tilts the highlight without moving it.
void Shine(Canvas& c, Pt at, double rx, double ry, double angle, double alpha) {
  c.Fill(paint::Rotate(paint::Ellipse(at, rx, ry), at, angle), paint::WithAlpha(kWhite, alpha));
}

void Sparkle(Canvas& c, Pt at, double r, Rgb col) {
  c.Fill(Star(at, r, r * 0.28, 4, 90), col);
  c.Fill(paint::Circle(at, r * 0.22), kWhite);
}

void Line(Canvas& c, std::vector<Pt> pts, double width, Rgb col) { c.Stroke(pts, width, col, false); }

// Corners alternate between the outer and inner radius, half a point's step apart: five points
// give ten corners 36 degrees apart. The first is an outer one at rotDeg, counted from the x axis,
// so 90 puts a point at the top.
Path Star(Pt at, double rOut, double rIn, int points, double rotDeg) {
  Path p;
  for (int k = 0; k < points * 2; ++k) {
    double r = k % 2 ? rIn : rOut;
    double a = rotDeg * kPi / 180 + k * kPi / points;
    p.push_back({at.x + r * std::cos(a), at.y + r * std::sin(a)});
  }
  return p;
}

// Samples the well-known heart curve, which is 32 wide and runs from -17 to about 12 in height.
// Adding 2 roughly centres it on `at`, and dividing by 34 makes it a little narrower than `size`:
// 120 gives about 113. The loop stops short of the full turn, so the first point is not repeated.
Path Heart(Pt at, double size) {
  Path p;
  for (int i = 0; i < 64; ++i) {
    double t = 2 * kPi * i / 64;
    double x = 16 * std::pow(std::sin(t), 3);
    double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back({at.x + x * size / 34, at.y + (y + 2) * size / 34});
  }
  return p;
}

// The petal is built upright with its base at the origin, then turned, then moved to `base`.
// Turning has to come before moving, or the petal would swing around the canvas origin. A tip name
// other than "pointed" or "notched" gives the round form.
Path Petal(Pt base, double l, double w, double angleDeg, const std::string& tip) {
  std::vector<Pt> q;
  if (tip == "pointed") {
    q = {{0, 0}, {w * 0.5, l * 0.42}, {w * 0.28, l * 0.8}, {0, l}, {-w * 0.28, l * 0.8}, {-w * 0.5, l * 0.42}};
  } else if (tip == "notched") {
    // The notch comes from the middle point, which at 0.84 of the length lies below the shoulders
    // at 0.95.
    q = {{0, 0}, {w * 0.5, l * 0.5}, {w * 0.36, l * 0.95}, {0, l * 0.84}, {-w * 0.36, l * 0.95}, {-w * 0.5, l * 0.5}};
  } else {
    q = {{0, 0}, {w * 0.45, l * 0.35}, {w * 0.42, l * 0.82}, {0, l}, {-w * 0.42, l * 0.82}, {-w * 0.45, l * 0.35}};
  }
  Path p = paint::Smooth(q, 6);
  return paint::Translate(paint::Rotate(p, {0, 0}, -angleDeg), base);
}

void Digit(Canvas& c, int d, double x0, double y0, double w, double h, double width, Rgb col) {
  // Segments a (top) b c (right, top to bottom) d (bottom) e f (left) g (middle).
  static const char* kLit[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};
  Pt tl{x0, y0 + h}, tr{x0 + w, y0 + h}, ml{x0, y0 + h / 2}, mr{x0 + w, y0 + h / 2}, bl{x0, y0}, br{x0 + w, y0};
  std::map<char, std::pair<Pt, Pt>> seg = {{'a', {tl, tr}}, {'b', {tr, mr}}, {'c', {mr, br}}, {'d', {bl, br}},
                                           {'e', {ml, bl}}, {'f', {tl, ml}}, {'g', {ml, mr}}};
  // Must stay ahead of the kLit lookup, which has ten entries; any other number draws nothing.
  if (d < 0 || d > 9) return;
  // Each letter in the string lights one segment, so 1 is "bc", the two on the right. Letters must
  // be keys of seg, because its [] would quietly add an empty entry for an unknown one.
  for (const char* s = kLit[d]; *s; ++s) Line(c, {seg[*s].first, seg[*s].second}, width, col);
}

// Head and shoulders are filled in one colour without an outline, so they read as a flat sign on
// whatever lies beneath.
void Person(Canvas& c, Pt at, double s, Rgb col) {
  c.Fill(paint::Circle({at.x, at.y + s * 0.32}, s * 0.22), col);
  c.Fill(paint::Smooth({{at.x - s * 0.38, at.y - s * 0.4}, {at.x - s * 0.3, at.y - s * 0.02}, {at.x, at.y + s * 0.08},
                        {at.x + s * 0.3, at.y - s * 0.02}, {at.x + s * 0.38, at.y - s * 0.4}},
                       6),
         col);
}

// Flowers ------------------------------------------------------------------

namespace {
// Each style has its case in Bloom. A new one without a case would draw nothing, yet Bloom would
// still return true.
enum class Style { Radial, Cup, Spike, Cluster, Bells, Rose, Spider, Stars };
// The table fills these fields by position, so their order matters. Those with defaults are read
// by Radial alone; the other styles use just the three colours.
struct FlowerLook {
  Style style;
  const char* main;
  const char* second;
  const char* centre;
  int petals = 5;
  const char* tip = "round";
  double width = 0.55;   // petal width to length
  int layers = 1;
  bool glow = false;
};
// The table is built on first use and lives until the program ends, so Bloom can hold a reference
// into it.
const std::map<std::string, FlowerLook>& Looks() {
  static const std::map<std::string, FlowerLook> looks = {
      {"yinghua", {Style::Radial, "#f8b5cc", "#fde6ef", "#e0607e", 5, "notched", 0.8}},
      {"chuju", {Style::Radial, "#ffffff", "#eef0f8", "#f4c21c", 14, "round", 0.28}},
      {"xiangrikui", {Style::Radial, "#ffc618", "#ffe36a", "#6b3f1c", 16, "pointed", 0.32, 2}},
      {"xunyicao", {Style::Spike, "#8e6bd1", "#b89bea", "#6a4aa8"}},
      {"yujinxiang", {Style::Cup, "#e8364b", "#ff7d88", "#a81d31"}},
      {"baihe", {Style::Radial, "#fff6f8", "#ffd1e0", "#f08ab0", 6, "pointed", 0.42}},
      {"jiegeng", {Style::Radial, "#7a72e0", "#aaa4f5", "#f0f0ff", 5, "pointed", 0.7}},
      {"shancha", {Style::Radial, "#d9263f", "#f0566a", "#ffd54a", 6, "round", 0.72, 2}},
      {"meigui", {Style::Rose, "#d3203a", "#f2506a", "#8e1024"}},
      {"mudan", {Style::Radial, "#f58fb6", "#ffc9dc", "#ffe07a", 8, "notched", 0.7, 3}},
      {"xiuqiu", {Style::Cluster, "#6f9ff0", "#b2cbff", "#3f6fc9"}},
      {"linglan", {Style::Bells, "#ffffff", "#eef6e9", "#7fb85a"}},
      {"yaoji", {Style::Rose, "#3a6fe0", "#77a4ff", "#1d3f96"}},
      {"tanhua", {Style::Radial, "#fbfbff", "#e2ecff", "#f3e08a", 10, "pointed", 0.32, 2}},
      {"bianhua", {Style::Spider, "#e3232f", "#ff5a5f", "#ffd34d"}},
      {"baiyangxing", {Style::Radial, "#ffcf33", "#fff0a1", "#ff8a1f", 5, "pointed", 0.62, 1, true}},
      {"shuangzixing", {Style::Radial, "#4fc6c0", "#f59ac4", "#fff1a6", 8, "round", 0.42, 1, true}},
      {"tianchengxing", {Style::Radial, "#c7a6f2", "#efe2ff", "#e9b93a", 7, "round", 0.55, 1, true}},
      {"yueguang", {Style::Radial, "#dfeaff", "#ffffff", "#9fc0ff", 8, "round", 0.58, 1, true}},
      {"xingchen", {Style::Stars, "#9b6bde", "#d6b8ff", "#ffe27a"}},
      {"shengdan", {Style::Radial, "#d8182a", "#ff4b55", "#f2d23b", 7, "pointed", 0.5, 1, true}},
  };
  return looks;
}

// An angle of 130 from upright points the leaves outward and down, one to each side.
void Leaves(Canvas& c, Pt at, double r) {
  Rgb leaf = Hex("#5fae48");
  Blob(c, Petal({at.x - r * 0.1, at.y - r * 0.35}, r * 0.9, r * 0.5, -130), leaf, 2.5);
  Blob(c, Petal({at.x + r * 0.1, at.y - r * 0.35}, r * 0.9, r * 0.5, 130), leaf, 2.5);
}

// Draws the largest layer first and puts smaller ones on top. Each is turned by a further half
// petal step so its petals show between those below: with 8 petals and 3 layers the scales are 1,
// 0.76 and 0.52 and the turns 0, 22.5 and 45 degrees.
void Radial(Canvas& c, const FlowerLook& f, Pt at, double r) {
  Rgb main = Hex(f.main), second = Hex(f.second);
  if (f.glow) c.Fill(paint::Circle(at, r * 1.02), paint::WithAlpha(Hex(f.second), 0.45));
  for (int layer = 0; layer < f.layers; ++layer) {
    // Stays above zero for up to five layers.
    double k = 1 - layer * 0.24;
    double rot = layer * 180.0 / f.petals;
    for (int i = 0; i < f.petals; ++i) {
      Rgb col = (layer % 2) ? second : main;
      // The two-tone flower is recognised by the text of its main colour, so changing that colour
      // in the table also ends the alternation.
      if (std::string(f.main) == "#4fc6c0" && i % 2) col = second;  // two-tone
      Path p = Petal(at, r * k, r * k * f.width, rot + i * 360.0 / f.petals, f.tip);
      // Near-white petals get a fixed lilac edge instead of a darkened one. The channels run from
      // 0 to 1, so "#ffffff" sums to 3 and passes 2.75, while "#f8b5cc" gives about 2.48 and is
      // darkened.
      Rgb edge = col.r + col.g + col.b > 2.75 ? Hex("#c3bfd8") : paint::Shade(col, 0.6);
      c.Shape(p, col, edge, 2.2);
      c.Fill(Petal(at, r * k * 0.55, r * k * f.width * 0.45, rot + i * 360.0 / f.petals, "round"),
             paint::WithAlpha(paint::Mix(col, Hex("#ffffff"), 0.6), 0.7));
    }
  }
  // Flowers with more than ten petals, here those with 14 and 16, get a wider centre.
  double cr = f.petals > 10 ? r * 0.3 : r * 0.2;
  Blob(c, paint::Circle(at, cr), Hex(f.centre), 2);
  Shine(c, {at.x - cr * 0.3, at.y + cr * 0.3}, cr * 0.4, cr * 0.25, -30, 0.5);
}
}  // namespace

// Never fails: an unknown name gives grey, so callers that need to detect one have to use Bloom.
Rgb FlowerColour(const std::string& flower) {
  auto it = Looks().find(flower);
  return it == Looks().end() ? Hex("#9aa0a6") : Hex(it->second.main);
}

// Works in fractions of r, half the size, so the parts scale with the flower. Most line widths are
// fixed, however, and look heavier on a small bloom.
bool Bloom(Canvas& c, const std::string& flower, Pt at, double size) {
  auto it = Looks().find(flower);
  if (it == Looks().end()) return false;
  const FlowerLook& f = it->second;
  double r = size / 2;
  Rgb main = Hex(f.main), second = Hex(f.second), centre = Hex(f.centre);
  switch (f.style) {
    case Style::Radial:
      Radial(c, f, at, r);
      break;
    case Style::Cup: {  // a tulip: three petals in a cup on a stem
      Line(c, {{at.x, at.y - r * 0.2}, {at.x, at.y - r}}, 7, Hex("#4f9d3a"));
      Leaves(c, {at.x, at.y - r * 0.4}, r * 0.8);
      Blob(c, Petal({at.x, at.y - r * 0.45}, r * 1.2, r * 0.8, -28, "pointed"), second);
      Blob(c, Petal({at.x, at.y - r * 0.45}, r * 1.2, r * 0.8, 28, "pointed"), second);
      // The front petal comes last and covers the inner edges of the two side petals.
      Blob(c, Petal({at.x, at.y - r * 0.5}, r * 1.3, r * 0.95, 0, "pointed"), main);
      Shine(c, {at.x - r * 0.18, at.y + r * 0.2}, r * 0.12, r * 0.3, -10);
      break;
    }
    case Style::Spike: {  // lavender: stacked buds along a stalk
      Line(c, {{at.x, at.y - r}, {at.x, at.y + r * 0.9}}, 6, Hex("#4f9d3a"));
      for (int i = 0; i < 7; ++i) {
        // Rows climb from 0.45 r below the centre to 0.87 r above it, while the buds shrink from
        // 0.32 r to 0.17 r.
        double y = at.y - r * 0.45 + i * r * 0.22, w = r * (0.32 - i * 0.025);
        Blob(c, paint::Ellipse({at.x - w * 0.7, y}, w, w * 0.7), i % 2 ? main : second, 2);
        Blob(c, paint::Ellipse({at.x + w * 0.7, y + r * 0.08}, w, w * 0.7), i % 2 ? second : main, 2);
      }
      break;
    }
    case Style::Cluster: {  // hydrangea: a ball of small four-petal florets
      Blob(c, paint::Circle(at, r * 0.9), paint::Shade(main, 0.9));
      // Offsets in units of r. The farthest is about 0.56, and with petals of 0.3 the florets stay
      // inside the ball of 0.9.
      const Pt spots[] = {{0, 0}, {-0.45, 0.3}, {0.45, 0.3}, {-0.5, -0.25}, {0.5, -0.25}, {0, 0.55}, {0, -0.52},
                          {-0.2, 0.05}, {0.25, -0.05}};
      int k = 0;
      for (Pt s : spots) {
        Pt p{at.x + s.x * r, at.y + s.y * r};
        Rgb col = (k++ % 2) ? second : main;
        for (int i = 0; i < 4; ++i) c.Shape(Petal(p, r * 0.3, r * 0.26, 45 + i * 90), col, centre, 1.6);
        c.Fill(paint::Circle(p, r * 0.05), Hex("#ffffff"));
      }
      break;
    }
    case Style::Bells: {  // lily of the valley: white bells on an arched stalk
      Blob(c, Petal({at.x + r * 0.2, at.y - r}, r * 1.7, r * 0.7, 8, "pointed"), Hex("#5fae48"));
      std::vector<Pt> stalk;
      for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0;
        stalk.push_back({at.x - r * 0.6 + t * r * 1.3, at.y - r * 0.6 + std::sin(t * kPi * 0.9) * r * 1.2});
      }
      Line(c, stalk, 5, centre);
      // Hangs bells from points 2, 4, 6 and 8 of the eleven on the stalk, leaving its ends bare.
      for (int i = 2; i <= 9; i += 2) {
        Pt s = stalk[size_t(i)];
        Pt b{s.x, s.y - r * 0.32};
        Line(c, {s, b}, 3, centre);
        Path bell = paint::Smooth({{b.x - r * 0.22, b.y - r * 0.2}, {b.x - r * 0.18, b.y + r * 0.06}, {b.x, b.y + r * 0.12},
                                   {b.x + r * 0.18, b.y + r * 0.06}, {b.x + r * 0.22, b.y - r * 0.2}, {b.x, b.y - r * 0.14}},
                                  5);
        c.Shape(bell, main, Hex("#b8c9a8"), 2);
      }
      break;
    }
    case Style::Rose: {  // a rose: outer petals and a spiral heart
      for (int i = 0; i < 5; ++i) Blob(c, Petal(at, r, r * 0.95, 36 + i * 72), main, 2.5);
      Blob(c, paint::Circle(at, r * 0.62), second, 2.5);
      std::vector<Pt> spiral;
      for (int i = 0; i <= 40; ++i) {
        // The line winds 2.1 turns inward from 0.55 r to the centre, staying inside the disc of
        // 0.62 r.
        double t = i / 40.0, a = t * 4.2 * kPi;
        spiral.push_back({at.x + std::cos(a) * r * 0.55 * (1 - t), at.y + std::sin(a) * r * 0.55 * (1 - t)});
      }
      Line(c, spiral, 3.2, centre);
      Shine(c, {at.x - r * 0.25, at.y + r * 0.28}, r * 0.16, r * 0.08);
      break;
    }
    case Style::Spider: {  // spider lily: thin curling petals and long stamens
      for (int i = 0; i < 6; ++i) {
        double a = (i * 60 + 15) * kPi / 180;
        std::vector<Pt> line;
        for (int k = 0; k <= 8; ++k) {
          // The angle drifts by 0.5 radians along the petal, which makes it curl; the stamen is
          // set off 0.25 to the other side so it stays clear.
          double t = k / 8.0, aa = a + t * 0.5;
          line.push_back({at.x + std::cos(aa) * r * 0.95 * t, at.y + std::sin(aa) * r * 0.95 * t});
        }
        c.Fill(paint::Band(line, r * 0.2, r * 0.06), main);
        std::vector<Pt> st = {at, {at.x + std::cos(a - 0.25) * r * 1.05, at.y + std::sin(a - 0.25) * r * 1.05}};
        Line(c, st, 2, second);
        c.Fill(paint::Circle(st[1], 3.5), centre);
      }
      c.Fill(paint::Circle(at, r * 0.14), paint::Shade(main, 0.7));
      break;
    }
    case Style::Stars: {  // statice: a spray of small star florets
      c.Fill(paint::Circle(at, r), paint::WithAlpha(second, 0.35));
      const Pt spots[] = {{0, 0}, {-0.5, 0.35}, {0.5, 0.35}, {-0.45, -0.35}, {0.45, -0.35}, {0, 0.62}, {0, -0.6}};
      int k = 0;
      for (Pt s : spots) {
        Pt p{at.x + s.x * r, at.y + s.y * r};
        Blob(c, Star(p, r * 0.34, r * 0.15), (k++ % 2) ? second : main, 2);
        c.Fill(paint::Circle(p, r * 0.07), centre);
      }
      break;
    }
  }
  return true;
}

}  // namespace icons
