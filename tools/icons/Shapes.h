#pragma once
// Shapes the icon drawings share. Every icon is drawn on a 160 x 160
// canvas, x right and y up, in one look: a fill with a darker outline of
// the same hue and a soft shine.
#include <string>
#include <vector>

#include "tools/character/Paint.h"

namespace icons {

using paint::Canvas;
using paint::Circle;
using paint::Ellipse;
using paint::Hex;
using paint::Path;
using paint::Pt;
using paint::Rgb;
using paint::RoundRect;
using paint::Smooth;
using paint::WithAlpha;

inline const Rgb kWhite{1, 1, 1, 1};

constexpr double kSize = 160;
constexpr double kLine = 3.5;

// The fill with its outline (the fill darkened).
void Blob(Canvas& c, const Path& p, Rgb fill, double line = kLine);
void Blob(Canvas& c, const std::vector<Path>& parts, Rgb fill, double line = kLine);
// A white highlight.
void Shine(Canvas& c, Pt at, double rx, double ry, double angle = -30, double alpha = 0.55);
// A four-pointed sparkle.
void Sparkle(Canvas& c, Pt at, double r, Rgb col);
// A line with round ends.
void Line(Canvas& c, std::vector<Pt> pts, double width, Rgb col);

Path Star(Pt at, double rOut, double rIn, int points = 5, double rotDeg = 90);
Path Heart(Pt at, double size);
// A petal from `base` out along `angleDeg` (0 = up): length, width and its
// tip, "round", "pointed" or "notched".
Path Petal(Pt base, double length, double width, double angleDeg, const std::string& tip = "round");
// A digit 0-9 as strokes of a seven-segment figure in the box.
void Digit(Canvas& c, int d, double x0, double y0, double w, double h, double width, Rgb col);
// A round person: head and shoulders.
void Person(Canvas& c, Pt at, double size, Rgb col);

// A flower of the garden by its picture name (yinghua, meigui, ...),
// `size` across, centred; false for a name it does not know.
bool Bloom(Canvas& c, const std::string& flower, Pt at, double size);
// The main colour of a flower; grey for an unknown one.
Rgb FlowerColour(const std::string& flower);

}  // namespace icons
