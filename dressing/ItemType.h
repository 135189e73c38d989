#pragma once
// Makeup kinds. The value names are written into ownership keys and bodies.
enum class ItemType : int { NONE = 0, FACE = 1, EYE = 2, EYECOLOR = 3 };

inline const char* ItemTypeName(ItemType t) {
  switch (t) {
    case ItemType::NONE: return "NULL";
    case ItemType::FACE: return "FACE";
    case ItemType::EYE: return "EYE";
    case ItemType::EYECOLOR: return "EYECOLOR";
  }
  return "";
}
