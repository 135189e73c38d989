/*
 * Registers the two ad overlays, then gives the local ad service a presenter whose callbacks open
 * and hide them.
 */
#include "app/screens/AdScreens.h"

#include "app/screens/TipsAdNative.h"
#include "app/screens/TipsAdVideo.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "engine/ui/ComponentRegistry.h"

void InstallAdScreens() {
  bw::ComponentRegistry::Register<TipsAdVideo>("TipsAdVideo");
  bw::ComponentRegistry::Register<TipsAdNative>("TipsAdNative");
  bw::LocalAdService* ads = bw::Services::LocalAds();
  if (!ads) return;
  bw::LocalAdService::Presenter p;
  // The kind shrinks to a flag here: whatever is not Rewarded is presented as an interstitial.
  p.showVideo = [](const bw::LocalAdService::Video& v) {
    TipsAdVideo::Present(v.showId, v.kind == bw::LocalAdService::Kind::Rewarded, v.durationMs);
  };
  p.showNative = TipsAdNative::Present;
  p.hideNative = TipsAdNative::Hide;
  ads->SetPresenter(std::move(p));
}
