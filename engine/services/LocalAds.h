#pragma once
// The local advertising service for a desktop player and for tests. Every
// load fills at once (unless "ads.local.fill" is false); a show hands the
// video to the presenter the game installs (a stand-in video on screen),
// which reports back when the video was watched to its end and when the
// player closed it. The service then calls its listeners from its own
// worker thread: the reward before the close, as a real service does.
// Without a presenter a show is watched and closed at once.
//
// Settings: "ads.local.fill" (true), "ads.local.video_ms" (5000, the
// length of a rewarded video), "ads.local.interstitial_ms" (3000),
// "ads.local.price" ("120", the price reported with each callback).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Ads.h"

namespace bw {

class LocalAdService : public AdService {
 public:
  enum class Kind { Rewarded, Interstitial };
  struct Video {
    uint64_t showId = 0;
    Kind kind = Kind::Rewarded;
    std::string placement;
    int64_t durationMs = 0;
  };
  // Installed by the game, called on the main thread.
  struct Presenter {
    std::function<void(const Video&)> showVideo;
    std::function<void(const std::string& placement, const NativeLayout&)> showNative;
    std::function<void(const std::string& placement)> hideNative;
  };

  LocalAdService();
  ~LocalAdService() override;

  void SetPresenter(Presenter presenter);

  // The presenter's reports, from the main thread. Each counts once per
  // show; a report after the close is ignored.
  void VideoWatched(uint64_t showId);
  void VideoClosed(uint64_t showId);
  void NativeDismissed(const std::string& placement);

  // AdService.
  void Start(const AdStartOptions& options, std::function<void(bool, const std::string&)> done) override;
  void SubscribeRewarded(RewardedCallbacks callbacks) override;
  void SetPlacementCustomData(const std::string& placement, const AdExtras& data) override;
  void LoadRewarded(const std::string& placement, const AdExtras& extras) override;
  bool IsRewardedReady(const std::string& placement) override;
  void ShowRewarded(const std::string& placement) override;
  void SetInterstitialListener(InterstitialCallbacks callbacks) override;
  void AddAutoLoadInterstitial(const std::string& placement) override;
  bool IsInterstitialReady(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement) override;
  void SetNativeListener(NativeCallbacks callbacks) override;
  void LoadNative(const std::string& placement, int width, int height) override;
  bool IsNativeReady(const std::string& placement) override;
  bool RenderNative(const std::string& placement, const NativeLayout& layout) override;
  void RemoveNative(const std::string& placement) override;

  // For tests and tools ---------------------------------------------------
  // Blocks until every queued callback has run.
  void WaitIdle();
  void SetFill(bool fill);
  void SetVideoMs(int64_t ms);
  void SetPrice(double price);
  struct Counts {
    int rewardedLoads = 0, rewardedShows = 0, interstitialShows = 0, nativeLoads = 0, nativeRenders = 0;
    int subscribers = 0;
  };
  Counts counts();
  bool started();
  AdStartOptions startOptions();
  AdExtras lastRewardedExtras();
  AdExtras customData(const std::string& placement);
  std::pair<int, int> nativeLoadSize();
  // The layout of the native ad on screen, if any.
  bool nativeShown(NativeLayout* layout = nullptr);
  std::vector<std::string> autoLoadPlacements();
  // The show on screen (0 when none).
  uint64_t currentShow();

 private:
  struct Show {
    Kind kind;
    std::string placement;
    bool watched = false;
  };
  // Takes the placement's ready ad for a new show: its id, 0 when none was ready.
  uint64_t BeginShow(Kind kind, const std::string& placement, Presenter* presenter, Video* video);
  void Present(const Presenter& presenter, const Video& video);
  void Post(std::function<void()> job);
  void Run();
  void Debug(const std::string& line);
  AdInfo Info(const std::string& placement, uint64_t showId);

  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;

  bool started_ = false;
  AdStartOptions options_;
  bool fill_ = true;
  int64_t videoMs_ = 5000;
  int64_t interstitialMs_ = 3000;
  double price_ = 120;
  Presenter presenter_;
  std::vector<RewardedCallbacks> rewarded_;
  InterstitialCallbacks interstitial_;
  NativeCallbacks native_;
  std::set<std::string> rewardedReady_, interstitialAuto_, interstitialReady_, nativeReady_;
  std::map<std::string, AdExtras> customData_;
  AdExtras lastExtras_;
  std::pair<int, int> nativeSize_{0, 0};
  std::map<std::string, NativeLayout> nativeShown_;
  std::map<uint64_t, Show> shows_;
  uint64_t nextShow_ = 1;
  uint64_t current_ = 0;
  Counts counts_;

  std::thread worker_;
};

}  // namespace bw
