// The bare body, the limbs and the makeup pictures.
#include <cmath>

#include "tools/character/Art.h"
#include "tools/character/Figure.h"

namespace art {
using namespace paint;
using figure::Mirror;

namespace {
constexpr double kPi = 3.14159265358979;

// Strokes all the parts before filling any, so the fill hides the inner half of each line and the
// lines where parts overlap. What stays is one outline round the whole group, lw wide, which is
// why the stroke is drawn at twice lw.
void ShapeUnion(Canvas& c, const std::vector<Path>& parts, Rgb fill, Rgb line, double lw = 1.6) {
  for (auto& p : parts) c.Stroke(p, lw * 2, line);
  c.Fill(parts, fill);
}

Path MirrorIf(const Path& p, bool mirror) { return mirror ? MirrorX(p) : p; }
// The figure is centred on x = 0 and the drawings give the left-hand slot, at positive x; a slot
// ending in "_r" gets the mirror image.
Pt M(Pt p, bool mirror) { return mirror ? Mirror(p) : p; }

// Corners alternate between the two radii, 180 / points degrees apart: five points give ten
// corners 36 degrees apart. The default rot of 90 puts the first tip straight up.
Path Star(Pt c, double r, double inner, int points = 5, double rot = 90) {
  Path p;
  for (int i = 0; i < points * 2; ++i) {
    double a = (rot + 180.0 * i / points) * kPi / 180;
    double rr = i % 2 ? inner : r;
    p.push_back({c.x + rr * std::cos(a), c.y + rr * std::sin(a)});
  }
  return p;
}

// Fills a limb and outlines it only below `lineBelowY`, so the end that
// tucks under the previous limb shows no seam.
void LimbPart(Canvas& c, const Path& p, double lineBelowY) {
  c.PushClip(RoundRect(-400, -400, 400, lineBelowY, 0));
  // Twice the 1.6 that the other limbs pass to Shape, because the fill below covers the inner
  // half. The fill comes after PopClip so that it also reaches the part left without a line.
  c.Stroke(p, 3.2, figure::SkinLine());
  c.PopClip();
  c.Fill(p, figure::Skin());
}

void Hand(Canvas& c, bool mirror) {
  // A relaxed hand seen from the side, the thumb in front.
  Path hand = Smooth({{55.5, 286}, {65, 286}, {68, 272}, {68.5, 258}, {66, 248}, {61, 242}, {56.5, 246}, {54, 255},
                      {51, 261}, {50.5, 267}, {53, 274}}, 6);
  // The hand's top edge is at y 286, so a limit of 281 leaves the last 5 units, under the forearm,
  // without an outline.
  LimbPart(c, MirrorIf(hand, mirror), 281);
  c.Stroke(MirrorIf({{53.5, 270}, {55.5, 262}, {57, 257}}, mirror), 1.0, figure::SkinShade(), false);
  c.Stroke(MirrorIf({{62, 250}, {63, 245}}, mirror), 0.9, figure::SkinShade(), false);
}

void OpenHand(Canvas& c) {
  // Palm with spread fingers pointing along the arm (down at rest, up
  // when the arm is raised to wave).
  std::vector<Path> parts;
  parts.push_back(Ellipse({61, 262}, 11, 12));
  // Degrees, with -90 straight down. Each finger starts inside the palm, on a 7 x 8 ellipse within
  // the 11 x 12 one, so the union hides the joint. The third, at -82 and 18 long, runs from about
  // (62, 254) to (64.5, 236).
  const double angles[4] = {-115, -98, -82, -66};
  const double lens[4] = {15, 19, 18, 14};
  for (int i = 0; i < 4; ++i) {
    double a = angles[i] * kPi / 180;
    Pt base{61 + 7 * std::cos(a), 262 + 8 * std::sin(a)};
    Pt tip{base.x + lens[i] * std::cos(a), base.y + lens[i] * std::sin(a)};
    parts.push_back(Limb(base, tip, 6, 5));
  }
  parts.push_back(Limb({52, 266}, {42, 258}, 7, 6));
  ShapeUnion(c, parts, figure::Skin(), figure::SkinLine());
  c.Fill(Ellipse({61, 264}, 5, 4), WithAlpha(figure::SkinShade(), 0.6));
}
}  // namespace

// Takes the right half of an outline from the top to the bottom and appends the mirrored points in
// reverse, so the path climbs back up the other side. Points on the axis are not repeated: (0,10),
// (5,5), (0,0) gains just (-5,5). An empty half gives an empty path.
Path Sym(const std::vector<Pt>& r, int smooth) {
  std::vector<Pt> all = r;
  for (size_t i = r.size(); i-- > 0;) {
    if (std::fabs(r[i].x) < 1e-9) continue;
    all.push_back(Mirror(r[i]));
  }
  return smooth > 0 ? Smooth(all, smooth) : all;
}

// A tapered bar with round ends; w0 and w1 are full widths at a and b. With a = (0,0) and b =
// (10,0), n points up, so the first arc turns from 90 to -90 degrees round b and the second from
// 270 to 90 round a, which makes one closed contour.
Path Limb(Pt a, Pt b, double w0, double w1) {
  double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  // Equal ends have no direction and would divide by zero below, so they give a circle of width
  // w0.
  if (len == 0) return Ellipse(a, w0 / 2, w0 / 2);
  Pt d{dx / len, dy / len}, n{-d.y, d.x};
  double r0 = w0 / 2, r1 = w1 / 2, base = std::atan2(n.y, n.x);
  Path p;
  for (int i = 0; i <= 10; ++i) {  // around b, from +n through +d to -n
    double t = base - kPi * i / 10;
    p.push_back({b.x + r1 * std::cos(t), b.y + r1 * std::sin(t)});
  }
  for (int i = 0; i <= 10; ++i) {  // around a, from -n through -d to +n
    double t = base + kPi - kPi * i / 10;
    p.push_back({a.x + r0 * std::cos(t), a.y + r0 * std::sin(t)});
  }
  return p;
}

void Sparkle(Canvas& c, Pt p, double r, Rgb col) {
  c.Fill(Star(p, r, r * 0.28, 4, 0), col);
  // The white core, at 0.25 r, stays within the star's waist at 0.28 r, so the coloured tips keep
  // their shape.
  c.Fill(Circle(p, r * 0.25), {1, 1, 1, 1});
}

void Flower(Canvas& c, Pt p, double r, Rgb petal, Rgb heart, int petals) {
  Rgb line = Shade(petal, 0.7);
  std::vector<Path> parts;
  for (int i = 0; i < petals; ++i) {
    double a = (90 + 360.0 * i / petals) * kPi / 180;
    // Petal centres lie 0.55 r out with a radius of 0.5 r, so the flower reaches 1.05 r. Five
    // neighbours are about 0.65 r apart and overlap, which lets ShapeUnion join them without inner
    // lines.
    parts.push_back(Ellipse({p.x + r * 0.55 * std::cos(a), p.y + r * 0.55 * std::sin(a)}, r * 0.5, r * 0.5, 16));
  }
  ShapeUnion(c, parts, petal, line, r > 6 ? 0.8 : 0.5);
  c.Fill(Circle(p, r * 0.32), heart);
}

// Draws one slot's picture at its place in the whole figure, so that the separate pictures line
// up. Paired limbs are matched by prefix and mirrored for "_r"; a slot name that matches no branch
// leaves the canvas as it was.
void DrawBody(Canvas& c, const std::string& slot) {
  Rgb skin = figure::Skin(), shade = figure::SkinShade(), line = figure::SkinLine();
  bool r = slot.size() > 2 && slot.compare(slot.size() - 2, 2, "_r") == 0;
  if (slot == "yingzi") {
    // A soft shadow on the floor under the feet.
    for (int i = 0; i < 4; ++i) c.Fill(Ellipse({0, 1}, 66 - i * 9, 10 - i * 1.5), WithAlpha(Hex("#8A5A6A"), 0.07));
  } else if (slot == "tou") {
    // Ears go first, so that the face drawn next covers their inner edges.
    for (bool m : {false, true}) {
      c.Shape(MirrorIf(Ellipse({61, 533}, 9, 13), m), skin, line, 1.4);
      c.Fill(MirrorIf(Ellipse({62, 533}, 4, 7), m), shade);
    }
    Path face = Sym({{0, 614}, {40, 608}, {59, 586}, {63, 546}, {58, 512}, {44, 490}, {22, 478}, {0, 474}}, 8);
    c.Shape(face, skin, line, 1.6);
    c.Fill(Ellipse({0, 519}, 2.4, 1.7), shade);
  } else if (slot == "zui") {
    c.Fill(Smooth({{-6, 500}, {0, 496}, {6, 500}, {0, 492.5}}, 6), Hex("#E86F86"));
    c.Stroke({{-8, 501}, {-4, 498}, {0, 497.5}, {4, 498}, {8, 501}}, 1.6, Hex("#C94A66"), false);
  } else if (slot == "meimao") {
    for (bool m : {false, true})
      c.Fill(MirrorIf(Band({{13, 571}, {24, 575.5}, {36, 576.5}, {47, 572}}, 3.0, 1.6), m), Hex("#8C5B4B"));
  } else if (slot == "shenti") {
    Path torso = Sym({{0, 496}, {12, 496}, {12, 470}, {18, 461}, {34, 456}, {47, 450}, {51, 439}, {48, 426}, {41, 413},
                      {35, 395}, {30, 377}, {27, 362}, {28, 342}, {0, 342}}, 6);
    c.Shape(torso, skin, line, 1.6);
    // The camisole below runs down to y 330 while the torso ends at 342; the clip trims it to the
    // body.
    c.PushClip(torso);
    c.Fill(Ellipse({0, 488}, 13, 9), shade);
    // Camisole with lace and a small bow.
    Path cami = Sym({{0, 434}, {14, 437}, {28, 442}, {36, 436}, {40, 412}, {34, 390}, {32, 360}, {33, 330}, {0, 330}}, 6);
    c.Shape(cami, Hex("#FFFFFF"), Hex("#E8C9D2"), 1.2);
    for (bool m : {false, true}) c.Stroke(MirrorIf({{22, 441}, {25, 456}}, m), 2.4, Hex("#FFFFFF"), false);
    for (int i = -4; i <= 4; ++i) c.Fill(Circle({i * 7.0, 436.5 + std::fabs(i) * 0.6}, 1.6), Hex("#F7D6E0"));
    Flower(c, {0, 428}, 4, Hex("#F7B6C8"), Hex("#FFFFFF"), 4);
    c.PopClip();
    for (bool m : {false, true}) c.Stroke(MirrorIf({{10, 452}, {20, 450}, {28, 452}}, m), 1.0, shade, false);
  } else if (slot == "yao") {
    Path brief = Sym({{0, 376}, {30, 376}, {33, 356}, {38, 336}, {42, 318}, {42, 304}, {30, 300}, {14, 296}, {0, 292}}, 6);
    c.Shape(brief, Hex("#FFFFFF"), Hex("#E8C9D2"), 1.2);
    c.Fill(Sym({{0, 376}, {30, 376}, {31, 368}, {0, 368}}), Hex("#F7D6E0"));
  } else if (slot.rfind("dabi", 0) == 0) {
    c.Shape(Limb(M({44, 448}, r), M(figure::kElbow, r), 22, 17), skin, line, 1.6);
  } else if (slot.rfind("xiaobi", 0) == 0) {
    // Starts at the elbow with the width of 17 that the upper arm ends with, so the joint shows no
    // step.
    LimbPart(c, Limb(M(figure::kElbow, r), M(figure::kWrist, r), 17, 13), 364);
  } else if (slot == "shou_l_1" || slot == "shou_r") {
    Hand(c, r);
  } else if (slot == "shou_l_2") {
    OpenHand(c);
  } else if (slot.rfind("datui", 0) == 0) {
    c.Shape(Limb(M({20, 316}, r), M({20, 172}, r), 40, 25), skin, line, 1.6);
  } else if (slot.rfind("xiaotui", 0) == 0) {
    Path shin = Smooth({{10, 184}, {20, 184}, {30, 184}, {32.3, 178}, {33.5, 146}, {31, 100}, {27, 58}, {26, 36}, {14, 36}, {12, 60},
                        {8.5, 104}, {7.5, 146}, {7.7, 178}}, 6);
    LimbPart(c, MirrorIf(shin, r), 179);
  } else if (slot.rfind("jiao", 0) == 0) {
    Path foot = Smooth({{13, 42}, {27, 42}, {28, 26}, {33, 14}, {36, 6}, {33, 1}, {22, -0.5}, {12, 0.5}, {8, 5}, {9, 16}, {12, 28}}, 6);
    LimbPart(c, MirrorIf(foot, r), 31);
    for (double x : {24.0, 28.0, 31.5}) c.Stroke(MirrorIf({{x, 4}, {x + 0.5, 1}}, r), 0.9, shade, false);
  }
}

void DrawBlush(Canvas& c, int id) {
  Rgb pink = Hex("#F58FA3");
  for (bool m : {false, true}) {
    // The nested shapes are placed for one cheek and repeated mirrored. An id other than 2, 3 or 4
    // gets the plain blush with three light strokes.
    Pt cheek = M({38, 514}, m);
    switch (id) {
      case 2:
        c.Fill(Ellipse(cheek, 14, 8), WithAlpha(Hex("#FF9A76"), 0.5));
        // Sits on the axis, so both passes of the loop draw it in the same place and its 0.35
        // alpha builds up to about 0.58.
        c.Fill(Ellipse(M({0, 519}, m), 4, 2.5), WithAlpha(Hex("#FF9A76"), 0.35));
        break;
      case 3:
        c.Fill(Ellipse(cheek, 10, 5.5), WithAlpha(pink, 0.35));
        for (auto s : {Pt{50, 534}, Pt{54, 522}, Pt{46, 516}}) {
          Pt q = M(s, m);
          c.Fill(Star(q, s.y > 530 ? 5 : 3.6, s.y > 530 ? 2.2 : 1.6), Hex("#FFC93C"));
        }
        break;
      case 4:
        c.Fill(Ellipse(cheek, 10, 5.5), WithAlpha(pink, 0.3));
        for (auto s : {Pt{10, 524}, Pt{16, 521}, Pt{22, 525}, Pt{28, 520}, Pt{34, 524}, Pt{14, 516}, Pt{26, 514}})
          c.Fill(Circle(M(s, m), 1.3), WithAlpha(Hex("#B9785A"), 0.75));
        break;
      default:
        c.Fill(Ellipse(cheek, 11, 6), WithAlpha(pink, 0.45));
        for (int i = 0; i < 3; ++i)
          c.Stroke(MirrorIf({{32.0 + i * 4, 511}, {30.0 + i * 4, 516}}, m), 1.0, WithAlpha(Hex("#FFFFFF"), 0.8), false);
        break;
    }
  }
}

void DrawEyeShape(Canvas& c, int id, bool left) {
  bool m = !left;
  Rgb lash = Hex("#3B2530"), lower = Hex("#B9786E"), white = Hex("#FFFFFF");
  Pt e = figure::kEye;
  // Offsets are measured from the eye's centre, with positive dx towards the outer corner;
  // mirroring happens here, so the shapes below serve both eyes.
  auto P = [&](double dx, double dy) { return M({e.x + dx, e.y + dy}, m); };
  std::vector<Pt> whitePts, lashPts;
  double lashW = 3.2;
  switch (id) {
    case 6:  // peach blossom: round, soft pink lid
      whitePts = {P(-14, 0), P(-9, 9.5), P(2, 11), P(12, 7), P(15, -1), P(9, -9), P(-2, -10.5), P(-11, -7)};
      lashPts = {P(-15, 1), P(-9, 11), P(2, 12.6), P(12, 9), P(16.5, 1)};
      // Painted before the white of the eye, which then covers the part that reaches into it.
      c.Fill(Ellipse(P(0, -13), 14, 4), WithAlpha(Hex("#F7A8B8"), 0.35));
      break;
    case 7:  // cat: lifted outer corner and a wing
      whitePts = {P(-14, -1), P(-8, 8.5), P(3, 11), P(13, 9), P(17, 4), P(10, -7), P(-2, -10), P(-11, -7)};
      lashPts = {P(-15, 0), P(-8, 10), P(3, 12.6), P(13, 10.5), P(19, 8), P(23, 11)};
      lashW = 3.4;
      break;
    case 8:  // deer: big and round, long lashes
      whitePts = {P(-15, 0), P(-10, 10.5), P(1, 12.5), P(12, 9), P(15.5, 0), P(10, -10), P(0, -12), P(-10, -9)};
      lashPts = {P(-16, 1), P(-10, 12), P(1, 14), P(12, 10.5), P(17, 1)};
      break;
    default:  // almond
      whitePts = {P(-14, -1), P(-8, 9), P(3, 10.6), P(12, 7.5), P(15.5, 1), P(9, -8), P(-2, -10), P(-11, -7)};
      lashPts = {P(-15, 0), P(-8, 10.5), P(3, 12.2), P(12, 9), P(17, 2.5)};
      break;
  }
  Path w = Smooth(whitePts, 6);
  c.Shape(w, white, lower, 0.9);
  // The upper lash line sits on the lid above the white.
  c.Fill(Band(lashPts, lashW * 0.7, lashW), lash);
  if (id == 8)
    for (int i = 0; i < 3; ++i) c.Fill(Band({P(9 + i * 3.0, 10.5 - i * 1.5), P(13 + i * 4.0, 14 - i * 2.0)}, 1.8, 0.6), lash);
  if (id == 7) c.Fill(Band({P(17, 7.5), P(24, 12)}, 2.6, 0.8), lash);
  c.Stroke({P(-9, -8.8), P(0, -10.8), P(8, -8.8)}, 0.9, WithAlpha(lower, 0.8), false);
}

void DrawIris(Canvas& c, int id, bool left) {
  static const char* kColors[] = {"#B87424", "#2F5FB3", "#2E9E6A", "#8A5CC8", "#D04A6A", "#667085"};
  // An id outside 1 to 6 falls back to the first colour, which also keeps the index inside the
  // table.
  Rgb base = Hex(kColors[(id >= 1 && id <= 6) ? id - 1 : 0]);
  Pt e = figure::kEye;
  Pt ctr = left ? Pt{e.x, e.y - 0.5} : Mirror({e.x, e.y - 0.5});
  c.Shape(Circle(ctr, 8.4), base, Shade(base, 0.55), 0.8);
  // The shading ellipse below is 10 wide each way and the iris 8.4, so it has to be cut to the
  // circle.
  c.PushClip(Circle(ctr, 8.4));
  c.Fill(Ellipse({ctr.x, ctr.y + 6}, 10, 5), WithAlpha(Shade(base, 0.6), 0.8));
  c.Fill(Ellipse({ctr.x, ctr.y - 5}, 6, 3), WithAlpha(Shade(base, 1.5), 0.7));
  c.PopClip();
  c.Fill(Ellipse(ctr, 3.8, 4.2), Hex("#1E1420"));
  // The highlights are not mirrored: both eyes show the large one at the upper left, as under a
  // single light.
  c.Fill(Circle({ctr.x - 3, ctr.y + 3}, 2.4), {1, 1, 1, 1});
  c.Fill(Circle({ctr.x + 2.8, ctr.y - 2.8}, 1.2), {1, 1, 1, 0.9});
  if (id == 6) Sparkle(c, {ctr.x + 3.2, ctr.y + 2.4}, 2.2, {1, 1, 1, 1});
}

}  // namespace art
