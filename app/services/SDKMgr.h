#pragma once
// The front of the rewarded video that feature screens call. ShowAd
// remembers why a video was asked for and asks AdFunction to show one; when
// the video paid out, GetAdReward adds one to the saved video counter of
// that reason, broadcasts "VideoOverUpdate" (VideoRewardBody: key, Index)
// and counts the daily task of watching videos. The screen that asked
// grants the reward itself when it hears its own key.
//
// A component on its own persistent scene object "SDKMgr".
#include <functional>
#include <string>

#include "app/services/AdKeys.h"
#include "engine/core/GameObject.h"

class SDKMgr : public bw::Component {
 public:
  // The component on the scene object "SDKMgr", made (and kept across
  // scene loads) when there is none. Null without a running world.
  static SDKMgr* Ins();

  AdKeys showAdMenuKey = AdKeys::Null;  // the reason of the last request; Null when idle
  std::string Index;                    // the index passed with it
  static VIDEO_TYPE videoType;          // the counter kind passed with it; NONE when idle

  // Asks for a rewarded video; the reward arrives later as
  // "VideoOverUpdate", or never.
  void ShowAd(AdKeys key, VIDEO_TYPE videoType, const std::string& index);
  // Back to idle, and the next video loading. Called when a video closes.
  void AdOver();
  // Pays out the current request. Called by the reward callback.
  void GetAdReward();
  // Pays out a given request: the counter, the message, the daily task.
  void PayOut(AdKeys key, const std::string& index, VIDEO_TYPE type);
  // Adds 1 to the counter of the current key and index by kind (DAILY,
  // RESET, ONCE; UN_RESET and NONE count nothing).
  void AddVideoCount(VIDEO_TYPE videoType);

  // Share requests: the store page address ("share.store_prefix" and
  // "share.app_id") and a picture of the data directory, handed to the
  // platform's share hook (logged when there is none).
  void Share();
  void sharePicture(const std::string& picName);
  using ShareHandler = std::function<void(const std::string& mimeType, const std::string& text, const std::string& file)>;
  static void SetShareHandler(ShareHandler handler);

  // The saved counter key: the key's name, "_" and the index.
  static std::string CounterKey(AdKeys key, const std::string& index);

 private:
  static void Count(VIDEO_TYPE type, const std::string& key);
};
