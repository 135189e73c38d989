#pragma once
// The advertising mediation service: rewarded video, interstitial and
// native (feed) ads on placements. Calls are made on the main thread; the
// service answers through callbacks on a thread of its own, so a handler
// that touches game state must hand its work to the main thread
// (World::PostToMain).
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bw {

using AdExtras = std::vector<std::pair<std::string, std::string>>;

// What a callback is about: the placement, the ad source's price and which
// show (counted from 1 per service; 0 for callbacks not about a show).
struct AdInfo {
  std::string placement;
  double price = 0;
  uint64_t showId = 0;
};

struct AdStartOptions {
  std::string appId;
  std::string appKey;
  std::string channel;
  std::string subChannel;
  AdExtras customMap;
  bool debugLog = false;
};

struct RewardedCallbacks {
  std::function<void(const std::string& placement)> onLoaded;
  std::function<void(const std::string& placement, const std::string& error)> onLoadFailed;
  std::function<void(const AdInfo&)> onShown;
  std::function<void(const AdInfo&, const std::string& error)> onShowFailed;
  std::function<void(const AdInfo&)> onClick;
  // The video paid out: the player watched long enough.
  std::function<void(const AdInfo&)> onReward;
  std::function<void(const AdInfo&)> onClose;
};

struct InterstitialCallbacks {
  std::function<void(const std::string& placement)> onLoaded;
  std::function<void(const std::string& placement, const std::string& error)> onLoadFailed;
  std::function<void(const AdInfo&)> onShown;
  std::function<void(const AdInfo&, const std::string& error)> onShowFailed;
  std::function<void(const AdInfo&)> onClose;
};

struct NativeCallbacks {
  std::function<void(const std::string& placement)> onLoaded;
  std::function<void(const std::string& placement, const std::string& error)> onLoadFailed;
  std::function<void(const AdInfo&)> onShown;
  std::function<void(const AdInfo&)> onClick;
  // The player dismissed the ad.
  std::function<void(const AdInfo&)> onClose;
};

// One box of a native ad's layout. The parent box is in screen pixels; the
// children are in the service's layout units unless `inPixels` is set.
struct NativeBox {
  int x = 0, y = 0, width = 0, height = 0;
  std::string background = "#ffffff";
  std::string textColor = "#000000";
  int textSize = 17;
  bool inPixels = false;
  bool operator==(const NativeBox&) const = default;
};

struct NativeLayout {
  NativeBox parent, logo, icon, cta, desc, mainImage, title, dislike;
  bool operator==(const NativeLayout&) const = default;
};

class AdService {
 public:
  virtual ~AdService() = default;

  // `done` is called once, on the service's thread, with the outcome.
  virtual void Start(const AdStartOptions& options, std::function<void(bool ok, const std::string& error)> done) = 0;

  // Rewarded video. Every subscriber hears every rewarded callback.
  virtual void SubscribeRewarded(RewardedCallbacks callbacks) = 0;
  virtual void SetPlacementCustomData(const std::string& placement, const AdExtras& data) = 0;
  virtual void LoadRewarded(const std::string& placement, const AdExtras& extras) = 0;
  virtual bool IsRewardedReady(const std::string& placement) = 0;
  virtual void ShowRewarded(const std::string& placement) = 0;

  // Interstitial, loaded again by the service after each show.
  virtual void SetInterstitialListener(InterstitialCallbacks callbacks) = 0;
  virtual void AddAutoLoadInterstitial(const std::string& placement) = 0;
  virtual bool IsInterstitialReady(const std::string& placement) = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  // Native ad: loaded for a size in pixels, rendered with a layout.
  virtual void SetNativeListener(NativeCallbacks callbacks) = 0;
  virtual void LoadNative(const std::string& placement, int width, int height) = 0;
  virtual bool IsNativeReady(const std::string& placement) = 0;
  // False when none is ready.
  virtual bool RenderNative(const std::string& placement, const NativeLayout& layout) = 0;
  virtual void RemoveNative(const std::string& placement) = 0;
};

}  // namespace bw
