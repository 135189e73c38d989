/*
 * Drives rewarded, native and interstitial ads through the ad service and matches rewarded
 * callbacks to the requests behind them. showVideo queues a request in pending_; the first reward
 * or close for a show id moves the oldest one into shown_ through Bind, and later callbacks find
 * it there. Reward and close may come in either order, and an entry is forgotten once it is paid,
 * closed and its "ad_end" sent. Callbacks that change this state are posted to the main thread,
 * which keeps pending_ and shown_ on one thread.
 */
#include "app/services/AdFunction.h"

#include "app/core/Tips.h"
#include "app/core/Utils.h"
#include "app/services/SDKMgr.h"
#include "app/services/TAMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

// The reason text of the latest keyed video; a showVideo call with AdKeys::Null reuses it.
std::string AdFunction::videoKeys;

namespace {

// The screen the ads are laid out for: the reference canvas.
constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;

bw::AdService& Service() { return bw::Services::Ads(); }

// Hands a callback of the service's thread to the main thread, where the
// manager is looked up again (it may be gone by then).
template <class F>
void OnMain(F f) {
  // f is copied into the posted job and runs after the callback has returned, so callers capture
  // AdInfo by value.
  bw::World::PostToMain([f] {
    if (AdFunction* ad = AdFunction::Instance()) f(*ad);
  });
}

}  // namespace

std::string AdFunction::RewardedPlacement() { return bw::Settings::GetString("ads.rewarded_placement", "b62b1f4a0c3e71"); }
std::string AdFunction::NativePlacement() { return bw::Settings::GetString("ads.native_placement", "b62b1f4a1d5f82"); }
std::string AdFunction::InterstitialPlacement() {
  return bw::Settings::GetString("ads.interstitial_placement", "b62b1f4a2e6a93");
}

void AdFunction::initTopOnSDK() {
  bw::AdStartOptions o;
  o.customMap = {{"custom_key", "test_data"}};
  o.channel = bw::Settings::GetString("ads.channel", "vorlin");
  o.subChannel = bw::Settings::GetString("ads.sub_channel", "vorlin");
  o.debugLog = bw::Settings::GetBool("ads.debug", true);
  o.appId = bw::Settings::GetString("ads.app_id", "a62b1f3c8d9e04");
  o.appKey = bw::Settings::GetString("ads.app_key", "5fcccaa0ad144660f224ffe29cc7eb7e");
  Service().Start(o, [](bool ok, const std::string& error) {
    if (ok)
      bw::Log::Info("ads: init success");
    else
      bw::Log::Warn("ads: init failed: ", error);
  });
}

void AdFunction::loadVideo() {
  // Loading repeats, for instance whenever showVideo finds nothing ready, but the callbacks are
  // subscribed once.
  if (!subscribed_) {
    subscribed_ = true;
    bw::RewardedCallbacks cb;
    cb.onLoaded = [](const std::string& p) { bw::Log::Debug("ads: rewarded loaded ", p); };
    cb.onLoadFailed = [](const std::string& p, const std::string& e) { bw::Log::Debug("ads: rewarded load failed ", p, ": ", e); };
    cb.onShowFailed = [](const bw::AdInfo&, const std::string& e) {
      bw::Log::Debug("ads: rewarded show failed: ", e);
      // The request remembered for that show will get no callbacks.
      OnMain([](AdFunction& ad) {
        // The oldest waiting request is taken as the failed one. Left in the queue, it would be
        // bound to the next video, which would then pay for the wrong request.
        if (!ad.pending_.empty()) ad.pending_.pop_front();
      });
    };
    cb.onReward = [](const bw::AdInfo& info) { OnMain([info](AdFunction& ad) { ad.OnVideoReward(info); }); };
    cb.onClose = [](const bw::AdInfo& info) { OnMain([info](AdFunction& ad) { ad.OnVideoClose(info); }); };
    Service().SubscribeRewarded(std::move(cb));
  }
  std::string placement = RewardedPlacement();
  Service().SetPlacementCustomData(placement, {{"placement_custom_key", "placement_custom"}});
  Service().LoadRewarded(placement, {{"UserId", "test_user_id"}, {"UserExtraData", "test_user_extra_data"}});
}

void AdFunction::showVideo(AdKeys key) {
  std::string placement = RewardedPlacement();
  // Returns before anything is queued, so a video that was not ready leaves no request behind.
  if (!Service().IsRewardedReady(placement)) {
    Tips::Show("广告加载失败请稍后再试");
    loadVideo();
    return;
  }
  // The request as it stands when its video goes on screen.
  Shown s;
  // The comma joins both assignments under the if; without an SDKMgr the key and index keep their
  // defaults.
  if (SDKMgr* sdk = SDKMgr::Ins()) s.key = sdk->showAdMenuKey, s.index = sdk->Index;
  s.type = SDKMgr::videoType;
  if (key != AdKeys::Null) videoKeys = TAMgr::getADKey(key);
  s.reason = videoKeys;
  // Queued before the show starts, so even a very early callback finds its request.
  pending_.push_back(s);
  Service().ShowRewarded(placement);
  if (key != AdKeys::Null) TAMgr::Instance().adTrack(videoKeys);
}

AdFunction::Shown* AdFunction::Bind(uint64_t showId) {
  auto it = shown_.find(showId);
  // The second callback of a show, reward or close, gets the entry the first one bound.
  if (it != shown_.end()) return &it->second;
  if (pending_.empty()) return nullptr;
  // Videos closed unpaid are kept for a reward that may still come; the
  // oldest go once there are many.
  while (shown_.size() >= 16) shown_.erase(shown_.begin());
  // Relies on videos appearing in the order they were requested: with A and B waiting, the first
  // new show id takes A and the next takes B.
  Shown& s = shown_[showId] = pending_.front();
  pending_.pop_front();
  return &s;
}

void AdFunction::Forget(uint64_t showId) {
  auto it = shown_.find(showId);
  // All three flags are needed. A video closed unpaid stays even after its "ad_end", so a late
  // reward can still find its request and be paid.
  if (it != shown_.end() && it->second.closed && it->second.endSent && it->second.paid) shown_.erase(it);
}

// Names the events earned by a player's level and the ad's price; lower bounds are inclusive.
// Level 4 at price 150 gives event_5 alone, level 5 at price 60 gives event_5, event_6 and
// event_8. Below level 3 there are none, and event_7 needs level 5 and a price of 100.
std::vector<std::string> AdFunction::AttributionEvents(int level, double price) {
  if (level < 3) return {};
  if (level < 5) {
    if (price < 100) return {};
    if (price < 200) return {"event_5"};
    return {"event_5", "event_6"};
  }
  if (price < 50) return {"event_5", "event_6"};
  if (price < 100) return {"event_5", "event_6", "event_8"};
  return {"event_5", "event_6", "event_7", "event_8"};
}

void AdFunction::OnVideoReward(const bw::AdInfo& info) {
  Shown* s = Bind(info.showId);
  if (!s) {
    bw::Log::Warn("ads: a reward for no video shown, ignored");
    return;
  }
  if (s->paid) return;  // one reward per show
  // Marked before the payout, so a repeated reward callback for this show stops at the check
  // above.
  s->paid = true;
  TAMgr::Instance().UserSetOnce({{"first_ad_time", bw::LocalDateTime{Utils::clockGetRealTimeHaoMiao()}}});
  // Without a level record the level counts as 0, which earns no events.
  int level = PlayerDataUtil::Level() ? PlayerDataUtil::Level()->level : 0;
  for (const std::string& name : AttributionEvents(level, info.price)) {
    // Events already recorded for the player are not sent again; addTa makes the record after each
    // send.
    if (PlayerDataUtil::isTa(name)) continue;
    bw::Services::Attribution().Event(name);
    PlayerDataUtil::addTa(name);
  }
  // The request that was on screen; after the close it is idle in SDKMgr.
  Shown paid = *s;
  // Works from the copy, which stays valid even if the payout leads to changes in shown_.
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->PayOut(paid.key, paid.index, paid.type);
  // The close came first and its "ad_end" may still be waiting; sending it now reports the view as
  // complete. If the wait has already run out, SendEnd does nothing.
  if (paid.closed) SendEnd(info.showId);
  Forget(info.showId);
}

void AdFunction::OnVideoClose(const bw::AdInfo& info) {
  Shown* s = Bind(info.showId);
  // A repeated close must not run AdOver or track the price again.
  if (s && s->closed) return;
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->AdOver();
  TAMgr::Instance().Track("ad_ecpm", {{"view_ecpm", info.price}});
  if (!s) {
    // With no request to read the reason from, the latest videoKeys stands in, and the view counts
    // as incomplete.
    TAMgr::Instance().Track("ad_end", {{"ad_type", std::string("rewardVideo")},
                                       {"view_reason", videoKeys},
                                       {"view_complete", false}});
    return;
  }
  s->closed = true;
  if (s->paid) {
    SendEnd(info.showId);
    Forget(info.showId);
    return;
  }
  // Not paid yet: a reward may still be on its way; "ad_end" waits for it a little.
  uint64_t id = info.showId;
  double wait = static_cast<double>(bw::Settings::GetInt("ads.end_wait_ms", 2000)) / 1000.0;
  // Captures the id, not the pointer, because a reward during the wait can erase the entry.
  // SendEnd looks it up again and finds either nothing or endSent set, so the event goes out once.
  world().Invoke(this, wait, [this, id] { SendEnd(id); }, {}, true);
}

void AdFunction::SendEnd(uint64_t showId) {
  auto it = shown_.find(showId);
  if (it == shown_.end() || it->second.endSent) return;
  // Stays set when a reward comes after the wait, so the event keeps the value of "paid" it was
  // sent with.
  it->second.endSent = true;
  TAMgr::Instance().Track("ad_end", {{"ad_type", std::string("rewardVideo")},
                                     {"view_reason", it->second.reason},
                                     {"view_complete", it->second.paid}});
}

// Native ad -------------------------------------------------------------------

std::pair<int, int> AdFunction::NativeLoadSize(int w, int h) {
  // For the 1080 x 1920 canvas this gives 1050 x 700.
  return {static_cast<int>(static_cast<float>(w) * 0.9722222f), static_cast<int>(static_cast<float>(h) * 0.36458334f)};
}

bw::NativeLayout AdFunction::NativeAdLayout(int w, int h) {
  float W = static_cast<float>(w), H = static_cast<float>(h);
  int width = static_cast<int>(W * 0.92777777f);
  bw::NativeLayout l;
  // Centred, and measured up from the bottom edge. At 1080 x 1920 the width is 1002, x is 540 -
  // 501 = 39, y is 1920 - 10 - 600 - 156 = 1154 and the height is 590.
  l.parent = {w / 2 - width / 2, h - 10 - static_cast<int>(H * 0.3125f) - static_cast<int>(H * 0.08125f), width,
              static_cast<int>(H * 0.30729166f), "#ffffff", "#000000", 17};
  // The inner boxes are fixed pixels relative to the parent box; they do not scale with w and h.
  l.logo = {0, 0, 90, 60, "#ffffff", "#000000", 17};
  l.icon = {0, 100, 180, 150, "#ffffff", "#000000", 17};
  l.cta = {0, 450, 900, 150, "#ff21bcab", "#ffffff", 17};
  l.desc = {180, 300, 700, 140, "#ffffff", "#777777", 10};
  l.mainImage = {180, 20, 700, 290, "#ffffff", "#000000", 17};
  l.title = {0, 300, 180, 150, "#ffffff", "#000000", 12};
  l.dislike = {825, 0, 75, 75, "#00000000", "#000000", 17, true};
  return l;
}

void AdFunction::loadNative() {
  if (!nativeListener_) {
    nativeListener_ = true;
    bw::NativeCallbacks cb;
    cb.onLoaded = [](const std::string& p) { bw::Log::Debug("ads: native loaded ", p); };
    cb.onLoadFailed = [](const std::string& p, const std::string& e) { bw::Log::Debug("ads: native load failed ", p, ": ", e); };
    cb.onShown = [](const bw::AdInfo&) { bw::Log::Debug("ads: native shown"); };
    cb.onClick = [](const bw::AdInfo&) { bw::Log::Debug("ads: native clicked"); };
    cb.onClose = [](const bw::AdInfo&) { bw::Log::Debug("ads: native closed"); };
    Service().SetNativeListener(std::move(cb));
  }
  auto [w, h] = NativeLoadSize(kScreenW, kScreenH);
  Service().LoadNative(NativePlacement(), w, h);
}

void AdFunction::showNative() {
  if (!Service().IsNativeReady(NativePlacement())) {
    // Only starts a load; the ad appears on a later call that finds it ready.
    loadNative();
    return;
  }
  Service().RenderNative(NativePlacement(), NativeAdLayout(kScreenW, kScreenH));
}

void AdFunction::cleanView() {
  Service().RemoveNative(NativePlacement());
  // Loads the next ad straight away so that a later showNative can find one ready.
  loadNative();
}

// Interstitial ----------------------------------------------------------------

void AdFunction::addAutoLoadAdPlacementID() {
  // The listener is set on the first call only, while the placement is added on each call.
  if (!callback) {
    callback = true;
    bw::InterstitialCallbacks cb;
    cb.onLoaded = [](const std::string& p) { bw::Log::Debug("ads: interstitial loaded ", p); };
    cb.onLoadFailed = [](const std::string& p, const std::string& e) { bw::Log::Debug("ads: interstitial load failed ", p, ": ", e); };
    cb.onShown = [](const bw::AdInfo&) { bw::Log::Debug("ads: interstitial shown"); };
    cb.onShowFailed = [](const bw::AdInfo&, const std::string& e) { bw::Log::Debug("ads: interstitial show failed: ", e); };
    cb.onClose = [](const bw::AdInfo&) { bw::Log::Debug("ads: interstitial closed"); };
    Service().SetInterstitialListener(std::move(cb));
  }
  Service().AddAutoLoadInterstitial(InterstitialPlacement());
}

void AdFunction::showAutoAd() {
  if (!Service().IsInterstitialReady(InterstitialPlacement())) addAutoLoadAdPlacementID();
  Service().ShowInterstitial(InterstitialPlacement());
}
