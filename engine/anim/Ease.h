#pragma once
// Easing curves: progress t in [0, 1] -> eased progress. Every curve gives
// 0 at t = 0 and 1 at t = 1, except Punch, which leaves and comes back to 0
// (a bump that reaches 1). Curves may overshoot in between (back, spring,
// elastic).
#include <string_view>

namespace bw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  Spring,
  Punch,
};

// The eased value of t; t is clamped to [0, 1].
float EaseValue(Ease ease, float t);

// The ease named like the enumerator ("OutExpo", "Spring"...), or `fallback`.
Ease EaseFromName(std::string_view name, Ease fallback = Ease::OutExpo);

// Offset shape of a punch, as a fraction of the punch vector: starts and ends
// at 0 and swings `vibrato` times (at least once) with falling amplitude; the
// first swing reaches 1. Swings back past the start are scaled by
// `elasticity` (0: never past the start, 1: as far back as forward).
float PunchCurve(float t, int vibrato, float elasticity);

}  // namespace bw
