#pragma once
// A test world with the game started as the executable starts it (content
// tables, a new player saved in the temporary data directory, the screen
// classes, "MgrObj", the UI roots), for the HUD's and the profile's tests.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameEnter.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerVoCodec.h"
#include "engine/core/World.h"
#include "support/TestWorld.h"

class HudWorld : public TestWorld {
 public:
  HudWorld() {
    bw::GameObject* game = world().CreateObject("GameEnter");
    game->AddComponent<GameEnter>();
  }
  static Core::Managers::UIMgr& ui() { return Core::Managers::UIMgr::g_Ins(); }

  template <class T>
  static T* Alert(const std::string& name) {
    bw::GameObject* go = ui().GetAlertComponentByName(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Win(const std::string& name) {
    bw::GameObject* go = ui().GetWinComponentByName(name);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The player record as the save file holds it now.
  static Ref<PlayerVo> Saved() {
    std::ifstream in(PlayerData::path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto dic = PlayerData::Bytes2Object(bytes);
    return dic ? dic->Get("playerVo") : nullptr;
  }
};
