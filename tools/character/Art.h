#pragma once
// The stand-in character's pictures, drawn onto a canvas laid over the
// slot's box.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/character/Paint.h"

namespace art {

// The colours and traits of one clothes piece.
struct Look {
  paint::Rgb main, accent, hair;
  int rank = 1;       // 1 C .. 6 L: higher ranks get gold trims and sparkles
  uint32_t seed = 0;  // small differences between pieces of one kind
  bool plain = false;  // the default pieces
};

// Bare body: "tou", "shenti", "yao", "zui", "meimao", the limb slots and
// the waving hand "shou_l_2".
void DrawBody(paint::Canvas& c, const std::string& slot);
// Makeup: a face item (blush and the like, slot "lian"), an eye shape
// (slots "yanjing_l/_r") or an eye colour (slots "tongkong_l/_r").
void DrawBlush(paint::Canvas& c, int id);
void DrawEyeShape(paint::Canvas& c, int id, bool left);
void DrawIris(paint::Canvas& c, int id, bool left);
// One picture of a clothes piece of `part` in `style` (a kind word of its
// name: "双马尾", "礼服裙" ...) for `slot`.
void DrawPiece(paint::Canvas& c, const std::string& part, const std::string& style, const std::string& slot,
               const Look& look);

// Helpers shared by the drawings.
paint::Path Sym(const std::vector<paint::Pt>& rightHalf, int smooth = 0);
paint::Path Limb(paint::Pt a, paint::Pt b, double w0, double w1);
void Sparkle(paint::Canvas& c, paint::Pt p, double r, paint::Rgb col);
void Flower(paint::Canvas& c, paint::Pt p, double r, paint::Rgb petal, paint::Rgb heart, int petals = 5);

}  // namespace art
