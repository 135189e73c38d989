#pragma once
// The whole game started in a test world: the composition root, the entry
// component, the real templates; helpers to read what the gate shows.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

class GateFixture : public TestWorld {
 protected:
  Core::Managers::UIMgr& ui() { return Core::Managers::UIMgr::g_Ins(); }

  // Start-up as main does it; the first frame runs.
  void StartGame() {
    InstallGame();
    entry = world().CreateObject("GameEnter")->AddComponent<GameEnter>();
    Frame();
  }
  // Reopens the loading window on the state as it is now.
  void Reopen() {
    ui().CloseAllAlert();
    ui().CloseAllWin();
    ui().ShowWin("WinLoading");
    Frame();
  }
  bool AlertOpen(const std::string& name) { return ui().IsExitsAlert(name); }
  bool WinOpen(const std::string& name) { return ui().IsExistWin(name); }
  // The open toast's text, "" when none.
  std::string Toast() {
    bw::GameObject* root = ui().Root(EM_UIType::tips);
    bw::GameObject* tip = root ? root->Find("TipsTipView/Bg/des_txt") : nullptr;
    auto* t = tip ? tip->GetComponent<bw::Text>() : nullptr;
    return t && ui().IsExitsTips("TipsTipView") ? t->text() : std::string();
  }
  // Frames of 16 ms until the condition holds (10 s of real time at most).
  template <class F>
  bool FramesUntil(F done) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // Runs frames for ms of game time.
  void Run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 16) Frame(std::min<int64_t>(16, ms - t));
  }

  GameEnter* entry = nullptr;
};
