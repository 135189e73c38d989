#pragma once
// The platform services the game talks to: advertising, analytics,
// install attribution and crash reports. Each is whatever was installed,
// or the local implementation, made on first use. A reset (tests) drops
// them all; the local ad service finishes its queued callbacks first.
// Main thread only.
#include <memory>

#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/services/Attribution.h"
#include "engine/services/CrashReporter.h"

namespace bw {

class LocalAdService;

class Services {
 public:
  static AdService& Ads();
  static AnalyticsService& Analytics();
  static AttributionService& Attribution();
  static CrashService& Crash();

  static void InstallAds(std::unique_ptr<AdService> s);
  static void InstallAnalytics(std::unique_ptr<AnalyticsService> s);
  static void InstallAttribution(std::unique_ptr<AttributionService> s);
  static void InstallCrash(std::unique_ptr<CrashService> s);

  // The local implementations when they are the ones in use, else null.
  static LocalAdService* LocalAds();
  static LocalAnalytics* LocalAnalyticsService();
  static LocalAttribution* LocalAttributionService();
};

}  // namespace bw
