// The item icons of the item table, by their picture names.
#include <cmath>
#include <functional>
#include <map>

#include "tools/icons/Icons.h"
#include "tools/icons/Shapes.h"

namespace icons {
namespace {

// The pale face of radius 50 sits on a body of radius 62, which leaves a darker rim 12 wide. The
// petals stand 72 degrees apart, so five of them close the circle, and the small centre disc comes
// after them to hide the point where they meet.
void Coin(Canvas& c) {
  Blob(c, Circle({80, 80}, 62), Hex("#f2b632"), 4);
  c.Fill(Circle({80, 80}, 50), Hex("#ffd75e"));
  c.Stroke(Circle({80, 80}, 50), 3, Hex("#d99a1e"));
  for (int i = 0; i < 5; ++i) c.Fill(Petal({80, 80}, 34, 24, i * 72, "round"), Hex("#f0a92a"));
  c.Fill(Circle({80, 80}, 9), Hex("#ffe9a0"));
  Shine(c, {56, 108}, 14, 7, 35);
}

// The facets reuse the corners of the outline plus two inner points, (60, 92) and (100, 92).
// Moving a corner means moving it in the outline, in the facets that touch it and in the seams, or
// gaps open up. The lower left facet has no fill of its own and shows the body colour.
void Gem(Canvas& c) {
  Rgb body = Hex("#58c8f5"), light = Hex("#a8e8ff"), dark = Hex("#2e95d0");
  Path outline = {{44, 122}, {116, 122}, {146, 92}, {80, 18}, {14, 92}};
  Blob(c, outline, body, 4);
  c.Fill(Path{{44, 122}, {116, 122}, {100, 92}, {60, 92}}, light);
  c.Fill(Path{{14, 92}, {44, 122}, {60, 92}}, Hex("#8adcff"));
  c.Fill(Path{{146, 92}, {116, 122}, {100, 92}}, Hex("#8adcff"));
  c.Fill(Path{{60, 92}, {100, 92}, {80, 18}}, Hex("#7fd6fb"));
  c.Fill(Path{{100, 92}, {146, 92}, {80, 18}}, dark);
  // The seams come after the facet fills, which would otherwise cover half of their width.
  for (auto seg : std::vector<std::vector<Pt>>{{{14, 92}, {146, 92}}, {{60, 92}, {80, 18}}, {{100, 92}, {80, 18}},
                                               {{44, 122}, {60, 92}}, {{116, 122}, {100, 92}}})
    Line(c, seg, 2, Hex("#2a86bd"));
  Sparkle(c, {52, 108}, 13, kWhite);
}

// The call needs the icons:: prefix: inside this function the plain name finds this two-argument
// drawing first, and that hides the path builder of the same name from Shapes.h.
void Heart(Canvas& c, Rgb col) {
  Blob(c, icons::Heart({80, 78}, 120), col, 4);
  Shine(c, {52, 104}, 14, 8, 40);
}

// The bulb goes on after the neck, because its top at y 112 must cover the neck's lower end at y
// 104. The cork likewise covers the neck's upper end.
void Flask(Canvas& c, Rgb liquid, bool flower) {
  Rgb glass = Hex("#eaf6ff");
  Blob(c, RoundRect(66, 104, 94, 136, 4), glass);
  Blob(c, RoundRect(62, 132, 98, 148, 5), Hex("#c48a55"));
  Blob(c, Circle({80, 64}, 48), glass);
  // The clip is 2 smaller than the glass, so the liquid, a plain rectangle up to y 70, takes the
  // round shape without running over the outline. It must be popped again, or later drawing would
  // be cut to the bulb as well.
  c.PushClip(Circle({80, 64}, 46));
  c.Fill(RoundRect(20, 0, 140, 70, 0), liquid);
  c.Fill(Ellipse({80, 70}, 46, 6), paint::Mix(liquid, kWhite, 0.35));
  c.PopClip();
  if (flower) {
    for (int i = 0; i < 5; ++i) c.Fill(Petal({80, 48}, 20, 16, i * 72), WithAlpha(kWhite, 0.85));
    c.Fill(Circle({80, 48}, 6), paint::Shade(liquid, 0.8));
  }
  Shine(c, {58, 86}, 8, 16, -25, 0.7);
}

// The sand is a rectangle wider than the vial, shaped by a clip set 2 inside the glass. Stopper
// and star follow after the clip is popped, since they stand above the glass.
void Vial(Canvas& c, Rgb sand, Rgb starCol) {
  Blob(c, RoundRect(50, 18, 110, 118, 24), Hex("#eef7ff"));
  c.PushClip(RoundRect(52, 20, 108, 116, 22));
  c.Fill(RoundRect(40, 0, 120, 70, 0), sand);
  // The remainders scatter the grains without random numbers, so the icon comes out the same on
  // every run. They keep x within 58 to 103 and y within 28 to 65, below the sand's surface at 70;
  // i = 2 gives (86, 36). The 58.0 and 28.0 make the sums doubles, as a braced point does not
  // accept a computed int.
  for (int i = 0; i < 9; ++i) c.Fill(Circle({58.0 + (i * 37) % 46, 28.0 + (i * 23) % 38}, 2.2), paint::Mix(sand, kWhite, 0.6));
  c.PopClip();
  Blob(c, RoundRect(58, 114, 102, 136, 6), Hex("#b98252"));
  Blob(c, Star({80, 140}, 16, 7), starCol, 2.5);
  Shine(c, {64, 92}, 5, 16, 0, 0.7);
}

// The size s scales the outline around `at`: the tip lies s above it, the lowest point 0.86 s
// below, and the widest points 0.56 s to either side. With s = 70 at (80, 72) the points run from
// y 142 down to about 12.
void Drop(Canvas& c, Pt at, double s, Rgb col) {
  Path p = Smooth({{at.x, at.y + s}, {at.x + s * 0.36, at.y + s * 0.12}, {at.x + s * 0.56, at.y - s * 0.36},
                   {at.x + s * 0.4, at.y - s * 0.72}, {at.x, at.y - s * 0.86}, {at.x - s * 0.4, at.y - s * 0.72},
                   {at.x - s * 0.56, at.y - s * 0.36}, {at.x - s * 0.36, at.y + s * 0.12}},
                  8);
  Blob(c, p, col);
  Shine(c, {at.x - s * 0.22, at.y - s * 0.3}, s * 0.1, s * 0.2, -20, 0.75);
}

// The square and its two knobs go to the Blob that takes several parts, which strokes them all
// before it fills them. Drawn one by one, they would show an outline across each join.
void Puzzle(Canvas& c, Rgb col) {
  std::vector<Path> parts = {RoundRect(34, 34, 116, 116, 10), Circle({75, 126}, 16), Circle({126, 75}, 16)};
  Blob(c, parts, col, 4);
  Blob(c, Star({75, 75}, 20, 9), paint::Mix(col, kWhite, 0.55), 2);
  Shine(c, {50, 104}, 10, 5, 20);
}

void Cake(Canvas& c) {
  Blob(c, Path{{24, 40}, {136, 40}, {136, 88}, {24, 104}}, Hex("#ffe9c9"));
  c.Fill(Path{{24, 62}, {136, 56}, {136, 66}, {24, 72}}, Hex("#f58aa8"));
  // The icing overlaps the top edge of the slice to hide the straight outline there, and the berry
  // after it stands in the icing.
  Blob(c, Smooth({{20, 102}, {60, 100}, {100, 94}, {140, 88}, {136, 100}, {100, 108}, {60, 114}, {24, 116}}, 5), Hex("#fff8f2"));
  Blob(c, Smooth({{70, 112}, {82, 136}, {96, 114}, {84, 104}}, 6), Hex("#e8364b"));
  Line(c, {{82, 128}, {86, 140}}, 4, Hex("#4f9d3a"));
  for (Pt s : {Pt{78, 116}, Pt{86, 120}, Pt{84, 110}}) c.Fill(Circle(s, 1.6), Hex("#ffe27a"));
}

// The straw starts inside the glass at y 80 and is drawn first, so the glass hides its lower part
// and it seems to come out at the rim.
void Tea(Canvas& c) {
  Line(c, {{96, 80}, {116, 146}}, 7, Hex("#f37aa0"));
  Blob(c, Path{{38, 118}, {122, 118}, {110, 22}, {50, 22}}, Hex("#f2fbff"));
  c.PushClip(Path{{40, 116}, {120, 116}, {108, 24}, {52, 24}});
  c.Fill(RoundRect(20, 0, 140, 98, 0), Hex("#f6a23a"));
  c.PopClip();
  Blob(c, Circle({112, 112}, 20), Hex("#f7e04a"));
  // A step of 1.047 is a sixth of a turn in radians, so the six spokes are evenly spaced. At 16
  // long they stop short of the slice's edge at 20.
  for (int i = 0; i < 6; ++i) Line(c, {{112, 112}, {112 + 16 * std::cos(i * 1.047), 112 + 16 * std::sin(i * 1.047)}}, 2, Hex("#fff6b0"));
  for (Pt s : {Pt{66, 60}, Pt{88, 48}, Pt{76, 80}}) Blob(c, Circle(s, 6), Hex("#ffffff"), 1.5);
  Shine(c, {54, 70}, 5, 22, 5, 0.6);
}

// The centres are 50 apart and the radii are 40, so the cookies overlap and the second lies on
// top. The chips belong to the same pass as their cookie; a separate pass would put the first
// one's chips over the second.
void Cookies(Canvas& c) {
  for (Pt at : {Pt{60, 66}, Pt{100, 96}}) {
    Blob(c, Circle(at, 40), Hex("#e0a35a"), 4);
    c.Fill(Circle(at, 32), Hex("#eeb96e"));
    for (Pt d : {Pt{-14, 10}, Pt{12, 14}, Pt{-4, -14}, Pt{16, -8}, Pt{0, 2}}) c.Fill(Circle({at.x + d.x, at.y + d.y}, 5), Hex("#6b3f1c"));
  }
}

// The order hides the loose ends: blooms cover the tops of the stems, and the wrapper covers their
// feet and the lower edge of the side blooms. The result of Bloom is ignored, so a name missing
// from its table would just leave a bare stem.
void Bouquet(Canvas& c) {
  for (Pt s : {Pt{52, 100}, Pt{80, 110}, Pt{108, 100}}) Line(c, {{80, 40}, s}, 5, Hex("#4f9d3a"));
  Bloom(c, "meigui", {52, 104}, 48);
  Bloom(c, "yinghua", {108, 104}, 48);
  Bloom(c, "chuju", {80, 124}, 46);
  Blob(c, Path{{40, 84}, {120, 84}, {80, 14}}, Hex("#f7c8da"));
  c.Fill(Path{{60, 84}, {100, 84}, {80, 30}}, Hex("#fbe0ea"));
  Blob(c, Star({80, 58}, 12, 5, 4, 0), Hex("#e8517e"), 2);
}

void Candle(Canvas& c) {
  Blob(c, RoundRect(40, 18, 120, 96, 16), Hex("#fbeee6"));
  c.Fill(RoundRect(40, 40, 120, 60, 0), Hex("#c6a3e6"));
  Line(c, {{80, 96}, {80, 110}}, 3, Hex("#5a4032"));
  // The flame starts at y 106, below the wick's end at 110, so it has to follow the wick to look
  // lit.
  Blob(c, Smooth({{80, 146}, {92, 120}, {80, 106}, {68, 120}}, 6), Hex("#ffb53a"), 2.5);
  c.Fill(Smooth({{80, 134}, {86, 118}, {80, 110}, {74, 118}}, 6), Hex("#fff1a0"));
  Shine(c, {54, 76}, 5, 14, 0);
}

// Body and ears come before the head, which covers the parts of them that reach behind it. The ear
// linings wait until the head is down, because they extend about 4 over its edge and would be cut
// by it.
void Teddy(Canvas& c) {
  Rgb fur = Hex("#c98f5e"), light = Hex("#f1d0aa");
  Blob(c, Ellipse({80, 46}, 40, 34), fur);
  for (double x : {46.0, 114.0}) Blob(c, Circle({x, 128}, 15), fur);
  Blob(c, Circle({80, 100}, 40), fur);
  for (double x : {46.0, 114.0}) c.Fill(Circle({x, 128}, 8), light);
  c.Fill(Ellipse({80, 90}, 17, 13), light);
  c.Fill(Ellipse({80, 46}, 22, 18), light);
  for (double x : {66.0, 94.0}) c.Fill(Circle({x, 108}, 5), Hex("#3a2a22"));
  c.Fill(Ellipse({80, 95}, 6, 4), Hex("#3a2a22"));
  Blob(c, icons::Heart({80, 46}, 22), Hex("#f06d8f"), 2);
}

// The open lid is a slanted shape drawn first, so the front of the box covers its lower edge.
void MusicBox(Canvas& c) {
  Blob(c, Path{{32, 84}, {104, 84}, {128, 126}, {56, 126}}, Hex("#f3a6c0"));
  Blob(c, RoundRect(28, 22, 108, 86, 8), Hex("#e27aa0"));
  c.Fill(RoundRect(28, 44, 108, 52, 0), Hex("#ffd75e"));
  Line(c, {{108, 54}, {134, 54}}, 5, Hex("#d99a1e"));
  Line(c, {{134, 42}, {134, 66}}, 6, Hex("#d99a1e"));
  Line(c, {{118, 134}, {118, 152}}, 4, Hex("#6a4aa8"));
  c.Fill(Ellipse({112, 132}, 8, 6, 16), Hex("#6a4aa8"));
  Line(c, {{118, 152}, {130, 146}}, 4, Hex("#6a4aa8"));
}

// The card is laid out upright, and its pieces are then turned by the same 6 degrees about the
// same point. A new piece needs that same turn, or it will sit askew on the card.
void Postcard(Canvas& c) {
  Path card = paint::Rotate(RoundRect(18, 38, 142, 122, 8), {80, 80}, 6);
  Blob(c, card, Hex("#fffaf0"));
  c.Fill(paint::Rotate(RoundRect(106, 90, 132, 114, 3), {80, 80}, 6), Hex("#f37aa0"));
  c.Fill(paint::Rotate(Star({119, 102}, 8, 4), {80, 80}, 6), Hex("#fff1a6"));
  for (int i = 0; i < 3; ++i) c.Fill(paint::Rotate(RoundRect(30, 56.0 + i * 16, 90, 61.0 + i * 16, 2), {80, 80}, 6), Hex("#b7a9c9"));
  c.Fill(paint::Rotate(RoundRect(96, 48, 99, 84, 1), {80, 80}, 6), Hex("#d6cce3"));
}

// The right loop and tail mirror the left ones about x = 80, so x = 20 pairs with 140 and 58 with
// 102; change both sides together. The knot comes last to cover the point where the four pieces
// meet.
void Bow(Canvas& c, Rgb col) {
  Blob(c, Smooth({{80, 80}, {40, 120}, {20, 100}, {28, 64}, {44, 50}}, 6), col);
  Blob(c, Smooth({{80, 80}, {120, 120}, {140, 100}, {132, 64}, {116, 50}}, 6), col);
  Blob(c, Path{{72, 76}, {58, 22}, {72, 30}, {80, 20}, {80, 76}}, paint::Shade(col, 0.9));
  Blob(c, Path{{88, 76}, {102, 22}, {88, 30}, {80, 20}, {80, 76}}, paint::Shade(col, 0.9));
  Blob(c, Circle({80, 80}, 14), paint::Shade(col, 1.2));
  Shine(c, {42, 96}, 8, 5, 40);
}

// The bar is turned by 20 degrees, but the pearls are placed by hand along it, rising 12 for every
// 30 across. Another angle means new pearl positions.
void Clip(Canvas& c) {
  Blob(c, paint::Rotate(RoundRect(20, 64, 140, 96, 16), {80, 80}, 20), Hex("#a9a3f5"));
  c.Fill(paint::Rotate(RoundRect(30, 76, 130, 84, 4), {80, 80}, 20), Hex("#d5d1fb"));
  for (Pt p : {Pt{50, 68}, Pt{80, 80}, Pt{110, 92}}) Blob(c, Circle(p, 12), Hex("#fff6f8"), 2.5);
  Sparkle(c, {118, 124}, 14, Hex("#ffe27a"));
}

// The handle comes first so that the frame covers its upper end. The glass is 10 smaller than the
// frame both ways, which leaves an even rim.
void Mirror(Canvas& c) {
  Blob(c, paint::Rotate(RoundRect(72, 8, 88, 70, 7), {80, 80}, -30), Hex("#f3a6c0"));
  Blob(c, Ellipse({92, 98}, 46, 52), Hex("#f3a6c0"), 4);
  c.Fill(Ellipse({92, 98}, 36, 42), Hex("#cfeaff"));
  Line(c, {{72, 96}, {92, 124}}, 6, WithAlpha(kWhite, 0.8));
  Line(c, {{82, 84}, {98, 106}}, 4, WithAlpha(kWhite, 0.7));
}

void StarLamp(Canvas& c) {
  c.Fill(Circle({80, 76}, 64), WithAlpha(Hex("#fff2a8"), 0.45));
  // The cord ends at y 126, under the star's top point at 132, so no gap shows between them.
  Line(c, {{80, 158}, {80, 126}}, 3, Hex("#8a7a6a"));
  Blob(c, Star({80, 76}, 56, 26), Hex("#ffd54a"), 4);
  c.Fill(Star({80, 76}, 32, 15), Hex("#fff1a0"));
  Sparkle(c, {128, 124}, 10, Hex("#fff6c8"));
  Sparkle(c, {30, 36}, 8, Hex("#fff6c8"));
}

// The ribbon runs over both box and lid and so follows them; the loops then start from its upper
// end at y 118. The optional heart is last, over the ribbon.
void GiftBox(Canvas& c, Rgb box, Rgb ribbon, bool heart) {
  Blob(c, RoundRect(26, 16, 134, 96, 8), box);
  Blob(c, RoundRect(18, 92, 142, 118, 6), paint::Shade(box, 1.15));
  c.Fill(RoundRect(70, 16, 90, 118, 0), ribbon);
  Blob(c, Smooth({{80, 118}, {50, 146}, {40, 128}, {60, 116}}, 5), ribbon, 3);
  Blob(c, Smooth({{80, 118}, {110, 146}, {120, 128}, {100, 116}}, 5), ribbon, 3);
  if (heart) Blob(c, icons::Heart({80, 54}, 40), Hex("#ff5d86"), 2.5);
}

// The flag picks what stands on the cap: a hose with a squeeze bulb at the side, or a plain knob
// on top. The rest of the bottle is the same for both.
void Bottle(Canvas& c, Rgb liquid, Rgb cap, bool bulb) {
  Blob(c, RoundRect(40, 14, 120, 104, 22), Hex("#f4fbff"));
  c.PushClip(RoundRect(42, 16, 118, 102, 20));
  c.Fill(RoundRect(30, 0, 130, 80, 0), liquid);
  c.PopClip();
  Blob(c, RoundRect(66, 102, 94, 126, 4), cap);
  if (bulb) {
    Line(c, {{94, 118}, {122, 128}}, 3, Hex("#9a8a7a"));
    Blob(c, Ellipse({128, 128}, 12, 14), Hex("#e8517e"), 3);
  } else {
    Blob(c, Ellipse({80, 136}, 12, 16), Hex("#6b4a2f"), 3);
  }
  Shine(c, {56, 74}, 6, 20, 0, 0.7);
}

void Soap(Canvas& c) {
  Blob(c, RoundRect(22, 30, 138, 100, 30), Hex("#ffc2d4"));
  c.Fill(RoundRect(34, 70, 126, 92, 14), Hex("#ffd7e3"));
  for (int i = 0; i < 5; ++i) c.Fill(Petal({80, 64}, 18, 14, i * 72), Hex("#f58fb6"));
  for (Pt b : {Pt{40, 120}, Pt{66, 132}, Pt{110, 122}, Pt{124, 140}}) {
    // The x position decides the size: the two bubbles right of 100 get radius 10, the two on the
    // left 14. The film is 1 smaller than the ring.
    c.Stroke(Circle(b, b.x > 100 ? 10 : 14), 2.5, Hex("#9fc8f0"));
    c.Fill(Circle(b, b.x > 100 ? 9 : 13), WithAlpha(Hex("#dff0ff"), 0.6));
  }
}

// The sticks share one foot at (80, 70) and fan out to x 54, 80 and 104. The vessel and its collar
// are drawn over them, so they seem to rise from the opening.
void Diffuser(Canvas& c) {
  for (double x : {-26.0, 0.0, 24.0}) Line(c, {{80, 70}, {80 + x, 150}}, 4, Hex("#a67c52"));
  Blob(c, Smooth({{40, 20}, {120, 20}, {124, 60}, {98, 86}, {62, 86}, {36, 60}}, 6), Hex("#b9a3f0"));
  Blob(c, RoundRect(66, 82, 94, 96, 3), Hex("#e9b93a"));
  Sparkle(c, {126, 120}, 12, Hex("#ffe27a"));
  Sparkle(c, {36, 118}, 9, Hex("#ffe27a"));
  Shine(c, {56, 50}, 5, 14, 0);
}

void Petals(Canvas& c) {
  Blob(c, Petal({64, 34}, 96, 66, -18, "notched"), Hex("#f8b5cc"));
  Blob(c, Petal({100, 40}, 80, 54, 28, "notched"), Hex("#f58fb6"));
  Shine(c, {56, 90}, 6, 16, 18);
}

void Honey(Canvas& c) {
  Blob(c, RoundRect(32, 16, 128, 110, 26), Hex("#f6a51e"));
  c.Fill(RoundRect(42, 36, 118, 86, 14), Hex("#ffc94a"));
  Blob(c, RoundRect(40, 104, 120, 128, 8), Hex("#c48a55"));
  Blob(c, Smooth({{96, 104}, {104, 86}, {100, 72}, {92, 86}}, 5), Hex("#f6a51e"), 2);
  Blob(c, Ellipse({80, 60}, 14, 10), Hex("#ffe27a"), 2);
  Shine(c, {50, 70}, 6, 16, 0);
}

// Eight outlined balls stand an eighth of a turn apart (0.785 radians) on a ring of 34. The plain
// disc then hides the outlines inside the ring, and a scalloped edge remains.
void Pollen(Canvas& c) {
  for (int i = 0; i < 8; ++i) Blob(c, Circle({80 + 34 * std::cos(i * 0.785), 80 + 34 * std::sin(i * 0.785)}, 22), Hex("#ffd23a"), 3);
  c.Fill(Circle({80, 80}, 40), Hex("#ffd23a"));
  // Steps of 2.4 radians, about 137.5 degrees, go round several times without two dots landing on
  // the same spot.
  for (int i = 0; i < 12; ++i) c.Fill(Circle({80 + 30 * std::cos(i * 2.4), 80 + 30 * std::sin(i * 2.4) * 0.9}, 4), Hex("#f0a020"));
  Shine(c, {60, 104}, 10, 6, 30);
}

void Shard(Canvas& c) {
  c.Fill(Circle({80, 80}, 60), WithAlpha(Hex("#fff2a8"), 0.35));
  Blob(c, Path{{80, 146}, {98, 100}, {142, 96}, {110, 66}, {104, 40}, {76, 58}, {64, 92}, {24, 100}, {58, 112}}, Hex("#ffd54a"), 4);
  c.Fill(Path{{80, 130}, {92, 100}, {76, 74}, {68, 100}}, Hex("#fff1a0"));
  Line(c, {{104, 40}, {92, 20}, {110, 10}}, 3, Hex("#e9b93a"));
  Sparkle(c, {130, 132}, 12, Hex("#ffffff"));
  Sparkle(c, {30, 40}, 10, Hex("#fff6c8"));
}

// The three dyes are bands 40 wide, but the clip spans x 34 to 126, so the outer two show at most
// 26 of their width and the middle one all 40.
void DyeBottle(Canvas& c) {
  Blob(c, Circle({80, 62}, 48), Hex("#f4fbff"));
  c.PushClip(Circle({80, 62}, 46));
  c.Fill(RoundRect(20, 0, 60, 80, 0), Hex("#f06d8f"));
  c.Fill(RoundRect(60, 0, 100, 80, 0), Hex("#ffd23a"));
  c.Fill(RoundRect(100, 0, 140, 80, 0), Hex("#5ea3e6"));
  c.PopClip();
  Blob(c, RoundRect(64, 104, 96, 128, 5), Hex("#f4fbff"));
  Blob(c, RoundRect(60, 124, 100, 144, 6), Hex("#8e6bd1"));
  Shine(c, {56, 84}, 8, 16, -25, 0.7);
}

// The essences of the six flower families (items 21 to 26) take the colour
// of a flower of that family: cherry (rose family), sunflower (asters),
// bellflower for the orchids, spider lily (amaryllis family); the lilies
// and the cacti have their own.
const char* kFamilyFlower[] = {"yinghua", "xiangrikui", "#ff9f4a", "jiegeng", "#6cc46a", "bianhua"};
// Matched by position: entry i colours "item_xing_" plus 51 + i, so the first belongs to 51 and
// the last to 59. Reordering the list recolours the items.
const char* kZodiac[] = {"#ff7a5c", "#7ccf6a", "#ffd23a", "#8fc9ff", "#ff9f2e", "#c7a6f2", "#f59ac4", "#9b6bde", "#4fc6c0"};
// Matched by position too, with numbers from 1: the second colour goes to "item_suipian_2".
const char* kIslander[] = {"#ff9f4a", "#5ea3e6", "#c7a6f2", "#3f9f8f"};
}  // namespace

// The table from name to drawing is built on the first call and kept for later ones. Fixed entries
// are listed directly, the numbered and family items are added by loops, and a name must match
// exactly.
bool DrawItem(Canvas& c, const std::string& res) {
  static const std::map<std::string, std::function<void(Canvas&)>> draw = [] {
    std::map<std::string, std::function<void(Canvas&)>> m = {
        {"item_coin", Coin},
        {"item_gem", Gem},
        {"item_dye", DyeBottle},
        {"item_fans", [](Canvas& c) {
           Heart(c, Hex("#ff6f96"));
           Person(c, {80, 76}, 56, Hex("#ffffff"));
         }},
        {"item_huaban", Petals},
        {"item_huami", Honey},
        {"item_luzhu", [](Canvas& c) { Drop(c, {80, 72}, 70, Hex("#8fd3ff")); }},
        {"item_huafen", Pollen},
        {"item_xingguang", Shard},
        {"item_jingyou", [](Canvas& c) { Bottle(c, Hex("#f6c04a"), Hex("#e9e2d8"), false); }},
        {"item_xiangshui", [](Canvas& c) { Bottle(c, Hex("#f7a6c8"), Hex("#e9b93a"), true); }},
        {"item_xiangzao", Soap},
        {"item_xiangxun", Diffuser},
        {"item_goods_101", Cake},
        {"item_goods_102", Tea},
        {"item_goods_103", Cookies},
        {"item_goods_104", Bouquet},
        {"item_goods_105", Candle},
        {"item_goods_106", Teddy},
        {"item_goods_107", MusicBox},
        {"item_goods_108", Postcard},
        {"item_goods_109", [](Canvas& c) { Bow(c, Hex("#ff6f96")); }},
        {"item_goods_110", Clip},
        {"item_goods_111", Mirror},
        {"item_goods_112", StarLamp},
        {"item_haogan", [](Canvas& c) { GiftBox(c, Hex("#f7a6c8"), Hex("#e8517e"), true); }},
    };
    // Runs parallel to kFamilyFlower, so "item_baihe" at index 2 takes "#ff9f4a". Both lists must
    // keep the same order and the length of 6 that the loop uses.
    const char* families[] = {"item_qiangwei", "item_juke", "item_baihe", "item_lanke", "item_xianren", "item_shisuan"};
    for (int i = 0; i < 6; ++i) {
      std::string flower = kFamilyFlower[i];
      // An entry starting with '#' is a colour itself; anything else is a flower name whose main
      // colour is looked up. The string is captured by value because the loop's own copy is gone
      // by the time the icon is drawn.
      m[families[i]] = [flower](Canvas& c) { Flask(c, flower[0] == '#' ? Hex(flower.c_str()) : FlowerColour(flower), true); };
    }
    // The index is captured by value, so each entry keeps its own colour after the loop has ended.
    for (int i = 0; i < 9; ++i)
      m["item_xing_" + std::to_string(51 + i)] = [i](Canvas& c) { Vial(c, Hex(kZodiac[i]), Hex("#ffe27a")); };
    for (int i = 0; i < 4; ++i)
      m["item_suipian_" + std::to_string(1 + i)] = [i](Canvas& c) { Puzzle(c, Hex(kIslander[i])); };
    return m;
  }();
  auto it = draw.find(res);
  // An unknown name returns before any drawing, so the canvas stays as it was.
  if (it == draw.end()) return false;
  it->second(c);
  return true;
}

}  // namespace icons
