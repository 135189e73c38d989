#pragma once
// A started game in a clean world: the composition root installed, the
// entry made (tables, a new player, screens, the UI roots, the ad service
// started), with helpers for the analytics file and open screens.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "app/ui/UIMgr.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

class GameFixture : public TestWorld {
 public:
  GameFixture() {
    InstallGame();
    world().CreateObject("GameEnter")->AddComponent<GameEnter>();
    // A new player starts at the start-up gate's identity check; these
    // tests are about what comes after it.
    ui().CloseAllAlert();
    ads = bw::Services::LocalAds();
  }
  Core::Managers::UIMgr& ui() { return Core::Managers::UIMgr::g_Ins(); }
  // Lets the ad service's thread finish, then runs frames.
  void Settle(int frames = 1) {
    ads->WaitIdle();
    for (int i = 0; i < frames; ++i) Frame();
  }
  // The analytics lines of that event, in order.
  std::vector<std::string> Events(const std::string& name) const {
    std::vector<std::string> out;
    std::ifstream in(dataDir() / "analytics.jsonl");
    for (std::string l; std::getline(in, l);)
      if (l.find("\"event\":\"" + name + "\"") != std::string::npos) out.push_back(l);
    return out;
  }
  // The text of a label of an open screen ("AlertShopYesOrNo/Bg/Text").
  std::string TextAt(const std::string& path) const {
    for (EM_UIType layer : {EM_UIType::windows, EM_UIType::alert, EM_UIType::tips})
      if (bw::GameObject* root = Core::Managers::UIMgr::g_Ins().Root(layer))
        if (bw::GameObject* go = root->Find(path))
          if (auto* t = go->GetComponent<bw::Text>()) return t->text();
    return "<none>";
  }
  bw::LocalAdService* ads = nullptr;
};
