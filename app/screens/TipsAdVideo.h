#pragma once
// The stand-in video of the local ad service: a short animated scene over
// everything, with a countdown. When the countdown ends a rewarded video
// has been watched (the service pays out); the close cross ends the show
// at any time, so closing early forfeits the reward. Parameter:
// "<show id>,<r|i>,<milliseconds>" (r rewarded, i interstitial).
#include <cstdint>
#include <string>

#include "app/ui/BaseTips.h"

namespace bw {
class Text;
class Image;
class RectTransform;
}  // namespace bw

class TipsAdVideo : public Kesto::UI::BaseTips {
 public:
  void WindowStart() override;
  void ShowNewInfo(const std::string& pPar) override;
  void HideWinAnimEnd() override;

  // Opens the overlay for a show of the local service.
  static void Present(uint64_t showId, bool rewarded, int64_t durationMs);

  uint64_t showId() const { return showId_; }
  bool finished() const { return finished_; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Finish();
  void Report(bool closing);
  void ShowCountdown(int64_t leftMs);

  bw::Text* countText_ = nullptr;
  bw::Image* ring_ = nullptr;
  bw::Text* tipText_ = nullptr;
  bw::RectTransform* flower_ = nullptr;
  bw::RectTransform* butterfly_ = nullptr;
  uint64_t showId_ = 0;
  bool rewarded_ = true;
  int64_t durationMs_ = 0;
  double startedAt_ = 0;
  bool finished_ = false;
  bool closed_ = false;
};
