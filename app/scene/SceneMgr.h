#pragma once
// Scene changes behind the wait screen. ChangeScene shows "WinWait" and
// loads the scene asynchronously; when it has loaded, the caller's callback
// opens the new scene's windows and then the wait screen closes. Asking for
// the scene already asked for runs the callback at once and loads nothing.
#include <cstdint>
#include <functional>
#include <string>

namespace Core::Managers {

class SceneMgr {
 public:
  SceneMgr();
  ~SceneMgr();
  static SceneMgr& g_Ins();

  void ChangeScene(const std::string& pWantName, bool pIsAdd, std::function<void()> pFinshCB, bool isNeedLoading);
  const std::string& SceneName() const { return m_WantName; }
  // The engine's scene-loaded event.
  void OnSceneLoaded(const std::string& loadedName);

 private:
  std::string m_WantName;
  std::function<void()> m_LoadSceneFinsh;
  bool m_isNeedLoading = false;
  uint64_t m_Listener = 0;
};

}  // namespace Core::Managers
