#pragma once
// The way out of the start-up gate into the game: the services that start
// on the way, the hooks through which the service glue is reached, and the
// scene change by tutorial step.
#include <functional>
#include <string>

#include "engine/services/Properties.h"

class GateFlow {
 public:
  // The service glue's entry points. By default the analytics, attribution
  // and crash hooks reach the platform services (bw::Services) directly and
  // the ad hooks do nothing; the ad glue installs its own. An empty hook
  // does nothing (an empty device id hook falls back to the installation's
  // identifier).
  struct Hooks {
    std::function<void()> startAds;                              // start-up: the advertising service
    std::function<void(const std::string& appId)> startCrashReporter;  // start-up: the crash reporter
    std::function<void(const std::string& appKey, const std::string& channel)> initAttribution;
    std::function<void()> preloadAds;                            // video, native, interstitial auto-load
    std::function<void()> enableAutoTrack;
    std::function<std::string()> analyticsDeviceId;
    std::function<void(const std::string& accountId)> login;
    std::function<void(const bw::PropList&)> setSuperProperties;
    std::function<void(const bw::PropList&)> userSetOnce;
  };
  static Hooks& hooks();
  static Hooks DefaultHooks();

  // Start-up steps 7 and 8: the advertising service, then the crash
  // reporter with its app id (setting "crash.appid").
  static void StartStartupServices();
  // Going on to the game, steps 1 to 3: attribution (setting
  // "attribution.appkey", channel "_default_"), ad preloading, analytics
  // (automatic events, the account id made once, login, super properties).
  static void StartGameServices();
  // Closes every window and pop-up and changes scene: a player past the
  // first step (guid not 0) is put at step 1016 and goes to "MainScene",
  // any other to "GrowFlowersScene".
  static void EnterFromLoading();
  // After the first name: below step 1013 to "GrowFlowersScene" (with the
  // first-login time), otherwise to "MainScene" without touching the step.
  static void EnterAfterName();
  static void GoGrowFlowersScene();
  static void GoMainScene();

  // The marker "OpenAnim" (the opening comic was seen) and its kin.
  static bool HasGuideMarker(const std::string& marker);
  static void AddGuideMarker(const std::string& marker);  // in memory; saved with the next save
  // The local date and time now, as the analytics properties take it.
  static bw::LocalDateTime Now();
};
