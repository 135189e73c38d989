#pragma once
// The stand-in character's figure: bones, slots (draw order, boxes of rig
// space their pictures cover) and the body's key points. Rig units are
// picture pixels; the feet stand on y = 0, x = 0 is the middle, "_l" is the
// character's left (x > 0 on screen).
#include <string>
#include <vector>

#include "tools/character/Paint.h"

namespace figure {

using paint::Pt;

struct BoneDef {
  std::string name;
  std::string parent;
  Pt world;        // setup position in rig space
  double angle;    // setup direction in rig space, degrees
  double length;
};

// Bone list, parents first. Limb bones point along the limb.
const std::vector<BoneDef>& Bones();

enum class Weights { None, Skirt, Hair, SleeveL, SleeveR };

struct SlotDef {
  const char* name;
  const char* bone;
  double x0, y0, x1, y1;  // picture box in rig space; its centre is the anchor
  int cols = 0, rows = 0;  // > 0: a mesh of that grid
  Weights weights = Weights::None;
};

// Slots in draw order, back to front.
const std::vector<SlotDef>& Slots();
const SlotDef* FindSlot(const std::string& name);

// Key points (left side; the right side is mirrored).
inline constexpr Pt kShoulder{44, 446}, kElbow{54, 360}, kWrist{60, 280}, kHandEnd{62, 244};
inline constexpr Pt kHipJoint{20, 310}, kKnee{20, 170}, kAnkle{20, 32};
inline constexpr Pt kEye{27, 540}, kEarLobe{61, 522};
inline constexpr double kWaistY = 360, kChinY = 476, kHeadTopY = 612;

inline Pt Mirror(Pt p) { return {-p.x, p.y}; }

// The body's skin tones.
paint::Rgb Skin();
paint::Rgb SkinShade();
paint::Rgb SkinLine();

}  // namespace figure
