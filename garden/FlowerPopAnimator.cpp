/*
 * After a Play, each Update poses the picture afresh from the game time passed since then, with no
 * stored progress. The settings are read while posing, so a change to them acts on a pop already
 * running.
 */
#include "garden/FlowerPopAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr float kRise = 0.25f;  // share of the pop spent springing up
constexpr float kFade = 0.2f;   // share spent fading at the end
}  // namespace

void FlowerPopAnimator::Play(const std::string& state) {
  state_ = state;
  startMicros_ = world().clock().GameMicros();
  Pose(0);
}

float FlowerPopAnimator::normalizedTime() const {
  // Nothing played yet, or no length, counts as finished; this also avoids a division by zero.
  if (state_.empty() || length <= 0) return 1;
  return static_cast<float>(world().clock().GameMicros() - startMicros_) / 1e6f / length;
}

void FlowerPopAnimator::Update() {
  if (!state_.empty()) Pose(std::min(normalizedTime(), 1.0f));
}

void FlowerPopAnimator::Pose(float t) {
  auto* rt = GetComponent<bw::RectTransform>();
  if (!rt) return;
  // Spring up with an overshoot, hold, then fade away.
  float s = 1;
  if (t < kRise) {
    const float u = t / kRise;
    // Starts at 0.3 and lands on 1: at t = 0.125, u is 0.5 and s is 0.3 + 0.6125 + 0.15 = 1.0625.
    s = 0.3f + 0.7f * (1 - std::pow(1 - u, 3.0f)) + 0.15f * std::sin(u * 3.14159f);
  }
  // The tilt reaches its full 25 degrees at t = 0.45 and stays there.
  rt->SetLocalRotation(tilt && t >= kRise ? -25.0f * std::sin(std::min(1.0f, (t - kRise) / 0.2f) * 1.5708f) : 0);
  rt->SetLocalScale({s * baseScale, s * baseScale, 1});
  const float alpha = t > 1 - kFade ? std::max(0.0f, (1 - t) / kFade) : 1;
  if (auto* g = GetComponent<bw::Graphic>()) {
    bw::Color c = g->color();
    c.a = alpha;
    g->SetColor(c);
  }
}

// Copies the settings but not the running state, so a clone idles until its own Play.
std::unique_ptr<bw::Component> FlowerPopAnimator::Clone() const {
  auto c = std::make_unique<FlowerPopAnimator>();
  c->length = length;
  c->tilt = tilt;
  c->baseScale = baseScale;
  return c;
}
