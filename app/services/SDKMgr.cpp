/*
 * Carries a rewarded video request from a screen to AdFunction and its payment back to the saved
 * data. ShowAd stores the request, PayOut settles one, and AdOver clears the key and kind and
 * loads the next video. The share functions are separate and use only a static handler.
 */
#include "app/services/SDKMgr.h"

#include <filesystem>

#include "app/core/MessageCenter.h"
#include "app/services/AdFunction.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/TAMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Settings.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"

VIDEO_TYPE SDKMgr::videoType = VIDEO_TYPE::NONE;

namespace {
// The handler and its reset are set up together on first use; the reset also returns videoType to
// idle.
SDKMgr::ShareHandler& Sharer() {
  static SDKMgr::ShareHandler h;
  static bool registered = [] {
    bw::Resets::Register([] {
      h = nullptr;
      SDKMgr::videoType = VIDEO_TYPE::NONE;
    });
    return true;
  }();
  (void)registered;
  return h;
}
}  // namespace

SDKMgr* SDKMgr::Ins() {
  // Done before the world check, so the reset is registered even when null is returned.
  Sharer();  // the static state gets its reset
  bw::World* w = bw::World::Current();
  if (!w) return nullptr;
  // Only root objects are searched, so the component must not be moved under a parent.
  for (size_t i = 0; i < w->RootCount(); ++i)
    if (SDKMgr* s = w->Root(i)->GetComponent<SDKMgr>()) return s;
  bw::GameObject* go = w->CreateObject("SDKMgr");
  w->DontDestroyOnLoad(go);
  return go->AddComponent<SDKMgr>();
}

// For example, BLINDBOX with index "2" gives "BLINDBOX_2".
std::string SDKMgr::CounterKey(AdKeys key, const std::string& index) { return std::string(AdKeysName(key)) + "_" + index; }

void SDKMgr::ShowAd(AdKeys key, VIDEO_TYPE type, const std::string& index) {
  // The request is stored before showVideo, so whatever reads it during that call finds the new
  // one.
  showAdMenuKey = key;
  Index = index;
  videoType = type;
  if (AdFunction* ad = AdFunction::Instance()) ad->showVideo(key);
  // Runs whether or not a video appeared, so it counts requests.
  TAMgr::Instance().UserAdd({{"total_ad_num", int64_t{1}}});
}

void SDKMgr::AdOver() {
  showAdMenuKey = AdKeys::Null;
  videoType = VIDEO_TYPE::NONE;
  if (AdFunction* ad = AdFunction::Instance()) ad->loadVideo();
}

void SDKMgr::GetAdReward() { PayOut(showAdMenuKey, Index, videoType); }

// Takes the request as arguments, so a reward can still be paid after AdOver has cleared the
// fields.
void SDKMgr::PayOut(AdKeys key, const std::string& index, VIDEO_TYPE type) {
  // The counter first, so a listener that reads it sees the new value.
  Count(type, CounterKey(key, index));
  MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{key, index});
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::VIDEOS, true);
}

void SDKMgr::AddVideoCount(VIDEO_TYPE type) { Count(type, CounterKey(showAdMenuKey, Index)); }

void SDKMgr::Count(VIDEO_TYPE type, const std::string& key) {
  switch (type) {
    case VIDEO_TYPE::DAILY: PlayerDataUtil::AddDailyAdCount(key); break;
    case VIDEO_TYPE::RESET: PlayerDataUtil::AddPreserVideoCount(key); break;
    case VIDEO_TYPE::ONCE: PlayerDataUtil::AddVideoCount(key); break;
    // UN_RESET and NONE save nothing, yet PayOut still sends its message and counts the daily
    // task.
    default: break;
  }
}

void SDKMgr::SetShareHandler(ShareHandler handler) { Sharer() = std::move(handler); }

void SDKMgr::Share() {
  std::string text = bw::Settings::GetString("share.store_prefix", "market://details?id=") +
                     bw::Settings::GetString("share.app_id", "com.vask.morv");
  // An empty std::function throws when called, hence the test.
  if (Sharer())
    Sharer()("text/plain", text, "");
  else
    bw::Log::Info("share: ", text);
}

void SDKMgr::sharePicture(const std::string& picName) {
  bw::Log::Info("share picture");
  std::string file = bw::Paths::DataDir() + "/" + picName;
  std::error_code ec;
  // With the error code this overload does not throw; a failed check counts as a missing file.
  if (!std::filesystem::exists(file, ec)) {
    bw::Log::Info(picName, " Not Exists");
    return;
  }
  if (Sharer())
    Sharer()("image/*", picName, file);
  else
    bw::Log::Info("share: ", picName, " ", file);
}
