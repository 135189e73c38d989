/*
 * Steps an Image through a list of sprites. Each Update evaluates the curve at the current
 * progress, scales framerate by it and, once that frame's time is over, moves one index in the
 * direction of currentFramerate.
 */
#include "app/ui/SpriteAnim.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

float SpriteAnim::Curve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const Key& a = keys[i - 1];
    const Key& b = keys[i];
    if (t <= b.time) {
      float span = b.time - a.time;
      float u = span > 0 ? (t - a.time) / span : 1;
      // A quarter of the way gives 0.0625 * 2.5 = 0.156, so the value eases in and out.
      float h = u * u * (3 - 2 * u);  // flat tangents at both keys
      return a.value + (b.value - a.value) * h;
    }
  }
  return keys.back().value;
}

void SpriteAnim::Start() { image = GetComponent<bw::Image>(); }

void SpriteAnim::Update() {
  int n = static_cast<int>(frames.size());
  if (n == 0) {
    SetEnabled(false);
    return;
  }
  float a = curve.Evaluate(static_cast<float>(currentFrameIndex) / static_cast<float>(n));
  float rate = a * framerate;
  // Holds the frame and keeps the 1.0 / rate below from dividing by zero.
  if (rate == 0) return;
  bw::Clock& c = world().clock();
  double t = ignoreTimeScale ? c.RealtimeSinceStartup() : c.Time();
  if (t - timer <= std::fabs(1.0 / rate)) return;
  int next = currentFrameIndex + (currentFramerate >= 0 ? 1 : -1);
  if (next < 0 || next >= n) {
    FinishEvent.Invoke();
    if (!loop) {
      currentFrameIndex = std::max(0, std::min(currentFrameIndex, n - 1));
      SetEnabled(false);
      return;
    }
  }
  // Wraps both ways: with four frames, 4 becomes 0 and -1 becomes 3.
  currentFrameIndex = ((next % n) + n) % n;
  if (image) image->SetSprite(frames[static_cast<size_t>(currentFrameIndex)]);
  timer = t;
}
