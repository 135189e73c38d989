// The feature icons of the unlock table: each on a round pastel badge, as
// the menu buttons show them; the flower pots that open carry their number.
#include <cmath>
#include <functional>
#include <map>

#include "tools/icons/Icons.h"
#include "tools/icons/Shapes.h"

namespace icons {
namespace {

// Paints one unlock icon per call, chosen by picture name in DrawFeature, the one function here
// that other files can call. Shapes go down back to front with y growing upward, so the order of
// calls decides what covers what. Each drawing in DrawFeature's table starts with Badge, whose
// paler circle of radius 64 leaves an 8-unit rim of the full colour, and then adds its motif
// around {80, 80}. QuestionMark, Dress and House scale from a point and a size, so callers can
// place them freely. Only the lookup table outlives a call.
void Badge(Canvas& c, const char* col) {
  Blob(c, Circle({80, 80}, 72), Hex(col), 4);
  c.Fill(Circle({80, 80}, 64), paint::Mix(Hex(col), kWhite, 0.45));
  Shine(c, {50, 118}, 18, 8, 30, 0.5);
}

// Every offset and width is a fraction of s, so the mark keeps its proportions at any size. With s
// = 44 at y = 62 the arc peaks at 62 + 13.2 + 13.2 = 88.4, which with half the stroke (3.5) still
// stays under BlindBox's lid at y = 92.
void QuestionMark(Canvas& c, Pt at, double s, Rgb col) {
  std::vector<Pt> hook;
  for (int i = 0; i <= 14; ++i) {
    // The angle runs in radians from 3.3 down to 3.3 - 14 * 0.24 = -0.06: from just below the left
    // end, over the top, to the right end. The point pushed after the loop then bends the stroke
    // back to the middle as the stem.
    double a = 3.3 - i * 0.24;
    hook.push_back({at.x + std::cos(a) * s * 0.32, at.y + s * 0.3 + std::sin(a) * s * 0.3});
  }
  hook.push_back({at.x, at.y - s * 0.12});
  Line(c, hook, s * 0.16, col);
  c.Fill(Circle({at.x, at.y - s * 0.42}, s * 0.1), col);
}

void BlindBox(Canvas& c) {
  Badge(c, "#f7a6c8");
  Blob(c, RoundRect(38, 28, 122, 96, 8), Hex("#9b6bde"));
  Blob(c, RoundRect(32, 92, 128, 114, 6), Hex("#b68cf0"));
  QuestionMark(c, {80, 62}, 44, Hex("#ffe27a"));
  Sparkle(c, {118, 128}, 12, Hex("#ffe27a"));
}

void Furnish(Canvas& c) {  // an armchair
  Badge(c, "#f6c98a");
  Rgb seat = Hex("#f37aa0");
  Blob(c, RoundRect(44, 64, 116, 120, 18), seat);
  Blob(c, RoundRect(30, 40, 54, 96, 12), seat);
  Blob(c, RoundRect(106, 40, 130, 96, 12), seat);
  // The cushion comes after the arms because it overlaps them: it spans x 44 to 116, while the
  // arms reach in to 54 and 106.
  Blob(c, RoundRect(44, 44, 116, 72, 10), paint::Shade(seat, 1.2));
  Line(c, {{42, 40}, {42, 26}}, 6, Hex("#8a5a3a"));
  Line(c, {{118, 40}, {118, 26}}, 6, Hex("#8a5a3a"));
}

void AddressBook(Canvas& c) {
  Badge(c, "#9fd0f5");
  Blob(c, RoundRect(40, 24, 120, 132, 8), Hex("#5ea3e6"));
  c.Fill(RoundRect(52, 34, 112, 122, 4), Hex("#f4fbff"));
  // Rings at y = 40, 66, 92 and 118 straddle the cover's left edge at x = 40. Writing 40.0 makes
  // the sum a double; a run-time int would be a narrowing conversion inside the braces.
  for (int i = 0; i < 4; ++i) Line(c, {{36, 40.0 + i * 26}, {46, 40.0 + i * 26}}, 5, Hex("#2e6fb0"));
  Person(c, {82, 86}, 44, Hex("#5ea3e6"));
  Line(c, {{64, 48}, {100, 48}}, 4, Hex("#b7c9e6"));
}

void Magazine(Canvas& c) {
  Badge(c, "#f7a6c8");
  // The page, clip, band and title strip turn by the same -6 about the same pivot, which keeps
  // them aligned; change the angle or pivot in all four together.
  Blob(c, paint::Rotate(RoundRect(42, 20, 118, 136, 6), {80, 80}, -6), Hex("#fff6f8"));
  // The clip lies 2 units inside the page. It lets the band be drawn wider than the page (x 40 to
  // 120) and the figure run large without spilling over the edge.
  c.PushClip(paint::Rotate(RoundRect(44, 22, 116, 134, 5), {80, 80}, -6));
  c.Fill(paint::Rotate(RoundRect(40, 108, 120, 136, 0), {80, 80}, -6), Hex("#e8517e"));
  Person(c, {82, 62}, 70, Hex("#f58fb6"));
  // The clip has to end before the star: at x = 116 with radius 16 it reaches 132, past the page's
  // edge, and would be cut off.
  c.PopClip();
  c.Fill(paint::Rotate(RoundRect(52, 116, 96, 126, 3), {80, 80}, -6), kWhite);
  Blob(c, Star({116, 40}, 16, 7), Hex("#ffd54a"), 2.5);
}

// The neckline lies at at.y + 0.5 s and the hem's lowest point at at.y - 0.56 s, with the hem
// about s wide. The belt sits at the waist points, 0.15 s above the centre.
void Dress(Canvas& c, Pt at, double s, Rgb col) {
  Blob(c, Smooth({{at.x - s * 0.12, at.y + s * 0.5}, {at.x - s * 0.2, at.y + s * 0.15}, {at.x - s * 0.5, at.y - s * 0.5},
                  {at.x, at.y - s * 0.56}, {at.x + s * 0.5, at.y - s * 0.5}, {at.x + s * 0.2, at.y + s * 0.15},
                  {at.x + s * 0.12, at.y + s * 0.5}},
                 5),
       col);
  c.Fill(RoundRect(at.x - s * 0.2, at.y + s * 0.08, at.x + s * 0.2, at.y + s * 0.16, 2), paint::Shade(col, 0.8));
}

void Outing(Canvas& c) {  // dressed for a trip: a dress and a little suitcase
  Badge(c, "#b9e4a8");
  Dress(c, {66, 84}, 100, Hex("#f37aa0"));
  // Painted after the dress on purpose: at size 100 around x = 66 the skirt reaches x = 116, so
  // the suitcase, starting at 92, stands in front of its corner.
  Blob(c, RoundRect(92, 28, 134, 70, 8), Hex("#f6a23a"));
  Line(c, {{104, 70}, {104, 80}, {122, 80}, {122, 70}}, 4, Hex("#8a5a3a"));
  c.Fill(RoundRect(92, 44, 134, 50, 0), Hex("#c47a2a"));
}

void Charm(Canvas& c) {  // a heart pierced by an arrow
  Badge(c, "#f7b6cf");
  // The shaft goes first so that the heart hides its middle and only the two ends show, which
  // makes it look pierced.
  Line(c, {{30, 40}, {130, 116}}, 5, Hex("#c48a55"));
  Blob(c, icons::Heart({80, 78}, 92), Hex("#ff5d86"), 4);
  // The arrowhead's first point is the shaft's end, {130, 116}; move both together.
  Blob(c, Path{{130, 116}, {112, 114}, {124, 100}}, Hex("#e9b93a"), 2);
  Shine(c, {60, 96}, 10, 6, 40);
  Sparkle(c, {116, 132}, 10, Hex("#ffe27a"));
}

void House(Canvas& c, Pt at, double s, Rgb wall, Rgb roof) {
  Blob(c, RoundRect(at.x - s * 0.38, at.y - s * 0.45, at.x + s * 0.38, at.y + s * 0.1, 4), wall);
  // The eaves start at 0.06 s while the walls rise to 0.1 s, and this overlap leaves no gap under
  // the roof. The roof is also wider than the walls, 0.52 s against 0.38 s to each side.
  Blob(c, Path{{at.x - s * 0.52, at.y + s * 0.06}, {at.x, at.y + s * 0.5}, {at.x + s * 0.52, at.y + s * 0.06}}, roof);
  Blob(c, RoundRect(at.x - s * 0.1, at.y - s * 0.45, at.x + s * 0.1, at.y - s * 0.08, 3), Hex("#c48a55"), 2.5);
  Blob(c, RoundRect(at.x + s * 0.16, at.y - s * 0.22, at.x + s * 0.3, at.y - s * 0.06, 2), Hex("#9fd0f5"), 2);
}

void FurnishGame(Canvas& c) {  // the home challenge: a house and a trophy star
  Badge(c, "#f6c98a");
  House(c, {70, 74}, 100, Hex("#fff1e0"), Hex("#e8517e"));
  Blob(c, Star({118, 116}, 24, 11), Hex("#ffd54a"), 3);
}

void Elf(Canvas& c) {
  Badge(c, "#c9e6ff");
  // Wings come before the body and the head, which cover their inner edges: the face spans x 56 to
  // 104, the wings reach in to 74 and 86.
  c.Fill(Ellipse({50, 96}, 24, 34, 24), WithAlpha(Hex("#9fd8ff"), 0.9));
  c.Fill(Ellipse({110, 96}, 24, 34, 24), WithAlpha(Hex("#9fd8ff"), 0.9));
  c.Stroke(Ellipse({50, 96}, 24, 34, 24), 2.5, Hex("#5ea3e6"));
  c.Stroke(Ellipse({110, 96}, 24, 34, 24), 2.5, Hex("#5ea3e6"));
  Blob(c, Path{{80, 86}, {56, 26}, {104, 26}}, Hex("#b9e4a8"));
  Blob(c, Circle({80, 96}, 24), Hex("#ffe2ce"), 3);
  c.Fill(Ellipse({80, 114}, 26, 12), Hex("#8a5a3a"));
  for (double x : {72.0, 88.0}) c.Fill(Circle({x, 94}, 3), Hex("#3a2a33"));
  Line(c, {{106, 70}, {126, 112}}, 3, Hex("#c48a55"));
  Sparkle(c, {127, 116}, 13, Hex("#ffe27a"));
}

void Lipstick(Canvas& c) {
  Badge(c, "#f7b6cf");
  Blob(c, RoundRect(56, 22, 104, 78, 6), Hex("#e9b93a"));
  Blob(c, RoundRect(62, 76, 98, 96, 3), Hex("#f6d37a"));
  // The stick starts at y = 94, 2 units inside the collar that ends at 96, so no seam shows. Its
  // top slants from 136 on the left to 120 on the right.
  Blob(c, Path{{66, 94}, {94, 94}, {94, 120}, {66, 136}}, Hex("#e8364b"));
  Shine(c, {70, 50}, 4, 16, 0, 0.6);
}

void Camera(Canvas& c) {
  Badge(c, "#c7b7f0");
  Blob(c, RoundRect(28, 40, 132, 112, 14), Hex("#6a5a8a"));
  Blob(c, RoundRect(54, 108, 88, 124, 5), Hex("#6a5a8a"));
  Blob(c, Circle({80, 76}, 28), Hex("#e6e0f5"), 4);
  c.Fill(Circle({80, 76}, 18), Hex("#3a3a5a"));
  Shine(c, {72, 84}, 6, 4, 30, 0.8);
  c.Fill(Circle({116, 98}, 6), Hex("#ffd54a"));
}

void Call(Canvas& c) {  // a call to an islander: a handset in a speech bubble
  Badge(c, "#b9e4a8");
  Blob(c, Smooth({{30, 80}, {40, 124}, {80, 134}, {120, 124}, {130, 80}, {110, 46}, {70, 40}, {40, 24}, {46, 52}}, 6), Hex("#ffffff"));
  Path handset = Smooth({{58, 100}, {70, 106}, {76, 94}, {70, 86}, {84, 66}, {94, 72}, {104, 64}, {100, 52}, {84, 50}, {62, 74}, {54, 92}}, 4);
  Blob(c, handset, Hex("#4fb36a"), 3);
}

void Album(Canvas& c) {
  Badge(c, "#f6c98a");
  Blob(c, RoundRect(30, 30, 130, 122, 8), Hex("#c47a5a"));
  c.Fill(RoundRect(78, 30, 82, 122, 0), Hex("#8a4a32"));
  Blob(c, paint::Rotate(RoundRect(38, 58, 74, 100, 3), {56, 80}, 8), Hex("#ffffff"), 2.5);
  Blob(c, paint::Rotate(RoundRect(88, 56, 124, 98, 3), {106, 78}, -6), Hex("#ffffff"), 2.5);
  // Each picture reuses its frame's pivot and angle, so it stays square within it. The margins are
  // 4 units at the sides and top and 10 at the bottom, as on an instant photo.
  c.Fill(paint::Rotate(RoundRect(42, 68, 70, 96, 2), {56, 80}, 8), Hex("#9fd0f5"));
  c.Fill(paint::Rotate(RoundRect(92, 66, 120, 94, 2), {106, 78}, -6), Hex("#f7b6cf"));
  Blob(c, icons::Heart({106, 80}, 14), Hex("#ff5d86"), 1.5);
}

void SaveOutfit(Canvas& c) {  // a hanger with a dress and a heart
  Badge(c, "#f7a6c8");
  Line(c, {{80, 120}, {80, 132}, {90, 136}}, 4, Hex("#8a7a6a"));
  // The first point is repeated at the end to close the hanger's triangle. The dress painted next
  // reaches y = 64 + 39 = 103 and so covers the middle of the bar at y = 100.
  Line(c, {{30, 100}, {80, 120}, {130, 100}, {30, 100}}, 5, Hex("#c48a55"));
  Dress(c, {80, 64}, 78, Hex("#9b6bde"));
  Blob(c, icons::Heart({120, 44}, 30), Hex("#ff5d86"), 2.5);
}

void Feed(Canvas& c) {  // the feed: a post with lines and a like
  Badge(c, "#9fd0f5");
  Blob(c, RoundRect(30, 36, 130, 122, 14), Hex("#ffffff"));
  Blob(c, Path{{50, 40}, {44, 22}, {68, 38}}, Hex("#ffffff"), 3);
  // Repaints the post from y = 38 upward, over the top edge of the tail, so that bubble and tail
  // read as one shape.
  c.Fill(RoundRect(30, 38, 130, 122, 13), kWhite);
  Person(c, {54, 98}, 28, Hex("#5ea3e6"));
  // Each line is 20 lower and 12 shorter than the one before, ending at x = 118, 106 and 94; the
  // last leaves room for the heart around x = 108.
  for (int i = 0; i < 3; ++i) c.Fill(RoundRect(72, 100.0 - i * 20, 118.0 - i * 12, 108.0 - i * 20, 4), Hex("#b7c9e6"));
  Blob(c, icons::Heart({108, 52}, 22), Hex("#ff5d86"), 2);
}

void Trend(Canvas& c) {  // hot topics: a flame with a hash sign
  Badge(c, "#ffc89a");
  Blob(c, Smooth({{80, 20}, {118, 40}, {124, 80}, {102, 112}, {96, 96}, {84, 140}, {60, 104}, {40, 78}, {44, 40}}, 8), Hex("#ff7a3a"), 4);
  c.Fill(Smooth({{80, 28}, {104, 44}, {106, 72}, {90, 90}, {80, 110}, {62, 80}, {56, 48}}, 8), Hex("#ffc94a"));
  Rgb ink = Hex("#d9462a");
  Line(c, {{72, 76}, {68, 40}}, 5, ink);
  Line(c, {{90, 76}, {86, 40}}, 5, ink);
  Line(c, {{60, 66}, {98, 66}}, 5, ink);
  // The lower bar is shifted 2 units left of the upper one, following the lean of the two
  // uprights.
  Line(c, {{58, 50}, {96, 50}}, 5, ink);
}

void Fans(Canvas& c) {
  Badge(c, "#f7b6cf");
  Person(c, {52, 62}, 56, Hex("#f58fb6"));
  Person(c, {108, 62}, 56, Hex("#c7a6f2"));
  // The larger middle figure is painted last, in front of the two beside it.
  Person(c, {80, 70}, 70, Hex("#ff6f96"));
  Blob(c, icons::Heart({80, 124}, 34), Hex("#ff5d86"), 2.5);
}

// Unlike the drawings in the table, this one has no badge. The number must be a single digit,
// since the label holds one Digit cell.
void Pot(Canvas& c, int number) {
  c.Fill(Ellipse({80, 22}, 50, 10), WithAlpha(Hex("#5a4032"), 0.25));
  Blob(c, Path{{30, 92}, {130, 92}, {114, 22}, {46, 22}}, Hex("#d9794a"), 4);
  Blob(c, RoundRect(24, 86, 136, 106, 6), Hex("#e8905e"), 4);
  c.Fill(Ellipse({80, 102}, 48, 5), Hex("#6b4a2f"));
  Line(c, {{80, 102}, {80, 128}}, 5, Hex("#4f9d3a"));
  Blob(c, Petal({80, 124}, 30, 18, -55), Hex("#8fcf5a"), 2.5);
  Blob(c, Petal({80, 118}, 26, 16, 60), Hex("#8fcf5a"), 2.5);
  Blob(c, Circle({80, 56}, 22), Hex("#fff1e0"), 3);
  // The cell is centred on the round label: 72 + 16 / 2 = 80 and 44 + 24 / 2 = 56.
  Digit(c, number, 72, 44, 16, 24, 5, Hex("#b0552a"));
  Sparkle(c, {128, 128}, 12, Hex("#ffe27a"));
}
}  // namespace

// Returns false without touching the canvas when the name is unknown, so the caller can tell that
// nothing was drawn.
bool DrawFeature(Canvas& c, const std::string& picRes) {
  // Built on the first call and kept. Lookup needs the whole name, so "unlock_address" and
  // "unlock_addressbook" stay apart.
  static const std::map<std::string, std::function<void(Canvas&)>> draw = {
      {"unlock_blindbox", BlindBox}, {"unlock_furnish", Furnish}, {"unlock_addressbook", AddressBook},
      {"unlock_magazine", Magazine}, {"unlock_color", Outing},    {"unlock_charm", Charm},
      {"unlock_game", FurnishGame},  {"unlock_elf", Elf},         {"unlock_makeup", Lipstick},
      {"unlock_photo", Camera},      {"unlock_address", Call},    {"unlock_album", Album},
      {"unlock_outfit", SaveOutfit}, {"unlock_notice", Feed},     {"unlock_trend", Trend},
      {"unlock_fans", Fans},
  };
  auto it = draw.find(picRes);
  if (it != draw.end()) {
    it->second(c);
    return true;
  }
  // "unlock_pot<n>": the flower pot that opens, with its number.
  const std::string pot = "unlock_pot";
  // Exactly one digit may follow the prefix: "unlock_pot3" has 10 + 1 characters and gives 3,
  // while "unlock_pot" and "unlock_pot12" fail on length. The length test comes first, so back()
  // is never called on an empty string.
  if (picRes.size() == pot.size() + 1 && picRes.compare(0, pot.size(), pot) == 0 && std::isdigit(picRes.back())) {
    Pot(c, picRes.back() - '0');
    return true;
  }
  return false;
}

}  // namespace icons
