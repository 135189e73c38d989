#pragma once
// The character's animations: the idle (played looping), the sway and the
// wave (played once). The value's name is the animation's name.
enum class SpineAnim : int { daiji = 0, yaobai = 1, zhaoshou = 2 };

inline const char* SpineAnimName(SpineAnim a) {
  switch (a) {
    case SpineAnim::yaobai: return "yaobai";
    case SpineAnim::zhaoshou: return "zhaoshou";
    default: return "daiji";
  }
}
