#include "app/scene/SceneMgr.h"

#include "app/ui/UIMgr.h"
#include "engine/core/Scenes.h"
#include "engine/core/Singletons.h"
#include "engine/core/World.h"

namespace Core::Managers {

SceneMgr::SceneMgr() {
  m_Listener = bw::Scenes::AddLoadedListener([this](const std::string& name) { OnSceneLoaded(name); });
}

SceneMgr::~SceneMgr() { bw::Scenes::RemoveLoadedListener(m_Listener); }

SceneMgr& SceneMgr::g_Ins() { return bw::PureSingleton<SceneMgr>::Instance(); }

void SceneMgr::ChangeScene(const std::string& pWantName, bool pIsAdd, std::function<void()> pFinshCB,
                           bool isNeedLoading) {
  if (pWantName == m_WantName) {
    if (pFinshCB) pFinshCB();
    return;
  }
  if (pWantName.empty()) return;
  bw::World* world = bw::World::Current();
  if (!world) return;
  m_LoadSceneFinsh = std::move(pFinshCB);
  m_WantName = pWantName;
  m_isNeedLoading = isNeedLoading;
  UIMgr::g_Ins().ShowWin("WinWait");
  // No screen-tap effect container exists in this game's scenes, so there
  // are no running tap effects to clear here.
  bw::Scenes::LoadAsync(*world, pWantName, pIsAdd);
}

void SceneMgr::OnSceneLoaded(const std::string& loadedName) {
  if (loadedName != m_WantName || !m_LoadSceneFinsh) return;
  UIMgr& ui = UIMgr::g_Ins();
  if (m_isNeedLoading) ui.ShowWin("WinLoading");
  // Dropped before it runs: a callback that changes scene again keeps its own.
  std::function<void()> cb = std::move(m_LoadSceneFinsh);
  m_LoadSceneFinsh = nullptr;
  cb();
  ui.CloseWin("WinWait");
  if (m_isNeedLoading) ui.CloseWin("WinLoading");
}

}  // namespace Core::Managers
