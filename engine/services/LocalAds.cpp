/*
 * Plays the part of an ad network inside the process. A public call changes the state under
 * mutex_, copies the listeners it needs, releases the lock and posts a closure to jobs_, which a
 * single worker thread runs in order. A video show passes through BeginShow, which uses up a ready
 * ad, then Present, then the reports VideoWatched and VideoClosed, which find it in shows_ by its
 * id. Native ads have no show id and are tracked by placement. Neither callbacks nor presenter
 * calls run with mutex_ held, so both may call straight back into the service.
 */
#include "engine/services/LocalAds.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace bw {

LocalAdService::LocalAdService() {
  fill_ = Settings::GetBool("ads.local.fill", true);
  videoMs_ = Settings::GetInt("ads.local.video_ms", 5000);
  interstitialMs_ = Settings::GetInt("ads.local.interstitial_ms", 3000);
  std::string price = Settings::GetString("ads.local.price", "120");
  char* end = nullptr;
  double p = std::strtod(price.c_str(), &end);
  // The price is taken only when strtod used the whole text and the result is not negative: "95.5"
  // gives 95.5, while "12x" stops at the x and leaves the default of 120.
  if (end && !*end && p >= 0) price_ = p;
  // The worker starts last, when the settings are in place, so the lines above need no lock.
  worker_ = std::thread([this] { Run(); });
}

// Joining waits until the worker has emptied the queue. The service must not be destroyed from one
// of its own callbacks, since the worker would then have to join itself.
LocalAdService::~LocalAdService() {
  {
    // The flag is set under the lock so that the worker cannot miss it between testing its
    // condition and going to sleep.
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void LocalAdService::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // Waking with an empty queue can only mean that stop_ is set, so the test for an empty queue
    // is enough to end the loop.
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    // Queued callbacks still run when the service goes: nothing reported is lost.
    if (jobs_.empty()) break;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set under the same lock as the pop; otherwise WaitIdle could see an empty queue while the
    // last job has yet to run.
    busy_ = true;
    // The job runs unlocked because a listener may call the service again, and mutex_ is not
    // recursive.
    lock.unlock();
    job();
    lock.lock();
    busy_ = false;
    // A job may have posted another one, so waiters are woken only when nothing is left.
    if (jobs_.empty()) idle_.notify_all();
  }
}

// Takes mutex_ itself, so callers must have released it first.
void LocalAdService::Post(std::function<void()> job) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

// Must not be called from a callback: busy_ stays true until that callback returns, so the wait
// would not end.
void LocalAdService::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// Locks mutex_ to read the option, so it too must be called without the lock.
void LocalAdService::Debug(const std::string& line) {
  bool on;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    on = options_.debugLog;
  }
  if (on) Log::Debug("ads: ", line);
}

// Reads price_ without locking; the caller holds mutex_. The price is therefore the one in force
// when the event is reported, not when the ad was loaded.
AdInfo LocalAdService::Info(const std::string& placement, uint64_t showId) { return AdInfo{placement, price_, showId}; }

// A show copies the presenter when it begins, so a new presenter takes effect from the next show.
void LocalAdService::SetPresenter(Presenter presenter) {
  std::lock_guard<std::mutex> lock(mutex_);
  presenter_ = std::move(presenter);
}

// Starting always succeeds, and done hears of it from the worker thread. Loads and shows do not
// check started_, so they work before this call as well.
void LocalAdService::Start(const AdStartOptions& options, std::function<void(bool, const std::string&)> done) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    options_ = options;
    started_ = true;
  }
  // Comes after options_ is stored, because Debug looks there to see whether logging is on.
  Debug("started, channel " + options.channel + "/" + options.subChannel);
  if (done) Post([done] { done(true, ""); });
}

// Rewarded ---------------------------------------------------------------------

void LocalAdService::SubscribeRewarded(RewardedCallbacks callbacks) {
  // Subscribers add up, whereas the interstitial and native listeners are replaced. An event
  // already posted carries its own copy of the list, so a late subscriber does not receive it.
  std::lock_guard<std::mutex> lock(mutex_);
  rewarded_.push_back(std::move(callbacks));
  counts_.subscribers = static_cast<int>(rewarded_.size());
}

void LocalAdService::SetPlacementCustomData(const std::string& placement, const AdExtras& data) {
  std::lock_guard<std::mutex> lock(mutex_);
  customData_[placement] = data;
}

void LocalAdService::LoadRewarded(const std::string& placement, const AdExtras& extras) {
  std::vector<RewardedCallbacks> subs;
  bool fill;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_.rewardedLoads;
    lastExtras_ = extras;
    fill = fill_;
    // The placement is ready before this call returns, ahead of onLoaded. Being a set, it holds
    // one ad per placement however often that placement is loaded.
    if (fill) rewardedReady_.insert(placement);
    subs = rewarded_;
  }
  Debug("rewarded load " + placement + (fill ? " filled" : " no fill"));
  Post([subs, placement, fill] {
    for (const auto& s : subs) {
      if (fill && s.onLoaded) s.onLoaded(placement);
      if (!fill && s.onLoadFailed) s.onLoadFailed(placement, "no fill");
    }
  });
}

bool LocalAdService::IsRewardedReady(const std::string& placement) {
  std::lock_guard<std::mutex> lock(mutex_);
  return rewardedReady_.count(placement) > 0;
}

// On success fills presenter and video for the caller to use after the lock is gone; on 0 it
// leaves both untouched.
uint64_t LocalAdService::BeginShow(Kind kind, const std::string& placement, Presenter* presenter, Video* video) {
  std::lock_guard<std::mutex> lock(mutex_);
  bool rewarded = kind == Kind::Rewarded;
  // Erasing both tests for the ad and uses it up. After one load of a placement, the first show
  // erases one entry and goes on; a second show erases none and gets 0.
  if (!(rewarded ? rewardedReady_ : interstitialReady_).erase(placement)) return 0;
  // Ids start at 1 and count up, which keeps 0 free to mean no show.
  uint64_t id = nextShow_++;
  shows_[id] = Show{kind, placement};
  current_ = id;
  ++(rewarded ? counts_.rewardedShows : counts_.interstitialShows);
  *presenter = presenter_;
  *video = Video{id, kind, placement, rewarded ? videoMs_ : interstitialMs_};
  return id;
}

// Runs on the caller's thread without the lock, since a presenter may report back before it
// returns and those reports lock mutex_.
void LocalAdService::Present(const Presenter& presenter, const Video& video) {
  Debug("show " + std::to_string(video.showId) + " on " + video.placement);
  if (presenter.showVideo) {
    presenter.showVideo(video);
  } else {
    // Watched has to come before closed: closing erases the show, and a later watched report would
    // find nothing to pay for.
    VideoWatched(video.showId);
    VideoClosed(video.showId);
  }
}

void LocalAdService::ShowRewarded(const std::string& placement) {
  Presenter presenter;
  Video video;
  uint64_t id = BeginShow(Kind::Rewarded, placement, &presenter, &video);
  std::vector<RewardedCallbacks> subs;
  AdInfo info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    subs = rewarded_;
    info = Info(placement, id);
  }
  // The failure is reported with show id 0, as no show was created.
  if (!id) {
    Post([subs, info] {
      for (const auto& s : subs)
        if (s.onShowFailed) s.onShowFailed(info, "not ready");
    });
    return;
  }
  // Posted before Present so that onShown is queued ahead of the reward and the close, even when
  // the presenter reports at once.
  Post([subs, info] {
    for (const auto& s : subs)
      if (s.onShown) s.onShown(info);
  });
  Present(presenter, video);
}

void LocalAdService::VideoWatched(uint64_t showId) {
  std::vector<RewardedCallbacks> subs;
  AdInfo info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = shows_.find(showId);
    // Unknown, closed and already watched shows stop here, so one show pays at most one reward.
    if (it == shows_.end() || it->second.watched) return;
    it->second.watched = true;
    // An interstitial is marked as watched but pays nothing.
    if (it->second.kind != Kind::Rewarded) return;
    subs = rewarded_;
    info = Info(it->second.placement, showId);
  }
  Debug("rewarded paid " + std::to_string(showId));
  Post([subs, info] {
    for (const auto& s : subs)
      if (s.onReward) s.onReward(info);
  });
}

void LocalAdService::VideoClosed(uint64_t showId) {
  std::vector<RewardedCallbacks> subs;
  InterstitialCallbacks inter;
  AdInfo info;
  Kind kind;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = shows_.find(showId);
    if (it == shows_.end()) return;
    kind = it->second.kind;
    info = Info(it->second.placement, showId);
    // An auto-load placement is restocked as its ad closes, so it is ready again by the time
    // onClose runs. No onLoaded is sent for this refill.
    if (kind == Kind::Interstitial && fill_ && interstitialAuto_.count(it->second.placement))
      interstitialReady_.insert(it->second.placement);
    // The steps above still read through the iterator, so the erase has to follow them. Once it is
    // done, further reports for this id are ignored.
    shows_.erase(it);
    // A newer show may have begun meanwhile: with shows 1 and 2 open, closing 1 leaves current_ at
    // 2.
    if (current_ == showId) current_ = 0;
    subs = rewarded_;
    inter = interstitial_;
  }
  Debug("closed " + std::to_string(showId));
  if (kind == Kind::Rewarded) {
    Post([subs, info] {
      for (const auto& s : subs)
        if (s.onClose) s.onClose(info);
    });
  } else {
    Post([inter, info] {
      if (inter.onClose) inter.onClose(info);
    });
  }
}

// Interstitial -----------------------------------------------------------------

void LocalAdService::SetInterstitialListener(InterstitialCallbacks callbacks) {
  std::lock_guard<std::mutex> lock(mutex_);
  interstitial_ = std::move(callbacks);
}

void LocalAdService::AddAutoLoadInterstitial(const std::string& placement) {
  InterstitialCallbacks inter;
  bool fill;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Remembered even without fill; VideoClosed consults this set to restock the placement.
    interstitialAuto_.insert(placement);
    fill = fill_;
    if (fill) interstitialReady_.insert(placement);
    inter = interstitial_;
  }
  Post([inter, placement, fill] {
    if (fill && inter.onLoaded) inter.onLoaded(placement);
    if (!fill && inter.onLoadFailed) inter.onLoadFailed(placement, "no fill");
  });
}

bool LocalAdService::IsInterstitialReady(const std::string& placement) {
  std::lock_guard<std::mutex> lock(mutex_);
  return interstitialReady_.count(placement) > 0;
}

void LocalAdService::ShowInterstitial(const std::string& placement) {
  Presenter presenter;
  Video video;
  uint64_t id = BeginShow(Kind::Interstitial, placement, &presenter, &video);
  InterstitialCallbacks inter;
  AdInfo info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    inter = interstitial_;
    info = Info(placement, id);
  }
  // One closure serves both outcomes: a nonzero id reports onShown, and 0 reports onShowFailed.
  Post([inter, info, id] {
    if (id && inter.onShown) inter.onShown(info);
    if (!id && inter.onShowFailed) inter.onShowFailed(info, "not ready");
  });
  if (id) Present(presenter, video);
}

// Native -----------------------------------------------------------------------

void LocalAdService::SetNativeListener(NativeCallbacks callbacks) {
  std::lock_guard<std::mutex> lock(mutex_);
  native_ = std::move(callbacks);
}

void LocalAdService::LoadNative(const std::string& placement, int width, int height) {
  NativeCallbacks native;
  bool fill;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++counts_.nativeLoads;
    nativeSize_ = {width, height};
    // An empty or negative size counts as no fill, so 0 by 250 fails even with fill on. The
    // request is still counted and its size kept.
    fill = fill_ && width > 0 && height > 0;
    if (fill) nativeReady_.insert(placement);
    native = native_;
  }
  Post([native, placement, fill] {
    if (fill && native.onLoaded) native.onLoaded(placement);
    if (!fill && native.onLoadFailed) native.onLoadFailed(placement, "no fill");
  });
}

bool LocalAdService::IsNativeReady(const std::string& placement) {
  std::lock_guard<std::mutex> lock(mutex_);
  return nativeReady_.count(placement) > 0;
}

bool LocalAdService::RenderNative(const std::string& placement, const NativeLayout& layout) {
  NativeCallbacks native;
  Presenter presenter;
  AdInfo info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Uses up the loaded ad. When none is ready the caller learns it from the return value alone;
    // no callback is posted.
    if (!nativeReady_.erase(placement)) return false;
    // One layout is kept per placement, so rendering the same placement again replaces it.
    nativeShown_[placement] = layout;
    ++counts_.nativeRenders;
    native = native_;
    presenter = presenter_;
    info = Info(placement, 0);
  }
  if (presenter.showNative) presenter.showNative(placement, layout);
  Post([native, info] {
    if (native.onShown) native.onShown(info);
  });
  return true;
}

// Removal by the game: the presenter hides the ad but no onClose is posted, unlike
// NativeDismissed.
void LocalAdService::RemoveNative(const std::string& placement) {
  Presenter presenter;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!nativeShown_.erase(placement)) return;
    presenter = presenter_;
  }
  if (presenter.hideNative) presenter.hideNative(placement);
}

void LocalAdService::NativeDismissed(const std::string& placement) {
  NativeCallbacks native;
  Presenter presenter;
  AdInfo info;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The erase decides between removal and dismissal: whichever comes first takes the entry, and
    // the other returns without effect.
    if (!nativeShown_.erase(placement)) return;
    native = native_;
    presenter = presenter_;
    info = Info(placement, 0);
  }
  if (presenter.hideNative) presenter.hideNative(placement);
  Post([native, info] {
    if (native.onClose) native.onClose(info);
  });
}

// Inspection -------------------------------------------------------------------

void LocalAdService::SetFill(bool fill) {
  std::lock_guard<std::mutex> lock(mutex_);
  fill_ = fill;
  // Turning fill off also drops ads that were loaded but not shown. Shows already open go on, and
  // turning fill back on does not restore what was dropped.
  if (!fill) rewardedReady_.clear(), interstitialReady_.clear(), nativeReady_.clear();
}

// Applies to rewarded shows begun afterwards; a running one carries the length it was given in
// BeginShow.
void LocalAdService::SetVideoMs(int64_t ms) {
  std::lock_guard<std::mutex> lock(mutex_);
  videoMs_ = ms;
}

void LocalAdService::SetPrice(double price) {
  std::lock_guard<std::mutex> lock(mutex_);
  price_ = price;
}

LocalAdService::Counts LocalAdService::counts() {
  std::lock_guard<std::mutex> lock(mutex_);
  return counts_;
}

bool LocalAdService::started() {
  std::lock_guard<std::mutex> lock(mutex_);
  return started_;
}

AdStartOptions LocalAdService::startOptions() {
  std::lock_guard<std::mutex> lock(mutex_);
  return options_;
}

AdExtras LocalAdService::lastRewardedExtras() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastExtras_;
}

AdExtras LocalAdService::customData(const std::string& placement) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = customData_.find(placement);
  return it == customData_.end() ? AdExtras{} : it->second;
}

std::pair<int, int> LocalAdService::nativeLoadSize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return nativeSize_;
}

bool LocalAdService::nativeShown(NativeLayout* layout) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (nativeShown_.empty()) return false;
  // With several native ads on screen this is the one whose placement name sorts first.
  if (layout) *layout = nativeShown_.begin()->second;
  return true;
}

std::vector<std::string> LocalAdService::autoLoadPlacements() {
  std::lock_guard<std::mutex> lock(mutex_);
  return {interstitialAuto_.begin(), interstitialAuto_.end()};
}

uint64_t LocalAdService::currentShow() {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}

}  // namespace bw
