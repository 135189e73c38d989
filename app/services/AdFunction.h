#pragma once
// The advertising glue: starts the service, loads and shows the rewarded
// video, the native ad and the interstitial, and moves the service's
// rewarded-video callbacks onto the main thread before they touch game
// state. A manager on "MgrObj".
//
// Settings (defaults are the build's own values): "ads.app_id",
// "ads.app_key", "ads.channel", "ads.sub_channel", "ads.debug",
// "ads.rewarded_placement", "ads.native_placement",
// "ads.interstitial_placement", "ads.end_wait_ms" (how long "ad_end" waits
// for a reward reported after the close).
//
// Each shown video is remembered with the request it was shown for, so a
// reward is paid once per show, to the request that was on screen, also
// when the service reports it after the close.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "app/services/AdKeys.h"
#include "engine/services/Ads.h"

class AdFunction : public MonoSingleton<AdFunction> {
 public:
  // The reason text of the last rewarded video shown for a key other than Null.
  static std::string videoKeys;

  static std::string RewardedPlacement();
  static std::string NativePlacement();
  static std::string InterstitialPlacement();

  // Starts the service (once, during start-up).
  void initTopOnSDK();
  // Rewarded video: load on the rewarded placement (the handlers are
  // subscribed at the first load); show, or the toast and a new load.
  void loadVideo();
  void showVideo(AdKeys key);
  // Native ad: load for the screen's size; show with its layout, or load.
  void loadNative();
  void showNative();
  // Interstitial: register for automatic loading; show.
  void addAutoLoadAdPlacementID();
  void showAutoAd();
  // Removes the native ad and loads a new one.
  void cleanView();

  // The main-thread halves of the rewarded video's reward and close.
  void OnVideoReward(const bw::AdInfo& info);
  void OnVideoClose(const bw::AdInfo& info);

  // The attribution events of a paid-out video, by level and price, in the
  // order they are sent.
  static std::vector<std::string> AttributionEvents(int level, double price);
  // The native ad's load size and layout for a screen of w x h pixels,
  // worked in single precision as the layout was designed.
  static std::pair<int, int> NativeLoadSize(int w, int h);
  static bw::NativeLayout NativeAdLayout(int w, int h);

  // The interstitial listener is registered.
  bool callback = false;

 private:
  struct Shown {
    AdKeys key = AdKeys::Null;
    std::string index;
    VIDEO_TYPE type = VIDEO_TYPE::NONE;
    bool paid = false;
    bool closed = false;
    bool endSent = false;
    std::string reason;
  };
  Shown* Bind(uint64_t showId);
  void SendEnd(uint64_t showId);
  void Forget(uint64_t showId);

  bool subscribed_ = false;
  bool nativeListener_ = false;
  // Requests shown whose first callback has not come yet, oldest first.
  std::deque<Shown> pending_;
  std::map<uint64_t, Shown> shown_;
};
