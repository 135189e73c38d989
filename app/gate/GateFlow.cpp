#include "app/gate/GateFlow.h"

#include <algorithm>

#include "app/core/Utils.h"
#include "app/scene/SceneMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"

using Core::Managers::SceneMgr;
using Core::Managers::UIMgr;

GateFlow::Hooks GateFlow::DefaultHooks() {
  Hooks h;
  h.startCrashReporter = [](const std::string& appId) { bw::Services::Crash().Start(appId); };
  h.initAttribution = [](const std::string& key, const std::string& channel) {
    bw::Services::Attribution().Start(key, channel);
  };
  h.enableAutoTrack = [] { bw::Services::Analytics().EnableAutoTrack(true); };
  h.analyticsDeviceId = [] { return bw::Services::Analytics().DeviceId(); };
  h.login = [](const std::string& id) { bw::Services::Analytics().Login(id); };
  h.setSuperProperties = [](const bw::PropList& p) { bw::Services::Analytics().SetSuperProperties(p); };
  h.userSetOnce = [](const bw::PropList& p) { bw::Services::Analytics().UserSetOnce(p); };
  return h;
}

GateFlow::Hooks& GateFlow::hooks() {
  static Hooks h = DefaultHooks();
  static const bool registered = [] {
    bw::Resets::Register([] { h = DefaultHooks(); });
    return true;
  }();
  (void)registered;
  return h;
}

void GateFlow::StartStartupServices() {
  if (hooks().startAds) hooks().startAds();
  if (hooks().startCrashReporter) hooks().startCrashReporter(bw::Settings::GetString("crash.appid", ""));
}

void GateFlow::StartGameServices() {
  Hooks& h = hooks();
  if (h.initAttribution) h.initAttribution(bw::Settings::GetString("attribution.appkey", ""), "_default_");
  if (h.preloadAds) h.preloadAds();
  if (h.enableAutoTrack) h.enableAutoTrack();
  if (PlayerDataUtil::TAID().empty()) {
    std::string device = h.analyticsDeviceId ? h.analyticsDeviceId() : std::string();
    if (device.empty()) device = bw::Platform::DeviceUniqueIdentifier();
    PlayerDataUtil::TAID(device + std::to_string(Utils::clockGetRealTimeHaoMiao()));
  }
  if (h.login) h.login(PlayerDataUtil::TAID());
  if (h.setSuperProperties) h.setSuperProperties({{"SERVER", int64_t{0}}, {"CHANNEL", std::string("vorlin")}});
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
  if (PlayerDataUtil::Guid() < 1013) {
    GoGrowFlowersScene();
    if (hooks().userSetOnce) hooks().userSetOnce({{"first_login_time", Now()}});
  } else {
    GoMainScene();
  }
}

bool GateFlow::HasGuideMarker(const std::string& marker) {
  auto list = PlayerDataUtil::F().functionGuid;
  return list && std::find(list->begin(), list->end(), marker) != list->end();
}

void GateFlow::AddGuideMarker(const std::string& marker) {
  auto& list = PlayerDataUtil::F().functionGuid;
  if (!list) list = NewList<std::string>();
  if (std::find(list->begin(), list->end(), marker) == list->end()) list->push_back(marker);
}

bw::LocalDateTime GateFlow::Now() { return bw::LocalDateTime{Utils::clockGetRealTimeHaoMiao()}; }
