/*
 * Keeps one service of each kind in a static hub and hands out references to them. Get fills an
 * empty slot with the local implementation, so the first use after a start or a reset creates it.
 */
#include "engine/services/Services.h"

#include "engine/core/Singletons.h"
#include "engine/services/LocalAds.h"

namespace bw {
namespace {

struct Hub {
  std::unique_ptr<AdService> ads;
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<CrashService> crash;
};

Hub& hub() {
  static Hub h;
  // The static initializer registers the reset once, on the first use of the hub.
  static bool registered = [] {
    Resets::Register([] {
      // The ads go first: their destructor runs the callbacks still queued, and the other services
      // still exist at that point.
      h.ads.reset();
      h.analytics.reset();
      h.attribution.reset();
      h.crash.reset();
      LocalCrashReporter::Stop();
    });
    return true;
  }();
  (void)registered;
  return h;
}

template <class Base, class Local>
Base& Get(std::unique_ptr<Base>& slot) {
  if (!slot) slot = std::make_unique<Local>();
  return *slot;
}

}  // namespace

AdService& Services::Ads() { return Get<AdService, LocalAdService>(hub().ads); }
AnalyticsService& Services::Analytics() { return Get<AnalyticsService, LocalAnalytics>(hub().analytics); }
AttributionService& Services::Attribution() { return Get<AttributionService, LocalAttribution>(hub().attribution); }
CrashService& Services::Crash() { return Get<CrashService, LocalCrashReporter>(hub().crash); }

// The former service is destroyed here, so references obtained earlier become invalid. Installing
// null empties the slot, and the next use makes the local service.
void Services::InstallAds(std::unique_ptr<AdService> s) { hub().ads = std::move(s); }
void Services::InstallAnalytics(std::unique_ptr<AnalyticsService> s) { hub().analytics = std::move(s); }
void Services::InstallAttribution(std::unique_ptr<AttributionService> s) { hub().attribution = std::move(s); }
void Services::InstallCrash(std::unique_ptr<CrashService> s) { hub().crash = std::move(s); }

// Goes through Ads(), so asking for the local service creates it when the slot is empty.
LocalAdService* Services::LocalAds() { return dynamic_cast<LocalAdService*>(&Ads()); }
LocalAnalytics* Services::LocalAnalyticsService() { return dynamic_cast<LocalAnalytics*>(&Analytics()); }
LocalAttribution* Services::LocalAttributionService() { return dynamic_cast<LocalAttribution*>(&Attribution()); }

}  // namespace bw
