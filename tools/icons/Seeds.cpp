// Seed packets by rank and the seeds' own flower icons.
#include <algorithm>
#include <cmath>

#include "tools/icons/Icons.h"
#include "tools/icons/Shapes.h"

namespace icons {

void DrawPacket(Canvas& c, int rank, const std::vector<std::string>& flowers) {
  // The paper takes the mean colour of the rank's flowers, kept light; the
  // stripes along the top are the flowers' own colours.
  Rgb mean{0, 0, 0, 1};
  for (const auto& f : flowers) {
    Rgb k = FlowerColour(f);
    mean.r += k.r / double(flowers.size());
    mean.g += k.g / double(flowers.size());
    mean.b += k.b / double(flowers.size());
  }
  if (flowers.empty()) mean = Hex("#d8c8a8");
  // A mean of many colours greys out: push it away from its grey again.
  double grey = (mean.r + mean.g + mean.b) / 3;
  auto boost = [grey](double v) { return std::clamp(grey + (v - grey) * 2.2, 0.0, 1.0); };
  mean = {boost(mean.r), boost(mean.g), boost(mean.b), 1};
  Rgb paper = paint::Mix(mean, Hex("#fff4e6"), 0.3);
  Path bag = paint::Smooth({{30, 14}, {130, 14}, {136, 60}, {128, 124}, {32, 124}, {24, 60}}, 6);
  Blob(c, bag, paper, 4);
  // The crimped top.
  Path top;
  for (int i = 0; i <= 12; ++i) top.push_back({28.0 + i * 104.0 / 12, i % 2 ? 140.0 : 146.0});
  top.push_back({132, 118});
  top.push_back({28, 118});
  Blob(c, top, paint::Shade(paper, 0.88), 3);
  c.PushClip(bag);
  for (size_t i = 0; i < flowers.size(); ++i) {
    double w = 104.0 / double(flowers.size());
    c.Fill(RoundRect(28 + w * double(i), 104, 28 + w * double(i + 1), 118, 0), FlowerColour(flowers[i]));
  }
  c.PopClip();
  // The window the flower shows through.
  Blob(c, Circle({80, 66}, 36), Hex("#fffdf8"), 3);
  // Rank pips: one to six small stars above the window; gold from S up.
  Rgb pip = rank >= 4 ? Hex("#ffc928") : Hex("#ffffff");
  for (int i = 0; i < rank; ++i) {
    double x = 80 + (i - (rank - 1) / 2.0) * 16;
    Blob(c, Star({x, 24}, 7, 3.2), pip, 1.6);
  }
  if (rank >= 5) {
    Sparkle(c, {122, 132}, 11, Hex("#fff1a0"));
    Sparkle(c, {38, 40}, 8, Hex("#fff1a0"));
  }
  c.Fill(paint::Rotate(paint::Ellipse({44, 92}, 6, 18), {44, 92}, -10), WithAlpha(kWhite, 0.45));
}

bool DrawSeed(Canvas& c, const std::string& flower) { return Bloom(c, flower, {80, 80}, 150); }

}  // namespace icons
