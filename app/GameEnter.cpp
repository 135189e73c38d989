#include "app/GameEnter.h"

#include <algorithm>
#include <limits>

#include <vector>

#include "app/AppScreens.h"
#include "app/core/StartupManagers.h"
#include "app/core/Texture2DPool.h"
#include "app/gate/GateFlow.h"
#include "app/gate/SensitiveHelper.h"
#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdFunction.h"
#include "app/services/PlayerMusicSettings.h"
#include "app/ui/UIMgr.h"
#include "app/ui/UIScreenLocator.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/UiCanvas.h"

namespace {

std::vector<std::function<void()>>& StartupHooks() {
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

bool g_holdStartupSaves = false;

}  // namespace

void GameEnter::AddStartupHook(std::function<void()> hook) {
  static bool registered = [] {
    bw::Resets::Register([] { StartupHooks().clear(); });
    return true;
  }();
  (void)registered;
  StartupHooks().push_back(std::move(hook));
}

void GameEnter::HoldStartupSaves() { g_holdStartupSaves = true; }

void GameEnter::Awake() {
  if (g_holdStartupSaves) {
    g_holdStartupSaves = false;
    heldSaves_ = std::make_unique<PlayerDataUtil::SaveBatch>();
  }
  // Kept across scene changes; the desktop build has no background mode to
  // ask for; the screen never sleeps while the game runs.
  world().DontDestroyOnLoad(gameObject());
  bw::Platform::KeepScreenOn();
  // Without the content tables, or without a player to play (no save and no
  // way to make the new one), the game cannot start.
  std::string error;
  auto loadPlayer = [&] {
    // The managers' object first: loading the save may already reach them.
    if (!world().Find("MgrObj")) world().DontDestroyOnLoad(world().CreateObject("MgrObj"));
    return PlayerData::LoadPerson(&error);
  };
  if (!JsonUtils::LoadAllData(&error) || !loadPlayer()) {
    startupFailed_ = true;
    startupError_ = error;
    bw::Log::Error("start-up stopped: ", error);
    world().Quit();
    return;
  }
  SensitiveHelper::InitSensitiveWord();
  MusicSettings::Install(std::make_unique<PlayerMusicSettings>());
  // The screen classes and each folder's managers and scenes.
  RegisterAppScreens();
  StartupManagers::SetInit(StartupManager::Texture2DPool, [] {
    if (auto* pool = Texture2DPool::Instance()) pool->Init();
  });
  StartupManagers::SetQuit(StartupManager::Texture2DPool, [] {
    if (Texture2DPool::Exists()) Texture2DPool::Instance()->ClearAll();
  });
  for (const auto& hook : StartupHooks()) hook();
  InitMgr();
  bw::UiRoots roots = bw::UiCanvas::Create(world());
  Core::Managers::UIMgr::g_Ins().InitUIRoot(nullptr, nullptr, roots.root, roots.windows, roots.alerts, roots.tips);
  UIScreenLocator::Install();
  // The advertising service, then the crash reporter with its app id.
  if (AdFunction* ad = AdFunction::Instance()) ad->initTopOnSDK();
  bw::Services::Crash().Start(bw::Settings::GetString("crash.app_id", "3e9a7c1f52"));
  started_ = true;
  Core::Managers::UIMgr::g_Ins().ShowWin("WinLoading");
  TellAboutSaveLoss();
}

void GameEnter::TellAboutSaveLoss() {
  const char* text = nullptr;
  switch (PlayerData::LastOutcome()) {
    case PlayerData::LoadOutcome::LoadedBackup: text = kSaveRestoredTip; break;
    case PlayerData::LoadOutcome::NewPlayerAfterLoss: text = kSaveLostTip; break;
    default: return;
  }
  Core::Managers::UIMgr::g_Ins().ShowTips("TipsTipView", text);
}

void GameEnter::InitMgr() { StartupManagers::RunInits(); }

void GameEnter::OnDestroy() {
  if (!started_) {
    heldSaves_.reset();
    return;
  }
  {
    // One save for the quit, with whatever start-up still held.
    PlayerDataUtil::SaveBatch quitSave;
    heldSaves_.reset();
    // A quit during the tutorial comes back past it; the quit time feeds
    // the offline gains.
    PlayerDataUtil::Guid(10000);
    PlayerDataUtil::HangUpTime(Utils::clockGetRealTimeHaoMiao());
  }
  StartupManagers::RunQuit(StartupManager::PopupMgr);
  StartupManagers::RunQuit(StartupManager::Texture2DPool);
  StartupManagers::RunQuit(StartupManager::NoticeMgr);
}

void GameEnter::Daojishi_HT(int NUM) {
  for (IAnimatable* a : TimerManager::timerList) a->SetCurrFrame(NUM);
}

void GameEnter::Update() {
  if (firstFrameShown_ && heldSaves_) heldSaves_.reset();
  // The manager exists from the first frame on, as the frame loop's one timer list.
  PureSingleton<TimerManager>::instance();
  // Index walk: a handler may make or drop a manager. A handler that fails
  // ends this frame's advance, with its name in the log; the others run in
  // the next frame and the game goes on.
  try {
    for (size_t i = 0; i < TimerManager::timerList.size(); ++i) TimerManager::timerList[i]->AdvanceTime();
  } catch (const std::exception& e) {
    bw::Log::Error(e.what());
  }
}

void GameEnter::OnApplicationPause(bool isPause) {
  // Seconds since launch in 64 bits: an int would wrap, and the frame counter
  // and the message then take the time away clamped to their int.
  int64_t now = static_cast<int64_t>(world().clock().RealtimeSinceStartup());
  if (isPause) {
    startHTtime = now;
    return;
  }
  gameHTtime = std::max<int64_t>(0, now - startHTtime);
  int away = static_cast<int>(std::min<int64_t>(gameHTtime, std::numeric_limits<int>::max()));
  Daojishi_HT(away);
  MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, away);
}
