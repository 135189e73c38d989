#pragma once
// The rank of a seed; saved and shown by its name ("C" to "L").
#include <string_view>

enum class RankEnum : int { C = 1, B = 2, A = 3, S = 4, SP = 5, L = 6 };

inline std::string_view RankEnumName(RankEnum r) {
  switch (r) {
    case RankEnum::C: return "C";
    case RankEnum::B: return "B";
    case RankEnum::A: return "A";
    case RankEnum::S: return "S";
    case RankEnum::SP: return "SP";
    case RankEnum::L: return "L";
  }
  return {};
}
