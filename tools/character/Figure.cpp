/*
 * Builds the static tables for a jointed figure: bones with a parent, position, angle and length,
 * and slots that tie a named rectangle to a bone. Slots refer to bones by name, so renaming a bone
 * in one table means changing its slots in the other. Both tables are built on first use and then
 * shared by reference, which lets FindSlot hand out pointers into the slot table. Positions are
 * absolute with y pointing up, not offsets from the parent.
 */
#include "tools/character/Figure.h"

#include <cmath>

namespace figure {
namespace {
// Degrees in the range -180 to 180, counterclockwise from +x, so straight down is -90; coincident
// points give 0 instead of failing.
double Angle(Pt a, Pt b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979; }
double Len(Pt a, Pt b) { return std::hypot(b.x - a.x, b.y - a.y); }
}  // namespace

const std::vector<BoneDef>& Bones() {
  // The lambda runs once, on the first call; later calls return the same vector.
  static const std::vector<BoneDef> bones = [] {
    std::vector<BoneDef> b;
    // Parents are pushed before their children throughout, and root alone has an empty parent
    // name.
    b.push_back({"root", "", {0, 0}, 0, 0});
    b.push_back({"hip", "root", {0, 310}, 0, 0});
    b.push_back({"skirt", "hip", {0, kWaistY}, -90, 200});
    b.push_back({"chest", "hip", {0, kWaistY}, 0, 0});
    // The tip meets the head bone: 460 + 24 = 484.
    b.push_back({"neck", "chest", {0, 460}, 90, 24});
    b.push_back({"head", "neck", {0, 484}, 0, 0});
    b.push_back({"hair_back", "head", {0, 524}, -90, 120});
    b.push_back({"eye_l", "head", kEye, 0, 0});
    b.push_back({"eye_r", "head", Mirror(kEye), 0, 0});
    for (int side = 0; side < 2; ++side) {
      bool l = side == 0;
      auto m = [&](Pt p) { return l ? p : Mirror(p); };
      std::string s = l ? "_l" : "_r";
      std::string dabi = "dabi" + s, xiaobi = "xiaobi" + s, shou = "shou" + s;
      // The angle needs mirrored points because direction differs per side, while length can use
      // the unmirrored ones: offsets (3, -4) and (-3, -4) both measure 5, but point at about -53
      // and -127 degrees.
      b.push_back({dabi, "chest", m(kShoulder), Angle(m(kShoulder), m(kElbow)), Len(kShoulder, kElbow)});
      b.push_back({xiaobi, dabi, m(kElbow), Angle(m(kElbow), m(kWrist)), Len(kElbow, kWrist)});
      b.push_back({shou, xiaobi, m(kWrist), Angle(m(kWrist), m(kHandEnd)), Len(kWrist, kHandEnd)});
    }
    for (int side = 0; side < 2; ++side) {
      bool l = side == 0;
      auto m = [&](Pt p) { return l ? p : Mirror(p); };
      std::string s = l ? "_l" : "_r";
      b.push_back({"datui" + s, "hip", m(kHipJoint), -90, Len(kHipJoint, kKnee)});
      b.push_back({"xiaotui" + s, "datui" + s, m(kKnee), -90, Len(kKnee, kAnkle)});
      b.push_back({"jiao" + s, "xiaotui" + s, m(kAnkle), -90, 30});
    }
    return b;
  }();
  return bones;
}

const std::vector<SlotDef>& Slots() {
  // Bounds run min x, min y, max x, max y in the same space as the bones, so yingzi is 160 wide
  // and 32 high.
  static const std::vector<SlotDef> slots = {
      {"yingzi", "root", -80, -16, 80, 16},
      {"toufa_hou", "head", -125, 290, 125, 700, 3, 6, Weights::Hair},
      {"datui_r", "datui_r", -44, 158, 2, 322},
      {"datui_l", "datui_l", -2, 158, 44, 322},
      {"xiaotui_r", "xiaotui_r", -36, 24, -4, 182},
      {"xiaotui_l", "xiaotui_l", 4, 24, 36, 182},
      {"jiao_r", "jiao_r", -50, -6, 6, 84},
      {"jiao_l", "jiao_l", -6, -6, 50, 84},
      {"yao", "hip", -46, 284, 46, 378},
      {"shenti", "chest", -54, 340, 54, 496},
      {"kuyao", "hip", -66, 214, 66, 382},
      {"kuzi_r", "datui_r", -56, 16, 6, 326},
      {"kuzi_l", "datui_l", -6, 16, 56, 326},
      {"qunzi", "hip", -136, 14, 136, 384, 4, 6, Weights::Skirt},
      {"shangshen", "chest", -80, 150, 80, 504},
      {"xianglian", "chest", -54, 372, 54, 478},
      {"bao", "shou_r", -132, 96, -20, 300},
      {"dabi_r", "dabi_r", -68, 348, -28, 464},
      {"xiaobi_r", "xiaobi_r", -72, 268, -42, 374},
      {"xiuzi_r", "dabi_r", -84, 250, -22, 474, 2, 7, Weights::SleeveR},
      {"shou_r", "shou_r", -82, 226, -42, 292},
      {"dabi_l", "dabi_l", 28, 348, 68, 464},
      {"xiaobi_l", "xiaobi_l", 42, 268, 72, 374},
      {"xiuzi_l", "dabi_l", 22, 250, 84, 474, 2, 7, Weights::SleeveL},
      {"shou_l_1", "shou_l", 42, 226, 82, 292},
      {"shou_l_2", "shou_l", 38, 216, 86, 292},
      {"tou", "head", -74, 462, 74, 626},
      {"lian", "head", -62, 478, 62, 566},
      {"zui", "head", -16, 486, 16, 510},
      {"meimao", "head", -52, 558, 52, 584},
      {"yanjing_r", "eye_r", -50, 520, -4, 562},
      {"yanjing_l", "eye_l", 4, 520, 50, 562},
      {"tongkong_r", "eye_r", -38, 529, -16, 551},
      {"tongkong_l", "eye_l", 16, 529, 38, 551},
      {"toufa_qian", "head", -100, 430, 100, 672},
      {"erhuan_r", "head", -80, 462, -44, 532},
      {"erhuan_l", "head", 44, 462, 80, 532},
      {"maozi", "head", -118, 540, 118, 726},
  };
  return slots;
}

// Linear scan for an exact name, giving nullptr when none matches: "shou_l" is a bone but not a
// slot, since its slots are "shou_l_1" and "shou_l_2".
const SlotDef* FindSlot(const std::string& name) {
  // Iterating by reference matters, as the address of a loop copy would dangle after return.
  for (auto& s : Slots())
    if (name == s.name) return &s;
  return nullptr;
}

paint::Rgb Skin() { return paint::Hex("#FDE3D6"); }
paint::Rgb SkinShade() { return paint::Hex("#F4C5B5"); }
paint::Rgb SkinLine() { return paint::Hex("#C98E82"); }

}  // namespace figure
