/*
 * Carries the player out of the start-up gate, by one entry for a returning player and another for
 * one who has just given a name. Both clear the windows and pop-ups first, then pick a scene from
 * the saved step number. The new scene's windows are opened in the callback handed to ChangeScene,
 * not before the change.
 */
#include "app/gate/GateFlow.h"

#include <algorithm>

#include "app/core/Utils.h"
#include "app/services/AdFunction.h"
#include "app/services/TAMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

using Core::Managers::SceneMgr;
using Core::Managers::UIMgr;

void GateFlow::StartGameServices() {
  bw::Services::Attribution().Start(bw::Settings::GetString("attribution.app_key", "9ddf6db63426c90729304f89963d6003"),
                                    "_default_");
  if (AdFunction* ad = AdFunction::Instance()) {
    ad->loadVideo();
    ad->loadNative();
    ad->addAutoLoadAdPlacementID();
  }
  TAMgr::Instance().StartService();
}

void GateFlow::GoGrowFlowersScene() {
  SceneMgr::g_Ins().ChangeScene("GrowFlowersScene", false, [] {
    UIMgr& ui = UIMgr::g_Ins();
    ui.ShowWin("WinTop");
    ui.ShowWin("WinGrowFlower");
    ui.SetWinPeak("WinTop");
  }, false);
}

void GateFlow::GoMainScene() {
  SceneMgr::g_Ins().ChangeScene("MainScene", false, [] {
    UIMgr& ui = UIMgr::g_Ins();
    ui.ShowWin("WinMainBg");
    ui.ShowWin("WinTop");
  }, false);
}

void GateFlow::EnterFromLoading() {
  UIMgr::g_Ins().CloseAllWin();
  UIMgr::g_Ins().CloseAllAlert();
  // A saved step of 5 becomes 1016 and leads to the main scene; 0 stays 0 and leads to the flower
  // scene.
  if (PlayerDataUtil::Guid() != 0) {
    PlayerDataUtil::Guid(1016);
    GoMainScene();
  } else {
    GoGrowFlowersScene();
  }
}

void GateFlow::EnterAfterName() {
  UIMgr::g_Ins().CloseAllWin();
  UIMgr::g_Ins().CloseAllAlert();
  // Step 1012 still goes to the flower scene, 1013 already to the main scene.
  if (PlayerDataUtil::Guid() < 1013) {
    GoGrowFlowersScene();
    TAMgr::Instance().UserSetOnce({{"first_login_time", Now()}});
  } else {
    GoMainScene();
  }
}

bool GateFlow::HasGuideMarker(const std::string& marker) { return PlayerDataUtil::IsGuid(marker); }

void GateFlow::AddGuideMarker(const std::string& marker) {
  // Taken by reference, so that a list created here lands in the player data and not in a local
  // copy.
  auto& list = PlayerDataUtil::F().functionGuid;
  if (!list) list = NewList<SavedText>();
  // A marker is held once; adding it again changes nothing.
  if (!PlayerDataUtil::IsGuid(marker)) list->push_back(marker);
}

bw::LocalDateTime GateFlow::Now() { return bw::LocalDateTime{Utils::clockGetRealTimeHaoMiao()}; }
