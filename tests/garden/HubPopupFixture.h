#pragma once
// The started game for the garden hub's pop-ups: the fairy's rows as 30, 30
// and 60 minutes, helpers to open a pop-up and reach its script, to press
// its buttons, read its labels, pay out a video and record the rookie
// reports.
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/SDKMgr.h"
#include "app/ui/UIMgr.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "garden/GardenTaskHooks.h"
#include "support/GameWorld.h"

class HubPopupFixture : public GameWorld {
 public:
  HubPopupFixture() {
    const int minutes[] = {30, 30, 60};
    for (int k = 1; k <= 3; ++k) JsonDic::dicLittlefairy.Get(k)->time = minutes[k - 1];
    GardenTaskHooks hooks;
    hooks.rookieTask = [this](GardenTaskHooks::Rookie k) { rookie.push_back(k); };
    GardenTaskHooks::Install(std::move(hooks));
  }
  Core::Managers::UIMgr& ui() { return Core::Managers::UIMgr::g_Ins(); }
  template <class T>
  T* Open(const std::string& name, const std::string& par = "", AlertCallBack cb = nullptr) {
    ui().ShowAlert(name, par, std::move(cb));
    bw::GameObject* go = ui().GetAlertComponentByName(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  bw::GameObject* At(const std::string& path) {
    for (EM_UIType layer : {EM_UIType::windows, EM_UIType::alert, EM_UIType::tips})
      if (bw::GameObject* root = ui().Root(layer))
        if (bw::GameObject* go = root->Find(path)) return go;
    return nullptr;
  }
  void Press(const std::string& path) {
    bw::GameObject* go = At(path);
    ASSERT_NE(go, nullptr) << path;
    go->GetComponent<bw::Button>()->Press();
  }
  std::string TextAt(const std::string& path) {
    bw::GameObject* go = At(path);
    auto* t = go ? go->GetComponent<bw::Text>() : nullptr;
    return t ? t->text() : "<none>";
  }
  bool Shown(const std::string& path) {
    bw::GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  static void PayVideo(AdKeys key) {
    MessageCenter::Instance().SendMessage(MessageName::VIDEO_OVER_UNPDATE, VideoRewardBody{key, ""});
  }
  static AdKeys Asked() { return SDKMgr::Ins() ? SDKMgr::Ins()->showAdMenuKey : AdKeys::Null; }
  std::string Toast() { return TextAt("TipsTipView/Bg/des_txt"); }
  int64_t Now() { return clock().UnixMs(); }

  std::vector<GardenTaskHooks::Rookie> rookie;
};
