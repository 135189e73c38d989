// Clothes pictures by part and kind: each kind has its own silhouette, each
// piece its collection's colours; higher qualities get gold trims and
// sparkles.
#include <cmath>

#include "tools/character/Art.h"
#include "tools/character/Figure.h"

namespace art {
using namespace paint;
using figure::Mirror;

namespace {
constexpr double kPi = 3.14159265358979;

// Outlines: darker than the fill, warmed so that white and pale pieces keep
// a soft line.
Rgb LineOf(Rgb c) { return Mix(Shade(c, 0.6), Hex("#7A4E5A"), 0.3); }
Rgb Gold() { return Hex("#E8B64A"); }
// Rank 4 is where gold replaces the accent colour; Decorate starts its sparkles at the same rank.
Rgb Trim(const Look& l) { return l.rank >= 4 ? Gold() : l.accent; }
bool Has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }
bool RightSide(const std::string& slot) { return slot.size() > 2 && slot.compare(slot.size() - 2, 2, "_r") == 0; }
Path MirrorIf(const Path& p, bool m) { return m ? MirrorX(p) : p; }
Pt M(Pt p, bool m) { return m ? Mirror(p) : p; }

// A linear congruential step on 32 bits, where overflow simply wraps. The low 8 bits are dropped
// because they repeat with short periods in such a generator. The state is the caller's variable,
// so each call moves it on and equal seeds give equal sequences.
uint32_t Next(uint32_t& s) {
  s = s * 1664525u + 1013904223u;
  return s >> 8;
}
// Gives 0 up to 0.9999 in steps of 1/10000, so a position scaled by it stays short of the far
// edge.
double Rand(uint32_t& s) { return double(Next(s) % 10000) / 10000.0; }

// Strokes every part at double width before filling, as the body pictures do, so overlapping parts
// share one outer line. The line colour is derived from the fill, which lets callers pass a single
// colour.
void Outlined(Canvas& c, const std::vector<Path>& parts, Rgb fill, double lw = 1.6) {
  for (auto& p : parts) c.Stroke(p, lw * 2, LineOf(fill));
  c.Fill(parts, fill);
}
void Outlined(Canvas& c, const Path& p, Rgb fill, double lw = 1.6) { Outlined(c, std::vector<Path>{p}, fill, lw); }

// A light print over a shape, chosen by the piece, and sparkles for the
// higher qualities.
void Decorate(Canvas& c, const std::vector<Path>& shape, const Look& l, double x0, double y0, double x1, double y1) {
  // Leaves before PushClip, so the clip stack stays balanced. Plain pieces get neither print nor
  // sparkles.
  if (l.plain) return;
  // The multiplication spreads neighbouring seeds far apart, wrapping at 32 bits, so pieces with
  // close seeds do not get similar layouts.
  uint32_t s = l.seed * 2654435761u + 7;
  // The remainder picks the print: 0 none, 1 dots, 2 flowers, 3 slanted stripes. Seed 10 gives 2,
  // so flowers.
  int kind = int(l.seed % 4);
  // The prints are laid out over the bounding box x0..x1, y0..y1; this clip cuts them to the real
  // shape. A box smaller than the shape would leave part of it bare.
  c.PushClip(shape);
  Rgb ink = WithAlpha(l.accent, 0.85);
  if (kind == 1) {
    // Odd rows are moved by 7, half the spacing of 14, so the dots stand staggered.
    for (double y = y0 + 6; y < y1; y += 14)
      for (double x = x0 + (int((y - y0) / 14) % 2 ? 7 : 0); x < x1; x += 14) c.Fill(Circle({x, y}, 2.2), ink);
  } else if (kind == 2) {
    // The count follows the area: a bodice box of 88 x 110 is 9680, and 9680 / 900 gives 10, plus
    // 2 makes 12 flowers. The 2 keeps some print on very small shapes.
    int n = int((x1 - x0) * (y1 - y0) / 900) + 2;
    for (int i = 0; i < n; ++i)
      Flower(c, {x0 + Rand(s) * (x1 - x0), y0 + Rand(s) * (y1 - y0)}, 3.5 + Rand(s) * 2.5, l.accent, Shade(l.main, 0.9), 5);
  } else if (kind == 3) {
    // Each stripe leans right by half the box's height, so the first ones must start left of the
    // box for the upper left corner to be covered.
    for (double x = x0 - (y1 - y0); x < x1; x += 12)
      c.Fill(Band({{x, y0}, {x + (y1 - y0) * 0.5, y1}}, 3, 3), WithAlpha(l.accent, 0.25));
  }
  if (l.rank >= 4) {
    // Rank 4 gets 3 sparkles, rank 5 gets 5 and rank 6 gets 6.
    int n = l.rank >= 6 ? 6 : l.rank >= 5 ? 5 : 3;
    for (int i = 0; i < n; ++i)
      Sparkle(c, {x0 + Rand(s) * (x1 - x0), y0 + Rand(s) * (y1 - y0)}, 3 + Rand(s) * 2.5, Hex("#FFF4C2"));
  }
  c.PopClip();
}

// s sets the size: the loops reach 1.1 s to either side of p. The knot is drawn last, over the
// point where they meet.
void Bow(Canvas& c, Pt p, double s, Rgb col) {
  Path left = Polygon({{p.x, p.y}, {p.x - s, p.y + s * 0.7}, {p.x - s * 1.1, p.y - s * 0.6}});
  Path right = Polygon({{p.x, p.y}, {p.x + s * 1.1, p.y - s * 0.6}, {p.x + s, p.y + s * 0.7}});
  Outlined(c, {Smooth(left, 4), Smooth(right, 4)}, col, 1.0);
  Outlined(c, Circle(p, s * 0.32), Shade(col, 0.9), 0.8);
}

void Button(Canvas& c, Pt p, double r, Rgb col) {
  Outlined(c, Circle(p, r), col, 0.8);
  c.Fill(Circle({p.x - r * 0.3, p.y + r * 0.3}, r * 0.35), WithAlpha({1, 1, 1, 1}, 0.6));
}

// Hair ---------------------------------------------------------------------

void HairShine(Canvas& c, const std::vector<Path>& hair, Rgb h, double y) {
  // The band is a fixed 88 wide whatever the style; the clip keeps it on the hair.
  c.PushClip(hair);
  c.Fill(Band({{-44, y - 14}, {-20, y - 2}, {0, y}, {20, y - 2}, {44, y - 14}}, 5, 5), WithAlpha(Shade(h, 1.35), 0.55));
  c.PopClip();
}

// Draws the hair behind the head. Tails or a bun are added to the same list as the main shape, so
// Outlined merges them without a seam. A style that matches no word gets the plain long shape in
// the last branch.
void HairBack(Canvas& c, const std::string& style, const Look& l) {
  Rgb h = l.hair;
  std::vector<Path> parts;
  if (Has(style, "双马尾")) {
    parts.push_back(Sym({{0, 642}, {48, 634}, {74, 606}, {82, 562}, {78, 522}, {62, 500}, {0, 496}}, 6));
    Path tail = Smooth({{68, 604}, {94, 596}, {108, 562}, {110, 510}, {102, 452}, {108, 404}, {96, 370}, {84, 384},
                        {86, 430}, {80, 480}, {78, 534}, {66, 578}}, 6);
    parts.push_back(tail);
    parts.push_back(MirrorX(tail));
  } else if (Has(style, "长卷发")) {
    parts.push_back(Sym({{0, 644}, {50, 636}, {80, 606}, {92, 560}, {96, 506}, {92, 462}, {100, 420}, {94, 378},
                         {102, 346}, {86, 326}, {70, 336}, {56, 322}, {40, 334}, {22, 324}, {0, 332}}, 6));
  } else if (Has(style, "丸子头")) {
    parts.push_back(Sym({{0, 640}, {46, 632}, {72, 606}, {80, 566}, {78, 526}, {68, 504}, {0, 500}}, 6));
    parts.push_back(Circle({0, 658}, 30));
  } else if (Has(style, "公主编发")) {
    parts.push_back(Sym({{0, 642}, {48, 634}, {76, 606}, {86, 562}, {88, 500}, {84, 450}, {70, 424}, {50, 432}, {0, 430}}, 6));
  } else if (Has(style, "波波头")) {
    parts.push_back(Sym({{0, 642}, {48, 636}, {76, 610}, {88, 566}, {88, 512}, {84, 476}, {70, 458}, {40, 456}, {0, 456}}, 6));
  } else {
    parts.push_back(Sym({{0, 640}, {48, 632}, {76, 604}, {84, 560}, {85, 500}, {84, 462}, {76, 444}, {56, 450}, {0, 448}}, 6));
  }
  Outlined(c, parts, h, 1.8);
  // The shading ellipse is placed by the head, not by the style, so it is clipped to whichever
  // parts were chosen.
  c.PushClip(parts);
  // Shadow behind the head keeps the back hair darker than the front.
  c.Fill(Ellipse({0, 540}, 74, 80), WithAlpha(Shade(h, 0.82), 0.7));
  c.PopClip();
  // The bows come after the clip is lifted and on top of the hair, near where the tails leave the
  // head, and stick out past its edge.
  if (Has(style, "双马尾"))
    for (bool m : {false, true}) Bow(c, M({76, 600}, m), 10, l.accent);
  if (Has(style, "丸子头")) {
    c.Stroke(Ellipse({0, 658}, 18, 18), 1.2, LineOf(h), true);
    c.Fill(Band({{-26, 634}, {0, 628}, {26, 634}}, 5, 5), l.accent);
  }
}

// Builds the crown, both side locks and the fringe as one closed outline that leaves the face
// open. Each style changes just the numbers: sx is the locks' outer x, lockY the height where they
// end, and lockIn their inner edge.
void HairFront(Canvas& c, const std::string& style, const Look& l) {
  Rgb h = l.hair;
  double sx = 70, lockY = 490, lockIn = 55;
  std::vector<Pt> bangs;  // from the right temple to the left one
  if (Has(style, "波波头")) {
    sx = 78, lockY = 472, lockIn = 58;
    bangs = {{56, 590}, {44, 580}, {34, 584}, {24, 578}, {12, 583}, {0, 577}, {-12, 583}, {-24, 578}, {-34, 584}, {-44, 580}, {-56, 590}};
  } else if (Has(style, "长卷发")) {
    sx = 76, lockY = 440, lockIn = 57;
    bangs = {{56, 584}, {40, 574}, {22, 584}, {8, 604}, {0, 610}, {-8, 604}, {-22, 584}, {-40, 574}, {-56, 584}};
  } else if (Has(style, "双马尾")) {
    sx = 70, lockY = 500, lockIn = 56;
    bangs = {{56, 590}, {44, 578}, {30, 582}, {16, 576}, {2, 584}, {-12, 580}, {-26, 590}, {-40, 596}, {-52, 602}};
  } else if (Has(style, "丸子头")) {
    sx = 68, lockY = 520, lockIn = 57;
    bangs = {{56, 594}, {40, 586}, {26, 590}, {12, 584}, {0, 590}, {-12, 584}, {-26, 590}, {-40, 586}, {-56, 594}};
  } else if (Has(style, "公主编发")) {
    sx = 72, lockY = 484, lockIn = 56;
    bangs = {{56, 590}, {42, 582}, {26, 588}, {10, 600}, {-4, 596}, {-20, 586}, {-36, 582}, {-56, 588}};
  } else {
    bangs = {{56, 582}, {44, 572}, {30, 578}, {16, 584}, {2, 590}, {-14, 596}, {-30, 600}, {-46, 598}, {-57, 592}};
  }
  // Goes up the left outer side, over the crown and down the right one, then up the inner edge to
  // the right temple. With the default 70, 490 and 55 the right lock ends in a tip at (62.5, 486).
  std::vector<Pt> pts = {{-sx, lockY}, {-sx - 4, 540}, {-sx + 2, 594}, {-52, 626}, {0, 640}, {52, 626},
                         {sx - 2, 594}, {sx + 4, 540}, {sx, lockY}, {(sx + lockIn) / 2, lockY - 4}, {lockIn, lockY + 8},
                         {lockIn + 3, 548}, {58, 580}};
  // The fringe must run from right to left here, since the outline arrives at the right temple and
  // goes on down the left lock. A list in the other direction would make the contour cross itself.
  pts.insert(pts.end(), bangs.begin(), bangs.end());
  pts.insert(pts.end(), {{-58, 580}, {-lockIn - 3, 548}, {-lockIn, lockY + 8}, {-(sx + lockIn) / 2, lockY - 4}});
  std::vector<Path> parts{Smooth(pts, 6)};
  if (Has(style, "公主编发")) {
    // A braid over the right shoulder, tied with a ribbon.
    for (int i = 0; i < 9; ++i) {
      // t runs from 0 to 1 over nine beads, from (-62, 500) down to (-72, 370). They swing 3 units
      // to either side in turn and narrow from 11 to 8; the ribbon drawn later at (-72, 372)
      // closes the end.
      double t = i / 8.0;
      Pt p{-62 - 10 * t, 500 - 130 * t};
      parts.push_back(Ellipse({p.x + (i % 2 ? 3 : -3), p.y}, 11 - 3 * t, 9, 16));
    }
  }
  Outlined(c, parts, h, 1.8);
  HairShine(c, parts, h, 628);
  // The strand lines fan outwards as they come down and are cut where the fringe ends.
  c.PushClip(parts);
  Rgb strand = WithAlpha(LineOf(h), 0.7);
  for (double x : {-34.0, -12.0, 14.0, 36.0}) c.Stroke({{x * 0.6, 636}, {x * 0.9, 616}, {x, 596}}, 1.0, strand, false);
  c.PopClip();
  if (Has(style, "公主编发")) {
    c.Fill(Band({{-58, 612}, {-30, 630}, {0, 636}, {30, 630}, {58, 612}}, 9, 9), Shade(h, 0.9));
    // Nine short slanted strokes mark the plaits; each step away from the middle lowers them by
    // 2.5, to follow the curve of the band.
    for (int i = -4; i <= 4; ++i) c.Stroke({{i * 13.0 - 4, 628 - std::fabs(i) * 2.5}, {i * 13.0 + 4, 636 - std::fabs(i) * 2.5}}, 1.0, LineOf(h), false);
    Bow(c, {-72, 372}, 9, l.accent);
  }
}

// Hats ---------------------------------------------------------------------

void Hat(Canvas& c, const std::string& style, const Look& l) {
  Rgb main = l.main;
  if (Has(style, "花冠")) {
    Rgb leaf = Hex("#7DBE6A");
    c.Fill(Band({{-62, 596}, {-40, 624}, {0, 638}, {40, 624}, {62, 596}}, 5, 5), Shade(leaf, 0.8));
    // A fixed number is added to the seed, so the wreath does not start from the same state as
    // another drawing of a piece with that seed.
    uint32_t s = l.seed + 11;
    for (int i = 0; i < 8; ++i) {
      // Eight leaves at 160, 140 and so on to 20 degrees, on an arc 66 wide and 46 high above (0,
      // 592), which follows the top of the head.
      double a = (160 - 140.0 * i / 7) * kPi / 180;
      Pt p{66 * std::cos(a), 592 + 46 * std::sin(a)};
      // The leaf is turned about p, a point near its inner end and not its centre, so it swings
      // out from the wreath like a leaf on a stem.
      Outlined(c, Rotate(Ellipse({p.x + 9, p.y + 3}, 8, 3.5), p, 30 + Rand(s) * 60), leaf, 0.8);
    }
    for (int i = 0; i < 7; ++i) {
      double a = (155 - 130.0 * i / 6) * kPi / 180;
      Pt p{64 * std::cos(a), 592 + 46 * std::sin(a)};
      // Flowers 1, 3 and 5 are big and in the main colour; the four between them and at the ends
      // are small and in the accent colour.
      bool big = i % 2 == 1;
      Flower(c, p, big ? 12 : 9, big ? main : l.accent, big ? Trim(l) : main, 5);
    }
  } else if (Has(style, "发箍")) {
    Path band = Band({{-64, 568}, {-56, 604}, {-30, 628}, {0, 638}, {30, 628}, {56, 604}, {64, 568}}, 9, 9);
    Outlined(c, band, main, 1.2);
    Bow(c, {32, 632}, 14, l.rank >= 4 ? Gold() : l.accent);
    Decorate(c, {band}, l, -64, 560, 64, 640);
  } else if (Has(style, "贝雷帽")) {
    Path beret = Rotate(Ellipse({10, 646}, 70, 24), {10, 646}, -10);
    Outlined(c, beret, main, 1.6);
    Decorate(c, {beret}, l, -60, 620, 80, 672);
    c.Fill(Band({{-54, 628}, {0, 622}, {56, 616}}, 6, 6), Shade(main, 0.82));
    Outlined(c, Rotate(Ellipse({16, 674}, 4, 7), {16, 674}, -10), Shade(main, 0.9), 1.0);
  } else if (Has(style, "草编帽")) {
    // Straw keeps its own colour, so the piece's main colour shows in the ribbon and the accent in
    // the flower.
    Rgb straw = Hex("#EBCB8B");
    Path brim = Ellipse({0, 610}, 112, 22);
    Path crown = Smooth({{-56, 612}, {-58, 642}, {-40, 668}, {0, 676}, {40, 668}, {58, 642}, {56, 612}, {0, 606}}, 6);
    // Brim and crown are outlined in separate calls, unlike merged parts, so the crown keeps its
    // line where it stands on the brim.
    Outlined(c, brim, straw, 1.6);
    Outlined(c, crown, straw, 1.6);
    c.PushClip({brim, crown});
    for (double y = 592; y < 680; y += 6) c.Stroke({{-120, y}, {120, y + 2}}, 0.8, WithAlpha(Shade(straw, 0.8), 0.6), false);
    c.PopClip();
    c.Fill(Band({{-57, 620}, {0, 614}, {57, 620}}, 12, 12), main);
    Flower(c, {44, 624}, 10, l.accent, Trim(l), 5);
  } else {  // bucket hat
    Path brim = Smooth({{-88, 596}, {-60, 616}, {0, 622}, {60, 616}, {88, 596}, {60, 590}, {0, 588}, {-60, 590}}, 6);
    Path dome = Smooth({{-58, 612}, {-56, 646}, {-32, 668}, {0, 672}, {32, 668}, {56, 646}, {58, 612}}, 6);
    // The brim goes first and a little darker, so the dome overlaps it and looks nearer.
    Outlined(c, brim, Shade(main, 0.92), 1.6);
    Outlined(c, dome, main, 1.6);
    Decorate(c, {dome}, l, -58, 606, 58, 672);
    for (double y : {598.0, 604.0}) c.Stroke({{-74, y}, {0, y + 12}, {74, y}}, 0.9, LineOf(main), false);
  }
}

// Tops and dresses ---------------------------------------------------------

std::vector<Path> Sleeve(bool right, bool shortSleeve, double widen) {
  Pt s{44, 452}, e = figure::kElbow, w{60, 287};
  if (shortSleeve)
    return {MirrorIf(Smooth({{38, 458}, {54, 454}, {61, 434}, {64, 408}, {65, 399}, {50, 397}, {35, 402}, {35, 428}}, 6), right)};
  Path band = Band({s, e, w}, 28 + widen, 20 + widen);
  Path cap = Circle({45, 446}, 14 + widen / 2);
  return {MirrorIf(band, right), MirrorIf(cap, right)};
}

// Has to follow the shape from Sleeve: the long cuff lies just above the sleeve's end at y 287,
// and each end moves out by half of widen. With widen 4 it spans x 46 to 74 instead of 48 to 72.
void SleeveCuffs(Canvas& c, bool right, bool shortSleeve, Rgb col, double widen) {
  if (shortSleeve)
    c.Fill(MirrorIf(Band({{34 - widen / 2, 403}, {64 + widen / 2, 397}}, 5, 5), right), col);
  else
    c.Fill(MirrorIf(Band({{48 - widen / 2, 293}, {72 + widen / 2, 291}}, 7, 7), right), col);
}

// Lists the right half from the neckline down to the hem for Sym to mirror. y grows upwards, so a
// smaller neckDepth gives a deeper neck and a smaller hemY a longer top.
Path TopBody(double hemY, double hemW, double neckDepth) {
  return Sym({{0, neckDepth}, {10, neckDepth + 6}, {16, 466}, {34, 460}, {50, 453}, {54, 440}, {49, 422}, {41, 402},
              {37, 382}, {36, 366}, {37, 350}, {hemW, hemY + 6}, {hemW + 1, hemY}, {0, hemY - 2}}, 5);
}

// Draws one slot per call: a sleeve for names beginning with "xiuzi", otherwise the body. What
// both need to agree on, such as the colour and the kind of coat, is settled before the split.
void Coat(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  bool sleeve = slot.rfind("xiuzi", 0) == 0;
  bool right = RightSide(slot);
  Rgb main = l.main;
  bool tee = l.plain || Has(style, "初始");
  bool knit = Has(style, "针织衫"), hoodie = Has(style, "卫衣"), trench = Has(style, "风衣"), shirt = Has(style, "衬衫");
  double widen = knit || hoodie ? 4 : trench ? 3 : 0;
  // Pulls the colour 35% towards beige before anything is drawn, so sleeves and body match.
  if (trench) main = Mix(main, Hex("#D9BC8C"), 0.35);
  if (sleeve) {
    std::vector<Path> s = Sleeve(right, tee, widen);
    Outlined(c, s, main, 1.6);
    // A mirrored sleeve lies at negative x, so the print's box is mirrored as well; otherwise the
    // pattern would miss it.
    Decorate(c, s, l, right ? -90 : 20, 250, right ? -20 : 90, 470);
    Rgb cuff = tee ? Hex("#F4B6C6") : knit || hoodie ? Shade(main, 0.85) : shirt ? Hex("#FFFFFF") : Trim(l);
    SleeveCuffs(c, right, tee, cuff, widen);
    if (knit || hoodie)
      for (int i = 0; i < 4; ++i) {
        double x = 52 + i * 5 - widen / 2;
        c.Stroke(MirrorIf({{x, 297}, {x + 1, 288}}, right), 0.8, LineOf(main), false);
      }
    if (trench) Button(c, M({66, 300}, right), 2.5, Shade(main, 0.7));
    return;
  }
  // The first match in the chain decides. Heights are measured from the floor, so the trench coat
  // at 178 is the longest and the short jacket at 350 the shortest.
  double hem = tee ? 338 : Has(style, "小外套") ? 350 : shirt ? 334 : knit ? 328 : hoodie ? 306 : trench ? 178 : 336;
  double hemW = trench ? 64 : hoodie ? 44 : knit ? 42 : 38;
  double neck = hoodie ? 452 : tee || knit ? 450 : 440;
  Path body = TopBody(hem, hemW, neck);
  // The hood is drawn before the body, which then covers its lower edge.
  if (hoodie) Outlined(c, Sym({{0, 452}, {26, 470}, {42, 462}, {44, 448}, {0, 440}}, 5), Shade(main, 0.85), 1.4);
  Outlined(c, body, main, 1.6);
  Decorate(c, {body}, l, -hemW - 10, hem, hemW + 10, 470);
  Rgb trim = Trim(l);
  if (tee) {
    c.Fill(Band({{-14, 460}, {-8, 452}, {0, 450}, {8, 452}, {14, 460}}, 4, 4), Hex("#F4B6C6"));
    c.Fill(Band({{-39, 341}, {0, 337}, {39, 341}}, 4, 4), Hex("#F4B6C6"));
    Flower(c, {-20, 420}, 6, Hex("#F7B6C8"), Hex("#FFE08A"), 5);
  } else if (Has(style, "小外套")) {
    // Open front over a white top; lapels and two buttons.
    c.Fill(Sym({{0, 446}, {10, 448}, {12, 400}, {8, 352}, {0, 352}}, 0), Hex("#FFFFFF"));
    for (bool m : {false, true}) {
      // Lapels are written for one side, slightly lighter than the coat so that they stand out
      // from it, and the loop mirrors them.
      Outlined(c, MirrorIf(Polygon({{10, 462}, {24, 458}, {22, 420}, {12, 402}}), m), Shade(main, 1.12), 1.0);
      Button(c, M({16, 384}, m), 3, trim);
      Button(c, M({16, 366}, m), 3, trim);
    }
    c.Fill(Band({{-38, 354}, {0, 350}, {38, 354}}, 5, 5), Shade(main, 0.85));
  } else if (shirt) {
    for (bool m : {false, true}) Outlined(c, MirrorIf(Polygon({{0, 446}, {14, 464}, {26, 458}, {14, 436}}), m), Hex("#FFFFFF"), 1.0);
    c.Stroke({{0, 444}, {0, 338}}, 1.2, LineOf(main), false);
    for (double y : {428.0, 404.0, 380.0, 356.0}) Button(c, {3, y}, 2.2, Hex("#FFFFFF"));
    Outlined(c, RoundRect(16, 396, 32, 412, 2), Shade(main, 1.08), 0.9);
  } else if (knit) {
    c.Fill(Band({{-16, 458}, {-8, 451}, {0, 449}, {8, 451}, {16, 458}}, 6, 6), Shade(main, 0.86));
    c.Fill(Band({{-43, 333}, {0, 329}, {43, 333}}, 9, 9), Shade(main, 0.86));
    // The rib lines are drawn over a fixed range of x and y, so the clip keeps them on the
    // knitwear.
    c.PushClip(body);
    for (double x = -36; x <= 36; x += 12) c.Stroke({{x, 440}, {x + 3, 420}, {x, 400}, {x + 3, 380}, {x, 360}, {x + 3, 340}}, 1.0, WithAlpha(LineOf(main), 0.5), false);
    c.PopClip();
  } else if (hoodie) {
    for (bool m : {false, true}) c.Stroke(MirrorIf({{6, 446}, {8, 420}}, m), 1.6, trim, false);
    Outlined(c, Sym({{0, 364}, {22, 364}, {30, 330}, {24, 318}, {0, 318}}, 0), Shade(main, 0.92), 1.0);
    c.Fill(Band({{-45, 311}, {0, 307}, {45, 311}}, 8, 8), Shade(main, 0.86));
  } else if (trench) {
    for (bool m : {false, true}) {
      Outlined(c, MirrorIf(Polygon({{0, 440}, {16, 464}, {30, 458}, {22, 420}, {6, 404}}), m), Shade(main, 1.1), 1.0);
      // Four heights on both sides make eight buttons, in two columns at x 14 and -14. The gap
      // between 376 and 300 leaves room for the belt at 356.
      for (double y : {396.0, 376.0, 300.0, 270.0}) Button(c, M({14, y}, m), 2.6, Shade(main, 0.6));
    }
    c.Stroke({{0, 404}, {2, 180}}, 1.2, LineOf(main), false);
    c.Fill(Band({{-36, 356}, {0, 352}, {36, 356}}, 9, 9), Shade(main, 0.8));
    Outlined(c, RoundRect(-6, 348, 6, 360, 1.5), trim, 0.8);
  }
}

// The necklines differ, but each shape ends 32 wide at y 352. The skirt starts 32 wide at y 370,
// so any bodice overlaps any skirt by 18 units.
Path Bodice(const std::string& neck) {
  if (neck == "sweetheart")
    return Sym({{0, 430}, {10, 438}, {22, 440}, {34, 434}, {44, 428}, {40, 404}, {34, 382}, {31, 364}, {32, 352}, {0, 352}}, 5);
  if (neck == "v")
    return Sym({{0, 412}, {14, 440}, {20, 458}, {28, 457}, {42, 430}, {39, 404}, {34, 382}, {31, 364}, {32, 352}, {0, 352}}, 5);
  return Sym({{0, 442}, {12, 448}, {18, 458}, {30, 456}, {43, 432}, {39, 406}, {34, 382}, {31, 364}, {32, 352}, {0, 352}}, 5);
}

// Draws the bodice for the slot "shangshen" and the skirt for any other. Both calls work the kind
// out from the style, so they must be given the same one to match.
void Dress(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  Rgb main = l.main, trim = Trim(l);
  bool gown = Has(style, "礼服裙"), pinafore = Has(style, "背带裙"), one = Has(style, "连衣裙"), tulle = Has(style, "纱裙");
  if (slot == "shangshen") {
    if (pinafore) {
      // A white blouse under a bib with straps.
      Path blouse = Bodice("round");
      // The blouse stays white and is not decorated; colour and print go to the bib, hence the
      // early return below.
      Outlined(c, blouse, Hex("#FFFFFF"), 1.4);
      for (bool m : {false, true}) Outlined(c, MirrorIf(Ellipse({46, 444}, 11, 9), m), Hex("#FFFFFF"), 1.2);
      Path bib = RoundRect(-20, 350, 20, 404, 3);
      Outlined(c, bib, main, 1.4);
      for (bool m : {false, true}) {
        c.Fill(MirrorIf(Band({{16, 402}, {24, 456}}, 6, 6), m), main);
        Button(c, M({14, 398}, m), 2.6, trim);
      }
      Decorate(c, {bib}, l, -20, 350, 20, 404);
      return;
    }
    // Gown and tulle get the heart-shaped neck, the one-piece dress the round one, and the
    // remaining style the v.
    Path b = Bodice(gown || tulle ? "sweetheart" : one ? "round" : "v");
    Outlined(c, b, main, 1.6);
    Decorate(c, {b}, l, -44, 350, 44, 460);
    if (one) {
      for (bool m : {false, true}) {
        Outlined(c, MirrorIf(Ellipse({47, 444}, 12, 10), m), Shade(main, 1.08), 1.2);
        Outlined(c, MirrorIf(Smooth({{0, 443}, {10, 450}, {20, 456}, {24, 446}, {14, 436}, {2, 436}}, 5), m), trim, 1.0);
      }
    }
    if (gown) {
      c.Fill(Band({{-32, 360}, {0, 357}, {32, 360}}, 9, 9), trim);
      Bow(c, {18, 360}, 10, trim);
    }
    if (tulle)
      for (int i = -2; i <= 2; ++i) Sparkle(c, {i * 12.0, 420 - std::fabs(i) * 6}, 3, Hex("#FFF6D6"));
    if (!gown && !one && !tulle) c.Fill(Band({{-32, 360}, {0, 357}, {32, 360}}, 6, 6), Shade(main, 0.85));
    return;
  }
  // The skirt.
  double hem = gown ? 34 : pinafore ? 204 : one ? 214 : tulle ? 132 : 52;
  // Half the skirt's width near the hem; the shape is built for the right half and mirrored.
  double hw = gown ? 120 : pinafore ? 70 : one ? 80 : tulle ? 104 : 96;
  std::vector<Pt> right{{0, 370}, {32, 370}, {40, 350}};
  if (gown) right.insert(right.end(), {{60, 300}, {88, 220}, {108, 130}, {hw, 60}});
  else if (tulle) right.insert(right.end(), {{70, 260}, {hw - 8, 180}});
  else right.insert(right.end(), {{(40 + hw) / 2 + 2, (350 + hem) / 2}});
  right.insert(right.end(), {{hw, hem + 8}, {hw - 4, hem}});
  // A scalloped or straight hem back to the middle.
  int scallops = gown || tulle ? 7 : one ? 5 : 0;
  // Cuts the hem into equal bows, each with a low point halfway. For hw 80, hem 214 and 5 bows, 76
  // / 5 = 15.2: the first dips to (68.4, 208) and comes back up at (60.8, 215). The last ends at x
  // = 0, the axis where Sym starts to mirror.
  for (int i = 1; i <= scallops; ++i) {
    double x = hw - 4 - (hw - 4) * i / scallops;
    right.push_back({x + (hw - 4) / scallops / 2, hem - 6});
    right.push_back({x, hem + (i == scallops ? -3 : 1)});
  }
  if (!scallops) right.push_back({0, hem - 3});
  Path skirt = Sym(right, 5);
  if (tulle) {
    // Scaling about the waist point keeps the layers together at the top while the hems separate:
    // 370 - 238 * 1.08 puts the hem of the under layer near 113, below the main one at 132, and
    // the factor 0.72 puts the top layer's near 199.
    Path under = ScaleAbout(skirt, {0, 370}, 1.06, 1.08);
    Outlined(c, under, WithAlpha(l.accent, 0.9), 1.2);
    Outlined(c, skirt, WithAlpha(main, 0.88), 1.2);
    Path top = ScaleAbout(skirt, {0, 370}, 0.86, 0.72);
    c.Fill(top, WithAlpha(Shade(main, 1.12), 0.7));
    Decorate(c, {skirt}, l, -hw, hem, hw, 370);
    uint32_t s = l.seed + 3;
    // Rand * 2 - 1 gives both sides of the middle, held to 70% of the half width; the heights run
    // from hem + 20 up to 320.
    for (int i = 0; i < 9; ++i) Sparkle(c, {(Rand(s) * 2 - 1) * hw * 0.7, hem + 20 + Rand(s) * (300 - hem)}, 2.4, Hex("#FFFFFF"));
    return;
  }
  Outlined(c, skirt, main, 1.6);
  Decorate(c, {skirt}, l, -hw, hem, hw, 370);
  c.PushClip(skirt);
  Rgb fold = WithAlpha(Shade(main, 0.8), 0.55);
  // Folds start close together at the waist, at x * 40, and fan out to x * hw at the hem, so a
  // wider skirt spreads them more.
  for (double x : {-0.55, -0.2, 0.2, 0.55}) c.Stroke({{x * 40, 350}, {x * hw * 0.9, (350 + hem) / 2}, {x * hw, hem}}, 1.4, fold, false);
  if (gown) {
    // The border and the pearls are drawn out to the full hem width and trimmed by the clip that
    // is still in force.
    c.Fill(Band({{-hw, hem + 26}, {0, hem + 20}, {hw, hem + 26}}, 10, 10), WithAlpha(trim, 0.8));
    for (double x = -hw + 10; x < hw; x += 14) c.Fill(Circle({x, hem + 8}, 2.4), WithAlpha(Hex("#FFFFFF"), 0.9));
  }
  if (one) c.Fill(Band({{-hw, hem + 12}, {0, hem + 6}, {hw, hem + 12}}, 8, 8), trim);
  c.PopClip();
  if (pinafore) {
    Outlined(c, RoundRect(18, 250, 40, 272, 3), Shade(main, 1.08), 1.0);
    Button(c, {-18, 354}, 2.6, trim);
  }
}

// Bottoms --------------------------------------------------------------------

void Trousers(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  Rgb main = l.main, trim = Trim(l);
  bool skirt = Has(style, "百褶裙") || Has(style, "半身裙");
  bool plainShorts = l.plain || Has(style, "初始");
  // Starter shorts are light blue whatever colours the look carries.
  if (plainShorts) main = Hex("#BFD7F0");
  if (slot == "kuyao") {
    if (skirt) {
      bool pleat = Has(style, "百褶裙");
      double hem = pleat ? 214 : 204, hw = pleat ? 68 : 62;
      Path s = Sym({{0, 372}, {31, 372}, {38, 350}, {(hw + 38) / 2, 290}, {hw, hem + 6}, {hw - 3, hem}, {0, hem - 3}}, 5);
      Outlined(c, s, main, 1.6);
      Decorate(c, {s}, l, -hw, hem, hw, 372);
      c.PushClip(s);
      // Nine pleats, from -0.8 to 0.8 of the width. The bound is 0.81 because repeated steps of
      // 0.2 are not exact in binary, and a sum slightly above 0.8 would lose the last pleat.
      if (pleat)
        for (double x = -0.8; x <= 0.81; x += 0.2) c.Stroke({{x * 34, 366}, {x * hw, hem}}, 1.2, WithAlpha(LineOf(main), 0.7), false);
      c.PopClip();
      c.Fill(Band({{-32, 367}, {0, 365}, {32, 367}}, 8, 8), Shade(main, 0.85));
      if (!pleat) Bow(c, {20, 364}, 8, trim);
      return;
    }
    Path hips = Sym({{0, 372}, {29, 372}, {33, 350}, {40, 324}, {44, 302}, {30, 296}, {10, 294}, {0, 290}}, 5);
    Outlined(c, hips, main, 1.6);
    Decorate(c, {hips}, l, -44, 290, 44, 372);
    // The waistband goes over the print, so the pattern stops below it.
    c.Fill(Band({{-30, 366}, {0, 364}, {30, 366}}, 8, 8), Shade(main, 0.85));
    Button(c, {0, 365}, 2.6, plainShorts ? Hex("#FFFFFF") : trim);
    if (Has(style, "牛仔")) c.Stroke({{-28, 356}, {-22, 330}, {-8, 326}}, 1.0, Gold(), false);
    return;
  }
  bool right = RightSide(slot);
  if (skirt) return;  // the skirt is all in the hips picture
  // The height of the hem and the x of the leg's two edges there. The wide cut has inner at -10,
  // past the middle line, so the two legs overlap.
  double hem, outer, inner;
  bool wide = Has(style, "阔腿裤"), crop = Has(style, "九分裤");
  if (wide) hem = 26, outer = 52, inner = -10;
  else if (crop) hem = 66, outer = 36, inner = 5;
  else hem = plainShorts ? 256 : 266, outer = 44, inner = 0;
  // The points between hip and hem are worked out from the hem, so one outline serves all lengths.
  // Starter shorts, with hem 256 and outer 44, get an outer point at y 304 and an inner one at (2,
  // 278).
  Path leg = Smooth({{1, 318}, {30, 320}, {44, 312}, {outer, (312 + hem) / 2 + 20}, {outer + 1, hem}, {(outer + inner) / 2, hem - 3},
                     {inner, hem}, {std::max(inner, 2.0), (300 + hem) / 2}},
                    5);
  leg = MirrorIf(leg, right);
  // The top tucks under the hips picture: no line there.
  c.PushClip(RoundRect(-100, -10, 100, 312, 0));
  // Drawn at 3.2 so that 1.6 remains once the fill has covered the inner half, the same line as on
  // the hips.
  c.Stroke(leg, 3.2, LineOf(main));
  c.PopClip();
  c.Fill(leg, main);
  Decorate(c, {leg}, l, right ? -56 : -6, hem, right ? 6 : 56, 320);
  // The turn-ups below run from x -4 to 50, wider than the narrower legs, and are cut to the leg
  // here.
  c.PushClip(leg);
  if (Has(style, "牛仔")) {
    c.Fill(MirrorIf(Band({{-4, hem + 4}, {50, hem + 4}}, 9, 9), right), Shade(main, 1.15));
    for (double x = 4; x < 44; x += 5) c.Stroke(MirrorIf({{x, hem + 1}, {x + 1, hem - 3}}, right), 0.8, WithAlpha(Hex("#FFFFFF"), 0.8), false);
  } else if (wide || crop) {
    c.Stroke(MirrorIf({{22, 300}, {(outer + inner) / 2 + 2, hem + 6}}, right), 1.0, WithAlpha(LineOf(main), 0.7), false);
  } else {
    c.Fill(MirrorIf(Band({{-4, hem + 4}, {50, hem + 4}}, 7, 7), right), Shade(main, 0.9));
    c.Stroke(MirrorIf({{-4, hem + 8}, {50, hem + 8}}, right), 1.0, LineOf(main), false);
  }
  c.PopClip();
}

// Shoes ----------------------------------------------------------------------

void Shoe(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  bool m = RightSide(slot);
  Rgb main = l.main, trim = Trim(l);
  Rgb sole = Shade(main, 0.55);
  // Shoe outlines are written for the left foot; this rounds them and mirrors them for the right
  // one.
  auto P = [&](std::initializer_list<Pt> pts) { return MirrorIf(Smooth(std::vector<Pt>(pts), 5), m); };
  if (Has(style, "短靴")) {
    Path boot = P({{8, 78}, {33, 78}, {32, 40}, {38, 16}, {38, 4}, {22, 0}, {8, 2}, {5, 14}, {7, 40}});
    Outlined(c, boot, main, 1.6);
    Decorate(c, {boot}, l, 4, 0, 40, 80);
    c.Fill(P({{6, 4}, {38, 4}, {38, -1}, {6, -1}}), sole);
    c.Fill(MirrorIf(Band({{8, 72}, {33, 72}}, 6, 6), m), Shade(main, 0.85));
    for (double y : {60.0, 50.0, 40.0}) c.Stroke(MirrorIf({{14, y}, {26, y - 3}}, m), 1.2, trim, false);
  } else if (Has(style, "玛丽珍")) {
    // The sock and its lace come first, so the shoe drawn afterwards covers the sock's lower edge.
    c.Shape(P({{10, 42}, {28, 42}, {29, 26}, {10, 26}}), Hex("#FFFFFF"), Hex("#E6D3DA"), 1.0);
    for (double x = 10; x <= 28; x += 4.5) c.Fill(Circle(M({x, 42}, m), 2.2), Hex("#FFFFFF"));
    Path shoe = P({{9, 24}, {29, 24}, {33, 12}, {36, 4}, {24, 0}, {10, 1}, {6, 8}});
    Outlined(c, shoe, main, 1.6);
    c.Fill(MirrorIf(Band({{10, 24}, {30, 20}}, 4, 4), m), Shade(main, 0.8));
    Button(c, M({28, 21}, m), 2.2, trim);
    c.Fill(Ellipse(M({24, 8}, m), 6, 2.5), WithAlpha(Hex("#FFFFFF"), 0.45));
  } else if (Has(style, "小白鞋")) {
    Path shoe = P({{8, 34}, {30, 34}, {32, 20}, {38, 8}, {37, 1}, {22, -1}, {8, 0}, {5, 10}});
    // The shoe stays nearly white for every piece; its colour appears on the side stripe and the
    // trim on the laces.
    Outlined(c, shoe, Hex("#FAFAFA"), 1.6);
    c.Fill(P({{5, 5}, {38, 5}, {38, -1}, {5, -1}}), Hex("#E2E2E2"));
    c.Fill(MirrorIf(Band({{10, 16}, {22, 26}, {32, 22}}, 5, 5), m), main);
    for (double y : {28.0, 23.0}) c.Stroke(MirrorIf({{12, y}, {22, y + 1}}, m), 1.2, trim, false);
  } else if (Has(style, "凉鞋")) {
    // A sandal leaves the foot bare, so the body's own foot is drawn first and the sole and straps
    // go over it.
    art::DrawBody(c, m ? "jiao_r" : "jiao_l");
    c.Fill(P({{6, 3}, {36, 3}, {36, -2}, {6, -2}}), sole);
    c.Fill(MirrorIf(Band({{10, 18}, {32, 12}}, 4, 4), m), main);
    c.Fill(MirrorIf(Band({{11, 34}, {28, 34}}, 4, 4), m), main);
    c.Fill(MirrorIf(Band({{20, 34}, {22, 18}}, 3, 3), m), main);
    Flower(c, M({22, 16}, m), 5, trim, Hex("#FFFFFF"), 5);
  } else {  // heels
    Path shoe = P({{10, 22}, {26, 22}, {32, 10}, {40, -1}, {30, -1}, {18, 4}, {10, 8}, {8, 14}});
    Outlined(c, shoe, main, 1.6);
    c.Fill(MirrorIf(Polygon({{9, 14}, {13, 14}, {11, -2}, {9, -2}}), m), sole);
    // Painted in skin colours from y 24 to 40, because this shoe stops at y 22 and leaves the
    // instep showing.
    c.Shape(P({{12, 40}, {27, 40}, {28, 24}, {11, 24}}), figure::Skin(), figure::SkinLine(), 1.0);
    Sparkle(c, M({22, 16}, m), 4, trim);
  }
}

// Bags (held in the right hand) --------------------------------------------

void Bag(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  Rgb main = l.main, trim = Trim(l);
  // The hand picture and the bag picture both line up on this point. The handles use it, but the
  // fist's outline is written out in numbers, so moving the grip means moving the fist as well.
  Pt g{-61, 262};  // the grip
  if (slot == "shou_r") {
    // A fist round the handle; the handle shows above and below it.
    Rgb strap = Has(style, "小花篮") ? Hex("#C99A5B") : Shade(main, 0.85);
    // The strap goes under the fist and reaches 20 units above and below the grip. A clutch has no
    // handle, so it gets none.
    if (!Has(style, "手拿包")) c.Fill(Band({{g.x - 1, g.y + 20}, {g.x, g.y - 20}}, 4, 4), strap);
    Path fist = Smooth({{-55, 283}, {-67, 283}, {-71, 270}, {-71, 256}, {-66, 248}, {-56, 248}, {-52, 258}, {-52, 272}}, 6);
    c.Shape(fist, figure::Skin(), figure::SkinLine(), 1.6);
    for (double y : {266.0, 258.0}) c.Stroke({{-70, y}, {-60, y + 1}}, 1.0, figure::SkinShade(), false);
    return;
  }
  if (Has(style, "小花篮")) {
    Rgb straw = Hex("#D9A866");
    c.Fill(Band({{-98, 182}, {-96, 230}, {-80, 256}, {g.x, g.y}, {-42, 256}, {-26, 230}, {-24, 182}}, 4, 4), Shade(straw, 0.8));
    Path basket = Smooth({{-104, 190}, {-18, 190}, {-26, 150}, {-50, 138}, {-72, 138}, {-96, 150}}, 5);
    // The flowers are drawn before the basket, whose rim at y 190 then hides their lower parts, so
    // they seem to stand in it.
    uint32_t s = l.seed + 5;
    for (int i = 0; i < 5; ++i)
      Flower(c, {-92 + i * 16.0, 192 + Rand(s) * 10}, 8 + Rand(s) * 3, i % 2 ? main : l.accent, trim, 5);
    Outlined(c, basket, straw, 1.6);
    c.PushClip(basket);
    for (double y = 144; y < 192; y += 8) c.Stroke({{-110, y}, {-10, y}}, 1.0, Shade(straw, 0.8), false);
    for (double x = -100; x < -16; x += 10) c.Stroke({{x, 136}, {x + 2, 194}}, 1.0, WithAlpha(Shade(straw, 0.85), 0.7), false);
    c.PopClip();
    c.Fill(Band({{-104, 184}, {-18, 184}}, 6, 6), main);
  } else if (Has(style, "手提包")) {
    c.Stroke({{-82, 206}, {-78, 236}, {g.x, g.y - 2}, {-44, 236}, {-40, 206}}, 4.5, Shade(main, 0.75), false);
    Path bag = Smooth({{-96, 206}, {-26, 206}, {-22, 150}, {-30, 142}, {-92, 142}, {-100, 150}}, 4);
    Outlined(c, bag, main, 1.6);
    Decorate(c, {bag}, l, -100, 142, -22, 206);
    c.Fill(Polygon({{-96, 206}, {-26, 206}, {-46, 184}, {-76, 184}}), Shade(main, 0.9));
    Outlined(c, RoundRect(-66, 180, -56, 190, 2), trim, 0.8);
  } else if (Has(style, "斜挎包")) {
    // Both straps run up to the grip, 3 units to either side of it, so they meet inside the hand.
    c.Stroke({{-88, 150}, {g.x - 3, g.y}}, 3, Shade(main, 0.7), false);
    c.Stroke({{-36, 150}, {g.x + 3, g.y}}, 3, Shade(main, 0.7), false);
    Path bag = Smooth({{-92, 150}, {-32, 150}, {-30, 120}, {-40, 106}, {-84, 106}, {-94, 120}}, 5);
    Outlined(c, bag, main, 1.6);
    Decorate(c, {bag}, l, -94, 106, -30, 150);
    Outlined(c, Smooth({{-92, 150}, {-32, 150}, {-40, 128}, {-62, 122}, {-84, 128}}, 5), Shade(main, 0.9), 1.2);
    Flower(c, {-62, 126}, 6, trim, Hex("#FFFFFF"), 5);
  } else if (Has(style, "双肩包")) {
    c.Stroke({{-76, 236}, {-70, 252}, {g.x, g.y}, {-52, 252}, {-46, 236}}, 4, Shade(main, 0.7), false);
    Path pack = RoundRect(-100, 150, -22, 240, 22);
    Outlined(c, pack, main, 1.6);
    Decorate(c, {pack}, l, -100, 150, -22, 240);
    Outlined(c, RoundRect(-86, 156, -36, 196, 10), Shade(main, 0.9), 1.2);
    Outlined(c, Smooth({{-100, 228}, {-22, 228}, {-26, 206}, {-61, 198}, {-96, 206}}, 5), Shade(main, 1.08), 1.2);
    Button(c, {-61, 204}, 3, trim);
  } else {  // clutch, held at the hand
    // The box from y 240 to 280 surrounds the grip at 262, so the clutch sits at the hand and not
    // below it.
    Path clutch = RoundRect(-104, 240, -22, 280, 5);
    Outlined(c, clutch, main, 1.6);
    Decorate(c, {clutch}, l, -104, 240, -22, 280);
    Outlined(c, Polygon({{-104, 280}, {-22, 280}, {-63, 254}}), Shade(main, 0.9), 1.2);
    Outlined(c, Circle({-63, 256}, 4), trim, 0.8);
  }
}

// Jewellery ------------------------------------------------------------------

void Necklace(Canvas& c, const std::string& style, const Look& l) {
  Rgb main = l.main, trim = Trim(l);
  std::vector<Pt> arc = {{-14, 462}, {-12, 446}, {0, 436}, {12, 446}, {14, 462}};
  if (Has(style, "丝巾")) {
    Path wrap = Band({{-16, 468}, {-10, 458}, {0, 454}, {10, 458}, {16, 468}}, 12, 12);
    Outlined(c, wrap, main, 1.2);
    Path tail1 = Smooth({{4, 456}, {16, 440}, {22, 412}, {12, 408}, {6, 436}}, 5);
    Path tail2 = Smooth({{2, 456}, {-4, 430}, {-2, 402}, {-12, 404}, {-10, 432}}, 5);
    Outlined(c, {tail1, tail2}, Shade(main, 0.95), 1.2);
    Outlined(c, Circle({3, 452}, 6), Shade(main, 0.85), 1.0);
    Decorate(c, {wrap, tail1, tail2}, l, -20, 400, 26, 474);
  } else if (Has(style, "颈圈")) {
    Outlined(c, Band({{-13, 470}, {-8, 466}, {0, 465}, {8, 466}, {13, 470}}, 6, 6), main, 0.9);
    Outlined(c, Smooth({{0, 462}, {5, 456}, {0, 450}, {-5, 456}}, 5), trim, 0.8);
  } else if (Has(style, "珍珠")) {
    // The angle runs from 180 to 360 degrees, the lower half of an ellipse, with eleven pearls to
    // a row. The first row hangs down to y 436; the second is a quarter wider and hangs to 426.
    for (int row = 0; row < 2; ++row)
      for (int i = 0; i <= 10; ++i) {
        double t = i / 10.0, a = kPi * (1 + t);
        Pt p{18.0 * std::cos(a) * (1 + row * 0.25), 462 + (26 + row * 10) * std::sin(a)};
        c.Shape(Circle(p, 2.6), Hex("#FBF6EE"), Hex("#D8CBBE"), 0.6);
      }
  } else if (Has(style, "锁骨链")) {
    c.Stroke(Smooth({{-16, 458}, {-10, 446}, {0, 440}, {10, 446}, {16, 458}, {0, 452}}, 6), 1.0, Gold(), false);
    Outlined(c, Smooth({{0, 442}, {4, 437}, {0, 431}, {-4, 437}}, 5), main, 0.8);
  } else {  // pendant necklace
    c.Stroke(arc, 1.4, Gold(), false);
    Path heart = Smooth({{0, 428}, {8, 436}, {6, 442}, {0, 438}, {-6, 442}, {-8, 436}}, 5);
    Outlined(c, heart, main, 0.9);
    if (l.rank >= 4) Sparkle(c, {6, 440}, 3, Hex("#FFFFFF"));
  }
}

void Earring(Canvas& c, const std::string& style, const std::string& slot, const Look& l) {
  bool m = RightSide(slot);
  // The lobe is the one point mirrored. The shapes are then placed by plain offsets from it, which
  // works because they are symmetric about its vertical line.
  Pt lobe = M(figure::kEarLobe, m);
  Rgb main = l.main, trim = Trim(l);
  if (Has(style, "流苏")) {
    Outlined(c, Circle(lobe, 3), trim, 0.8);
    Path tassel = Polygon({{lobe.x - 2, lobe.y - 4}, {lobe.x + 2, lobe.y - 4}, {lobe.x + 6, lobe.y - 34}, {lobe.x - 6, lobe.y - 34}});
    Outlined(c, tassel, main, 1.0);
    for (double dx = -4; dx <= 4; dx += 2) c.Stroke({{lobe.x + dx * 0.4, lobe.y - 8}, {lobe.x + dx, lobe.y - 33}}, 0.6, LineOf(main), false);
  } else if (Has(style, "耳钉")) {
    Flower(c, lobe, 6, main, trim, 5);
  } else if (Has(style, "珍珠")) {
    c.Stroke({lobe, {lobe.x, lobe.y - 8}}, 1.0, Gold(), false);
    c.Shape(Circle({lobe.x, lobe.y - 13}, 5), Hex("#FBF6EE"), Hex("#D8CBBE"), 0.8);
    c.Fill(Circle({lobe.x - 1.6, lobe.y - 11.5}, 1.4), {1, 1, 1, 1});
  } else if (Has(style, "耳夹")) {
    Bow(c, {lobe.x, lobe.y + 2}, 6, main);
  } else {  // hoops
    Path ring = Ellipse({lobe.x, lobe.y - 11}, 10, 11);
    // A hoop stays open in the middle, so it is stroked twice and not filled: 4.4 dark under 2.6
    // in colour leaves a line of 0.9 on each side.
    c.Stroke(ring, 4.4, LineOf(main));
    c.Stroke(ring, 2.6, main);
    Outlined(c, Circle({lobe.x, lobe.y - 22}, 3), trim, 0.8);
  }
}
}  // namespace

// Passes the piece on by its part word, which must be spelled as here ("earing" with one r); an
// unknown part draws nothing. Within a part an unknown style still gets a picture, from that
// part's default shape. Hair is split by slot: "toufa_hou" is the back and any other slot the
// front.
void DrawPiece(Canvas& c, const std::string& part, const std::string& style, const std::string& slot, const Look& l) {
  if (part == "hair") {
    if (slot == "toufa_hou") HairBack(c, style, l);
    else HairFront(c, style, l);
  } else if (part == "hat") {
    Hat(c, style, l);
  } else if (part == "coat") {
    Coat(c, style, slot, l);
  } else if (part == "dress") {
    Dress(c, style, slot, l);
  } else if (part == "trousers") {
    Trousers(c, style, slot, l);
  } else if (part == "shoes") {
    Shoe(c, style, slot, l);
  } else if (part == "bag") {
    Bag(c, style, slot, l);
  } else if (part == "necklace") {
    Necklace(c, style, l);
  } else if (part == "earing") {
    Earring(c, style, slot, l);
  }
}

}  // namespace art
