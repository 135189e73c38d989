#pragma once
// The pop of a plot's planting and watering picture (the plot's animIcon):
// one state, "flowerAnim", that runs once on game time. It springs the
// picture up from the plot, holds it while the seed bag opens or the can
// pours, and lets it fade; the plot polls the state's normalised time and
// ends the pop at 1.
#include <string>

#include "engine/core/GameObject.h"

class FlowerPopAnimator : public bw::Component {
 public:
  static constexpr const char* kState = "flowerAnim";
  // Seconds one pop lasts.
  float length = 1.2f;
  // Tilts the picture while it holds (the watering can pours).
  bool tilt = false;
  // The picture's scale once it has sprung up.
  float baseScale = 1;

  // Starts the state from its beginning.
  void Play(const std::string& state);
  // The state playing (or last played), "" before the first.
  const std::string& current() const { return state_; }
  // 0 at the start, 1 at the end of the state (and beyond once it is over).
  float normalizedTime() const;

  std::unique_ptr<bw::Component> Clone() const override;

 protected:
  void Update() override;

 private:
  void Pose(float t);
  std::string state_;
  int64_t startMicros_ = 0;
};
