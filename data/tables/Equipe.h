#pragma once
// The clothing part of a slot. The value names, as text, are the part names
// of the clothes table and the folder names of the slot atlases.
// NULL is a macro in C++, so its value is spelt NONE; its name text is "NULL".
#include <string_view>

enum class Equipe : int {
  hair = 0,
  hat = 1,
  dress = 2,
  coat = 3,
  trousers = 4,
  bag = 5,
  shoes = 6,
  necklace = 7,
  earing = 8,
  face = 9,
  eyes = 10,
  NONE = 11,
};

inline constexpr int kEquipeCount = 12;

// Value names in declared order.
inline constexpr std::string_view kEquipeNames[kEquipeCount] = {
    "hair", "hat", "dress", "coat", "trousers", "bag", "shoes", "necklace", "earing", "face", "eyes", "NULL"};

inline std::string_view EquipeName(Equipe e) {
  int i = static_cast<int>(e);
  return (i >= 0 && i < kEquipeCount) ? kEquipeNames[i] : std::string_view();
}
