#pragma once
// The game started in a test world (GameWorld), with helpers for the HUD's
// and the profile's tests.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/player/PlayerData.h"
#include "support/GameWorld.h"

class HudWorld : public GameWorld {
 public:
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
  // Runs frames of 100 ms for `ms` of game time.
  void Run(int ms) {
    for (int t = 0; t < ms; t += 100) Frame(100);
  }
  // The player record as the save file holds it now.
  static Ref<PlayerVo> Saved() {
    std::ifstream in(PlayerData::path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto dic = PlayerData::Bytes2Object(bytes);
    return dic ? dic->Get("playerVo") : nullptr;
  }
};
