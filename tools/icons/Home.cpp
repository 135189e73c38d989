// The home's icons: building materials (by their picture names) and the
// furniture pieces of each room (by the pieces' names).
#include <cmath>
#include <functional>
#include <map>

#include "tools/icons/Icons.h"
#include "tools/icons/Shapes.h"

namespace icons {
namespace {
// Draws building materials and furniture, each looked up by name and painted straight onto the
// caller's canvas without a badge. DrawMaterial and DrawFurniture are the two ways in; each finds
// its name in a table of functions, runs the match and reports whether there was one. Shapes are
// layered back to front with y growing upward, so furniture stands at low y and hanging pieces
// start near the top. Log, Plank, Rock, Lamp and Table take parameters, and small lambdas in the
// tables turn them into several different pictures.
const Rgb kWood = Hex("#c98f5e");
// Shared by the legs, poles and many of the handles below, so a change here recolours most of the
// furniture at once.
const Rgb kDark = Hex("#8a5a3a");

// The point at is the middle of the trunk, not of the whole picture: the cut face is centred on
// the right end and sticks out another 0.55 r. With x = 72, len = 96 and r = 20 the trunk spans 24
// to 120 and the face reaches 131.
void Log(Canvas& c, Pt at, double len, double r, Rgb bark) {
  Blob(c, RoundRect(at.x - len / 2, at.y - r, at.x + len / 2, at.y + r, 4), bark);
  Blob(c, Ellipse({at.x + len / 2, at.y}, r * 0.55, r), Hex("#f1d0aa"), 2.5);
  // The ring repeats kWood's value as a literal, so it doesn't follow a change of kWood or of the
  // bark passed in.
  c.Stroke(Ellipse({at.x + len / 2, at.y}, r * 0.3, r * 0.55), 2, Hex("#c98f5e"));
}

void Plank(Canvas& c, Rgb wood) {
  Blob(c, paint::Rotate(RoundRect(20, 56, 140, 104, 6), {80, 80}, 20), wood, 4);
  // Grain strips at y = 66, 78 and 90, each 3 high, are laid out on the level board and then
  // turned with the board's own angle and pivot, which keeps them parallel to its edges.
  for (int i = 0; i < 3; ++i)
    c.Fill(paint::Rotate(RoundRect(30, 66.0 + i * 12, 130, 69.0 + i * 12, 1.5), {80, 80}, 20), paint::Shade(wood, 0.8));
  Shine(c, {50, 78}, 16, 4, 20, 0.4);
}

// Stone, iron ore and gold ore share this outline and differ only in the two colours, so a change
// of shape shows in all three.
void Rock(Canvas& c, Rgb col, Rgb fleck) {
  Blob(c, Smooth({{24, 40}, {60, 24}, {118, 28}, {140, 60}, {120, 106}, {76, 126}, {36, 100}}, 5), col, 4);
  c.Fill(Smooth({{44, 84}, {76, 110}, {110, 98}, {90, 80}, {60, 74}}, 4), paint::Shade(col, 1.18));
  // Pt is spelled out on each element because the loop has to deduce the list's type, which bare
  // braces wouldn't allow.
  for (Pt f : {Pt{60, 56}, Pt{96, 62}, Pt{80, 40}, Pt{112, 84}, Pt{50, 78}}) Blob(c, Star(f, 9, 4, 4), fleck, 1.5);
}

// Furniture -----------------------------------------------------------------

void Bed(Canvas& c) {
  Blob(c, RoundRect(18, 30, 40, 120, 6), kWood);
  Blob(c, RoundRect(20, 50, 142, 82, 8), Hex("#f7a6c8"));
  Blob(c, RoundRect(36, 80, 74, 100, 8), Hex("#ffffff"), 3);
  Line(c, {{138, 30}, {138, 70}}, 8, kDark);
}
void Desk(Canvas& c) {
  Blob(c, RoundRect(16, 92, 144, 108, 4), kWood);
  // The values carry .0 so that x is a double for the points built from it; all elements of such a
  // list must have the same type.
  for (double x : {26.0, 134.0}) Line(c, {{x, 92}, {x, 24}}, 8, kDark);
  // The drawer's top edge meets the underside of the desk top at y = 92; lower both together.
  Blob(c, RoundRect(84, 44, 126, 92, 4), Hex("#e0a35a"));
  c.Fill(RoundRect(96, 64, 114, 70, 2), kDark);
  Blob(c, RoundRect(36, 108, 60, 132, 3), Hex("#5ea3e6"), 2.5);
}
void Wardrobe(Canvas& c) {
  Blob(c, RoundRect(30, 16, 130, 146, 8), Hex("#e8b88a"));
  Line(c, {{80, 24}, {80, 138}}, 4, kDark);
  for (double x : {70.0, 90.0}) c.Fill(Circle({x, 82}, 5), Hex("#e9b93a"));
  Blob(c, RoundRect(40, 128, 120, 140, 3), Hex("#f1d0aa"), 2);
}
void Rug(Canvas& c) {
  Blob(c, Ellipse({80, 76}, 66, 40), Hex("#c7a6f2"), 4);
  c.Stroke(Ellipse({80, 76}, 50, 28), 5, Hex("#ffffff"));
  // Six petals at steps of 60 degrees, 0 to 300, close the circle. Their length of 20 keeps them
  // inside the white ring, whose shorter radius is 28.
  for (int i = 0; i < 6; ++i) c.Fill(Petal({80, 76}, 20, 14, i * 60), Hex("#f58fb6"));
}
void Curtain(Canvas& c) {
  Line(c, {{14, 140}, {146, 140}}, 6, kDark);
  Blob(c, Path{{20, 136}, {72, 136}, {56, 60}, {64, 20}, {24, 20}}, Hex("#f37aa0"));
  // Mirror image of the left curtain about x = 80: each x becomes 160 - x, for example 56 becomes
  // 104. Change both paths together.
  Blob(c, Path{{140, 136}, {88, 136}, {104, 60}, {96, 20}, {136, 20}}, Hex("#f37aa0"));
  c.Fill(RoundRect(74, 40, 86, 130, 2), Hex("#cfeaff"));
}
// One drawing for two lamps: the shade, glow and foot keep their size and only the stem changes.
// For the floor lamp it runs from 146 - 40 = 106 down to 14, for the table lamp from 88 down to
// 34.
void Lamp(Canvas& c, bool floor) {
  double top = floor ? 146 : 128, baseY = floor ? 14 : 34;
  Line(c, {{80, top - 40}, {80, baseY}}, 6, kDark);
  Blob(c, RoundRect(56, baseY - 6, 104, baseY + 6, 4), kDark);
  // The translucent glow goes over the stem but under the shade, so the shade keeps its full
  // colour. The shade also hides the stem's upper end, which reaches 10 units into it.
  c.Fill(Circle({80, top - 28}, 44), WithAlpha(Hex("#fff2a8"), 0.45));
  Blob(c, Path{{50, top - 50}, {110, top - 50}, {96, top}, {64, top}}, Hex("#ffd75e"));
}
void Sofa(Canvas& c) {
  Rgb s = Hex("#5ea3e6");
  Blob(c, RoundRect(26, 60, 134, 112, 16), s);
  Blob(c, RoundRect(14, 36, 42, 90, 12), s);
  Blob(c, RoundRect(118, 36, 146, 90, 12), s);
  // The seat is painted after the arms because it overlaps both, by 6 units on each side.
  Blob(c, RoundRect(36, 40, 124, 66, 8), paint::Shade(s, 1.2));
  for (double x : {30.0, 130.0}) Line(c, {{x, 36}, {x, 22}}, 6, kDark);
}
// h raises the top while the feet stay at y = 20, so it sets the leg length: 30 gives legs from 66
// down, 60 gives legs from 96 down. The legs start 4 below the top's centre, inside the ellipse,
// so they join it without a gap.
void Table(Canvas& c, Rgb top, double h) {
  Blob(c, Ellipse({80, 40 + h}, 64, 14), top);
  for (double x : {38.0, 122.0}) Line(c, {{x, 36 + h}, {x, 20}}, 7, kDark);
}
void TvStand(Canvas& c) {
  Blob(c, RoundRect(20, 22, 140, 62, 6), kWood);
  for (double x : {50.0, 110.0}) c.Fill(Circle({x, 42}, 4), kDark);
  Blob(c, RoundRect(34, 70, 126, 136, 6), Hex("#4a4a6a"));
  c.Fill(RoundRect(42, 78, 118, 128, 3), Hex("#8fc9ff"));
  Shine(c, {62, 114}, 14, 5, 20);
}
void Plant(Canvas& c) {
  Blob(c, Path{{46, 60}, {114, 60}, {104, 16}, {56, 16}}, Hex("#f6f0e8"));
  // The leaves spread evenly to both sides of 0 and all grow from the middle of the pot's rim at y
  // = 60.
  for (double a : {-60.0, -25.0, 0.0, 25.0, 60.0}) Blob(c, Petal({80, 60}, 80, 34, a, "pointed"), Hex("#5fae48"), 3);
}
void Painting(Canvas& c) {
  Blob(c, RoundRect(20, 30, 140, 130, 6), Hex("#e9b93a"));
  c.Fill(RoundRect(32, 42, 128, 118, 2), Hex("#cfeaff"));
  // The hills begin and end at the picture's lower corners, {32, 42} and {128, 42}, so no sky
  // shows beneath them.
  c.Fill(Path{{32, 42}, {70, 90}, {96, 62}, {128, 96}, {128, 42}}, Hex("#8fcf5a"));
  c.Fill(Circle({104, 102}, 10), Hex("#ffd23a"));
}
void Cupboard(Canvas& c) {
  Blob(c, RoundRect(20, 18, 140, 90, 6), Hex("#f1d0aa"));
  Blob(c, RoundRect(14, 86, 146, 98, 3), Hex("#b7c9e6"));
  Blob(c, RoundRect(28, 108, 132, 146, 5), Hex("#f1d0aa"));
  for (double x : {60.0, 100.0}) c.Fill(RoundRect(x - 3, 44, x + 3, 64, 3), kDark);
  Line(c, {{80, 24}, {80, 84}}, 3, kDark);
}
void Fridge(Canvas& c) {
  Blob(c, RoundRect(40, 12, 120, 148, 14), Hex("#e6f4ff"));
  Line(c, {{44, 96}, {116, 96}}, 4, Hex("#8aa8c8"));
  // One handle per door: they cover y 110 to 130 and 60 to 80, on either side of the dividing line
  // at 96.
  for (double y : {110.0, 60.0}) Line(c, {{54, y}, {54, y + 20}}, 5, Hex("#8aa8c8"));
  Blob(c, icons::Heart({96, 124}, 16), Hex("#ff6f96"), 1.5);
}
void Oven(Canvas& c) {
  Blob(c, RoundRect(20, 18, 140, 130, 10), Hex("#f37aa0"));
  Blob(c, RoundRect(34, 30, 126, 96, 8), Hex("#5a4a5a"), 3);
  c.Fill(RoundRect(42, 38, 118, 88, 5), Hex("#ffb060"));
  // The knobs are 24 apart in the strip between the door's top at 96 and the oven's top at 130.
  for (double x : {44.0, 68.0, 92.0, 116.0}) Blob(c, Circle({x, 114}, 6), Hex("#ffffff"), 2);
}
void Chandelier(Canvas& c) {
  Line(c, {{80, 158}, {80, 110}}, 3, kDark);
  Line(c, {{30, 80}, {80, 110}, {130, 80}}, 4, Hex("#e9b93a"));
  // Lamps stand 50 apart and a glow is 44 wide, so painting glow and shade lamp by lamp never
  // tints a neighbour's shade.
  for (double x : {30.0, 80.0, 130.0}) {
    c.Fill(Circle({x, 62}, 22), WithAlpha(Hex("#fff2a8"), 0.5));
    Blob(c, Path{{x - 16, 66}, {x + 16, 66}, {x + 10, 90}, {x - 10, 90}}, Hex("#ffd75e"), 2.5);
  }
}
void Vase(Canvas& c) {
  // The flowers come before the vase, so whatever hangs below its neck at y = 100 disappears
  // behind it.
  Bloom(c, "meigui", {60, 122}, 46);
  Bloom(c, "chuju", {104, 118}, 42);
  Blob(c, Smooth({{60, 12}, {100, 12}, {112, 50}, {94, 86}, {96, 100}, {64, 100}, {66, 86}, {48, 50}}, 6), Hex("#7ab8f0"));
  Shine(c, {64, 50}, 5, 16, 0);
}
void StandMirror(Canvas& c) {
  // The legs are painted first and end at y = 40, inside the frame, whose lowest point is 88 - 64
  // = 24; the frame hides the joints.
  Line(c, {{56, 14}, {70, 40}}, 6, kDark);
  Line(c, {{104, 14}, {90, 40}}, 6, kDark);
  Blob(c, Ellipse({80, 88}, 38, 64), Hex("#e9b93a"), 4);
  c.Fill(Ellipse({80, 88}, 29, 54), Hex("#cfeaff"));
  Line(c, {{64, 100}, {84, 130}}, 6, WithAlpha(kWhite, 0.8));
}
void Rack(Canvas& c) {
  Line(c, {{30, 14}, {30, 140}}, 7, kDark);
  Line(c, {{130, 14}, {130, 140}}, 7, kDark);
  Line(c, {{26, 130}, {134, 130}}, 6, kDark);
  for (double x : {56.0, 104.0}) {
    Line(c, {{x, 130}, {x, 118}}, 3, Hex("#8a7a6a"));
    // The test on x only picks the colour: the garment at 56 is pink, the one at 104 purple.
    Blob(c, Path{{x - 20, 112}, {x + 20, 112}, {x + 16, 40}, {x - 16, 40}}, x < 80 ? Hex("#f37aa0") : Hex("#9b6bde"), 3);
  }
}
void ShoeCabinet(Canvas& c) {
  Blob(c, RoundRect(24, 16, 136, 104, 8), Hex("#e8b88a"));
  Line(c, {{30, 60}, {130, 60}}, 4, kDark);
  Blob(c, Smooth({{40, 112}, {74, 112}, {80, 120}, {62, 132}, {44, 128}}, 4), Hex("#ff6f96"), 3);
  // The same shoe moved 46 to the right, point by point.
  Blob(c, Smooth({{86, 112}, {120, 112}, {126, 120}, {108, 132}, {90, 128}}, 4), Hex("#5ea3e6"), 3);
}
void Dresser(Canvas& c) {
  Blob(c, RoundRect(20, 20, 140, 70, 6), Hex("#f7c8da"));
  for (double x : {24.0, 136.0}) Line(c, {{x, 20}, {x, 10}}, 6, kDark);
  Blob(c, Ellipse({80, 112}, 34, 40), Hex("#e9b93a"), 4);
  c.Fill(Ellipse({80, 112}, 26, 32), Hex("#cfeaff"));
}
void JewelBox(Canvas& c) {
  Blob(c, RoundRect(26, 22, 134, 84, 10), Hex("#9b6bde"));
  Blob(c, Path{{26, 84}, {134, 84}, {120, 130}, {40, 130}}, Hex("#c7a6f2"));
  for (Pt p : {Pt{52, 92}, Pt{80, 96}, Pt{108, 92}}) Blob(c, Circle(p, 9), Hex("#fff6f8"), 2.5);
  Blob(c, Path{{70, 60}, {90, 60}, {96, 50}, {80, 32}, {64, 50}}, Hex("#58c8f5"), 2.5);
}
void Stool(Canvas& c) {
  Blob(c, Ellipse({80, 104}, 56, 26), Hex("#f7a6c8"));
  c.Fill(Ellipse({80, 110}, 40, 14), Hex("#ffd0e0"));
  for (double x : {42.0, 80.0, 118.0}) Line(c, {{x, 84}, {x, 20}}, 7, kDark);
}
void Swing(Canvas& c) {
  Line(c, {{18, 150}, {142, 150}}, 8, kDark);
  for (double x : {44.0, 116.0}) Line(c, {{x, 150}, {x, 52}}, 4, Hex("#b98252"));
  // The ropes end at y = 52, inside the seat (40 to 56), and the seat painted over them hides the
  // ends.
  Blob(c, RoundRect(30, 40, 130, 56, 4), kWood);
  Bloom(c, "yinghua", {44, 120}, 28);
  Bloom(c, "yinghua", {116, 100}, 28);
}
void Telescope(Canvas& c) {
  for (double x : {50.0, 110.0}) Line(c, {{80, 70}, {x, 14}}, 6, kDark);
  Line(c, {{80, 70}, {80, 14}}, 6, kDark);
  // The pivot {80, 88} is the tube's own centre. The ring below uses the same pivot and angle, so
  // it stays on the tube's axis.
  Blob(c, paint::Rotate(RoundRect(30, 74, 130, 102, 10), {80, 88}, 25), Hex("#5a6ab0"));
  Blob(c, paint::Rotate(RoundRect(112, 70, 140, 106, 6), {80, 88}, 25), Hex("#e9b93a"), 3);
  Sparkle(c, {132, 146}, 12, Hex("#ffe27a"));
  Sparkle(c, {30, 136}, 8, Hex("#ffe27a"));
}
void HangingChair(Canvas& c) {
  Line(c, {{80, 158}, {80, 130}}, 4, kDark);
  // Covers the cord's lower end: the basket's top is at 80 + 60 = 140, the cord stops at 130.
  Blob(c, Ellipse({80, 80}, 52, 60), Hex("#e8c08a"), 4);
  c.Fill(Ellipse({80, 74}, 40, 44), Hex("#fff1e0"));
  Blob(c, RoundRect(46, 40, 114, 62, 10), Hex("#f7a6c8"), 3);
}
void StarLights(Canvas& c) {
  std::vector<Pt> cord;
  // Half a sine wave makes the cord sag from y = 120 at both ends to 70 in the middle, while x
  // runs from 10 to 150. The division needs 20.0: in integers i / 20 would be 0 for every point
  // but the last.
  for (int i = 0; i <= 20; ++i) cord.push_back({10 + i * 7.0, 120 - std::sin(i / 20.0 * 3.14159) * 50});
  Line(c, cord, 3, Hex("#8a7a6a"));
  // Five stars, at points 2, 6, 10, 14 and 18, hang 14 below the cord and leave its ends free. The
  // middle one takes point 10, {80, 70}, and is centred at y = 56. The indices rely on the cord
  // having 21 points.
  for (int i = 2; i <= 18; i += 4) Blob(c, Star({cord[size_t(i)].x, cord[size_t(i)].y - 14}, 14, 6), Hex("#ffd54a"), 2);
}
void FlowerStand(Canvas& c) {
  for (double y : {40.0, 90.0}) Blob(c, RoundRect(24, y, 136, y + 10, 3), kWood, 3);
  for (double x : {28.0, 132.0}) Line(c, {{x, 140}, {x, 14}}, 6, kDark);
  for (double x : {50.0, 110.0}) {
    // The pots rest on the upper shelf, whose top is 90 + 10 = 100; the single pot after the loop
    // rests on the lower one at 50. Move a shelf and its pots together.
    Blob(c, Path{{x - 14, 100}, {x + 14, 100}, {x + 10, 118}, {x - 10, 118}}, Hex("#d9794a"), 2);
    Bloom(c, x < 80 ? "yujinxiang" : "xiangrikui", {x, 132}, 30);
  }
  Blob(c, Path{{66, 50}, {94, 50}, {90, 68}, {70, 68}}, Hex("#d9794a"), 2);
  Bloom(c, "jiegeng", {80, 80}, 28);
}
void Lounger(Canvas& c) {
  Blob(c, Path{{14, 58}, {104, 58}, {146, 112}, {134, 120}, {98, 74}, {14, 74}}, Hex("#5ea3e6"));
  // The stripes start at x = 22, 44, 66 and 88, each 12 wide, and lie within the flat part's
  // thickness, y 58 to 74.
  for (int i = 0; i < 4; ++i) c.Fill(RoundRect(22.0 + i * 22, 62, 34.0 + i * 22, 70, 2), Hex("#ffffff"));
  for (double x : {24.0, 98.0}) Line(c, {{x, 58}, {x, 26}}, 6, kDark);
}
}  // namespace

bool DrawMaterial(Canvas& c, const std::string& name) {
  // The table outlives the call that builds it, so the lambdas capture nothing and draw on the
  // canvas they are handed; a captured c would tie them to the first caller's canvas.
  static const std::map<std::string, std::function<void(Canvas&)>> draw = {
      {"material_1", [](Canvas& c) { Plank(c, Hex("#d9b37a")); }},  // cork
      {"material_2", [](Canvas& c) { Plank(c, Hex("#9a5f3a")); }},  // hardwood
      {"material_3", [](Canvas& c) {                                  // timber
         Log(c, {72, 50}, 96, 20, kWood);
         // The second log lies 46 higher and 10 to the right, which with a radius of 20 leaves a
         // gap of 6 between the two.
         Log(c, {82, 96}, 96, 20, paint::Shade(kWood, 0.9));
       }},
      {"material_4", [](Canvas& c) { Rock(c, Hex("#a9b1bb"), Hex("#d8dee6")); }},  // stone
      {"material_5", [](Canvas& c) {                                                 // clay
         Blob(c, Smooth({{20, 40}, {80, 24}, {140, 40}, {130, 90}, {80, 110}, {30, 92}}, 5), Hex("#d9794a"), 4);
         Shine(c, {60, 84}, 18, 6, 10, 0.35);
       }},
      {"material_6", [](Canvas& c) { Rock(c, Hex("#6a6f7a"), Hex("#c8d0da")); }},  // iron ore
      {"material_7", [](Canvas& c) { Rock(c, Hex("#8a7a6a"), Hex("#ffd23a")); }},  // gold ore
  };
  auto it = draw.find(name);
  // An unknown name leaves the canvas as it was.
  if (it == draw.end()) return false;
  it->second(c);
  return true;
}

bool DrawFurniture(Canvas& c, const std::string& name) {
  // Names are compared byte for byte, so the caller's text must use the same encoding as these
  // literals. If a name is listed twice, only one entry is kept, without an error.
  static const std::map<std::string, std::function<void(Canvas&)>> draw = {
      {"单人床", Bed},
      {"书桌", Desk},
      {"衣柜", Wardrobe},
      {"地毯", Rug},
      {"窗帘", Curtain},
      {"台灯", [](Canvas& c) { Lamp(c, false); }},
      {"沙发", Sofa},
      {"茶几", [](Canvas& c) { Table(c, Hex("#e8b88a"), 30); }},
      {"电视柜", TvStand},
      {"落地灯", [](Canvas& c) { Lamp(c, true); }},
      {"绿植", Plant},
      {"挂画", Painting},
      {"橱柜", Cupboard},
      {"餐桌", [](Canvas& c) {
         Table(c, Hex("#c98f5e"), 60);
         // The plate's height fits the 60 passed above, which puts the table top's centre at y =
         // 100; change one and the other must follow.
         Blob(c, Ellipse({80, 104}, 20, 6), Hex("#ffffff"), 2);
       }},
      {"冰箱", Fridge},
      {"烤箱", Oven},
      {"吊灯", Chandelier},
      {"花瓶", Vase},
      {"试衣镜", StandMirror},
      {"衣架", Rack},
      {"鞋柜", ShoeCabinet},
      {"梳妆台", Dresser},
      {"首饰盒", JewelBox},
      {"软凳", Stool},
      {"秋千", Swing},
      {"望远镜", Telescope},
      {"吊椅", HangingChair},
      {"星星灯", StarLights},
      {"花架", FlowerStand},
      {"躺椅", Lounger},
  };
  auto it = draw.find(name);
  if (it == draw.end()) return false;
  it->second(c);
  return true;
}

}  // namespace icons
