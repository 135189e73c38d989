#include "engine/anim/Ease.h"

#include <algorithm>
#include <cmath>

namespace bw {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // about a tenth of overshoot for OutBack

float OutBounceOf(float t) {
  // A ball let fall onto the floor: one long drop, then three bounces, each
  // a parabola a quarter as high as the one before.
  constexpr float k = 7.5625f;
  constexpr float span = 2.75f;
  if (t < 1.0f / span) return k * t * t;
  if (t < 2.0f / span) {
    t -= 1.5f / span;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / span) {
    t -= 2.25f / span;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / span;
  return k * t * t + 0.984375f;
}

struct Named {
  std::string_view name;
  Ease ease;
};
constexpr Named kNames[] = {
    {"Linear", Ease::Linear},         {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},
    {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic}, {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},   {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},   {"OutBounce", Ease::OutBounce}, {"OutElastic", Ease::OutElastic},
    {"Spring", Ease::Spring},         {"Punch", Ease::Punch},
};

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (ease == Ease::Punch) return PunchCurve(t, 1, 0);
  // Exact ends for every curve, whatever rounding does in between.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1.0f - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - 2 * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1.0f - t;
      return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1.0f - t;
      return 1.0f - 4 * u * u * u;
    }
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : 1.0f - std::pow(2.0f, 10 - 20 * t) / 2;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1.0f;
      return 1.0f + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      constexpr float s = kBack * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounceOf(t);
    case Ease::OutElastic:
      // A decaying swing around the end, settled within the duration.
      return 1.0f - std::pow(2.0f, -10 * t) * std::cos(t * kPi * 2 / 0.3f);
    case Ease::Spring: {
      // Shoots past the end, swings back a little and settles: a cosine
      // around the end whose amplitude dies away with (1 - t)^3.
      float u = 1.0f - t;
      return 1.0f - u * u * u * std::cos(t * kPi * 2.5f);
    }
    case Ease::Punch: break;
  }
  return t;
}

Ease EaseFromName(std::string_view name, Ease fallback) {
  for (const Named& n : kNames)
    if (n.name == name) return n.ease;
  return fallback;
}

float PunchCurve(float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == 0.0f || t == 1.0f) return 0.0f;
  int swings = std::max(1, vibrato);
  float pos = t * static_cast<float>(swings);
  int k = std::min(static_cast<int>(pos), swings - 1);
  float within = pos - static_cast<float>(k);
  // Swing k has amplitude (swings - k) / swings and alternates its side.
  float amp = static_cast<float>(swings - k) / static_cast<float>(swings);
  float v = amp * std::sin(within * kPi);
  if (k % 2 == 1) v = -v * std::clamp(elasticity, 0.0f, 1.0f);
  return v;
}

}  // namespace bw
