/*
 * Runs a timed show and reports its two milestones, watched and closed, to the local ad service.
 * Present packs the show into one string, ShowNewInfo unpacks it and starts the clock, and Update
 * counts down until Finish reports it watched. The close is reported from HideWinAnimEnd,
 * OnDestroy or a newer show, with closed_ keeping it to one report.
 */
#include "app/screens/TipsAdVideo.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "app/ui/UIMgr.h"
#include "engine/core/World.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kName = "TipsAdVideo";
}

void TipsAdVideo::Present(uint64_t showId, bool rewarded, int64_t durationMs) {
  // Show 7, rewarded, 15 seconds long, becomes "7,r,15000".
  Core::Managers::UIMgr::g_Ins().ShowTips(
      kName, std::to_string(showId) + (rewarded ? ",r," : ",i,") + std::to_string(durationMs));
}

void TipsAdVideo::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (auto* t = ui->Find("Countdown/Text")) countText_ = t->GetComponent<bw::Text>();
  if (auto* r = ui->Find("Countdown/Ring")) ring_ = r->GetComponent<bw::Image>();
  if (auto* t = ui->Find("Tip")) tipText_ = t->GetComponent<bw::Text>();
  if (auto* f = ui->Find("Video/Flower")) flower_ = f->GetComponent<bw::RectTransform>();
  if (auto* b = ui->Find("Video/Butterfly")) butterfly_ = b->GetComponent<bw::RectTransform>();
}

void TipsAdVideo::ShowNewInfo(const std::string& pPar) {
  // A new show while one is on screen ends the old one first.
  if (showId_ && !closed_) Report(true);
  char* end = nullptr;
  showId_ = std::strtoull(pPar.c_str(), &end, 10);
  // strtoull leaves end at the first comma. Only ",i" makes an interstitial; other text counts as
  // rewarded.
  rewarded_ = !(end && end[0] == ',' && end[1] == 'i');
  // Starting after the first comma finds the second one, which precedes the milliseconds.
  const char* ms = end ? std::strchr(end + 1, ',') : nullptr;
  durationMs_ = ms ? std::strtoll(ms + 1, nullptr, 10) : 0;
  finished_ = closed_ = false;
  // Time left is computed from this start, not summed per frame, so slow frames do not stretch the
  // show.
  startedAt_ = world().clock().RealtimeSinceStartup();
  if (tipText_) tipText_->SetText(rewarded_ ? "看完视频即可领取奖励" : "");
  ShowCountdown(durationMs_);
  if (durationMs_ <= 0) Finish();
}

void TipsAdVideo::Update() {
  double t = world().clock().RealtimeSinceStartup() - startedAt_;
  // The stand-in video: the flower sways, the butterfly flutters past.
  if (flower_) flower_->SetLocalRotation(static_cast<float>(8.0 * std::sin(t * 2.4)));
  if (butterfly_) {
    // x runs from -380 to 380 in about 5.4 s (760 / 140) and then jumps back.
    float x = static_cast<float>(-380 + std::fmod(t * 140.0, 760.0));
    float y = static_cast<float>(260 + 40 * std::sin(t * 5.0));
    butterfly_->SetAnchoredPosition({x, y});
  }
  // The scene keeps moving after the countdown, but Finish must not run again.
  if (finished_ || closed_) return;
  int64_t left = durationMs_ - static_cast<int64_t>(t * 1000.0);
  ShowCountdown(left);
  if (left <= 0) Finish();
}

void TipsAdVideo::ShowCountdown(int64_t leftMs) {
  if (leftMs < 0) leftMs = 0;
  // Rounds up, so 14200 ms reads 15 and 0 appears only when no time is left.
  if (countText_) countText_->SetText(std::to_string((leftMs + 999) / 1000));
  if (ring_) ring_->SetFillAmount(durationMs_ > 0 ? static_cast<float>(leftMs) / static_cast<float>(durationMs_) : 0.f);
}

void TipsAdVideo::Finish() {
  finished_ = true;
  ShowCountdown(0);
  if (tipText_) tipText_->SetText(rewarded_ ? "奖励已发放，点击右上角关闭" : "点击右上角关闭");
  Report(false);
}

void TipsAdVideo::Report(bool closing) {
  bw::LocalAdService* ads = bw::Services::LocalAds();
  if (!ads || !showId_) return;
  if (closing) {
    // Set before the service is called, so a close that arrives meanwhile is not reported twice.
    closed_ = true;
    ads->VideoClosed(showId_);
  } else {
    ads->VideoWatched(showId_);
  }
  // The stand-in player waits until its service has reported (from the
  // service's thread), so the game hears it on the next frame.
  ads->WaitIdle();
}

void TipsAdVideo::HideWinAnimEnd() {
  if (!closed_) Report(true);
  BaseTips::HideWinAnimEnd();
}

void TipsAdVideo::OnDestroy() {
  // Taken away some other way (all toasts closed): the show still ends.
  if (showId_ && !closed_) Report(true);
  BaseTips::OnDestroy();
}
