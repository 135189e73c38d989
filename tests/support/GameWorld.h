#pragma once
// A TestWorld with the game started in it, as the executable starts it:
// the composition root, the entry component (content tables, a new player
// saved in the temporary data directory, screen classes, "MgrObj", the UI
// roots), with the shipped screen templates. Helpers for the player-state
// tests: messages and analytics events recorded, saves detected.
// Header-only: the engine's test programs share tests/support but link no
// game code.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameEnter.h"
#include "app/GameSetup.h"
#include "app/core/Message.h"
#include "app/core/MessageCenter.h"
#include "app/services/TAMgr.h"
#include "app/ui/BaseWin.h"
#include "app/ui/UIMgr.h"
#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/player/PlayerData.h"
#include "data/player/SaveFile.h"
#include "engine/render/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/UiCanvas.h"
#include "support/TestWorld.h"

class GameWorld : public TestWorld {
 public:
  GameWorld();
  ~GameWorld() override { SaveFile::FlushToDisk() = flushed_; }

  // Whether fn wrote the save file (it is removed first).
  template <class F>
  bool Saves(F&& fn) {
    RemoveSave();
    fn();
    return SaveExists();
  }
  void RemoveSave();
  bool SaveExists() const;

  // Records every send of these messages (in order) from now on.
  void Listen(std::initializer_list<const char*> names);
  const std::vector<std::string>& Sent() const { return sent_; }
  int SentCount(const std::string& name) const;

  struct Event {
    std::string name;
    TAMgr::Properties properties;
  };
  const std::vector<Event>& Events() const { return events_; }
  std::vector<std::string> EventNames() const;

  // Opens a window that has no template: a bare screen object of that name
  // (for the windows whose screens come with later features).
  bw::GameObject* OpenStandInWindow(const std::string& name);

  // Runs a script through the script runner (taps go the player's way).
  int Play(const std::string& script);

  // Open screens: a pop-up opened with its script fetched, objects by
  // "Screen/path" on any layer, their buttons pressed, labels read.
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
    auto* button = go->GetComponent<bw::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Press();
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
  // Grants the clothes piece as the game grants it (a piece the table does
  // not hold fails the test).
  static void Own(const std::string& id) {
    auto c = Utils::EquipData(id);
    ASSERT_TRUE(c) << "no clothes " << id;
    PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Utils::Get_Type(c->partID)), c->iconName, id);
  }
  static void Own(int id) { Own(std::to_string(id)); }
  // The text of the toast on screen.
  std::string Toast() { return TextAt("TipsTipView/Bg/des_txt"); }

 private:
  void OnMessage(const Message& m);
  std::vector<std::string> sent_;
  std::vector<Event> events_;
  std::vector<std::string> standIns_;
  bool flushed_ = SaveFile::FlushToDisk();
};

inline GameWorld::GameWorld() {
  // Saves go to the disk as in the game, without waiting for the flush.
  SaveFile::FlushToDisk() = false;
  InstallGame();
  bw::UiCanvas::Create(world());
  bw::GameObject* entry = world().CreateObject("GameEnter");
  world().DontDestroyOnLoad(entry);
  entry->AddComponent<GameEnter>();
  // Start-up opens the start-up gate; these tests are about what comes
  // after it (the gate's own tests are in tests/app/gate).
  Core::Managers::UIMgr::g_Ins().CloseAllAlert();
  Core::Managers::UIMgr::g_Ins().CloseAllWin();
  TAMgr::Instance().SetSink(
      [this](const std::string& key, const TAMgr::Properties& p) { events_.push_back({key, p}); });
  Core::Managers::UIMgr::g_Ins().SetInstanceMaker([this](const std::string& name) -> bw::GameObject* {
    if (std::find(standIns_.begin(), standIns_.end(), name) != standIns_.end()) {
      bw::GameObject* go = world().CreateObject(name);
      go->AddComponent<Kesto::UI::BaseWin>()->m_IsFullBG = false;
      return go;
    }
    auto tpl = bw::UiTemplate::Load("Prefab/UI/" + name);
    return tpl ? tpl->Instantiate(world(), nullptr) : nullptr;
  });
}

inline void GameWorld::RemoveSave() { std::filesystem::remove(PlayerData::path()); }
inline bool GameWorld::SaveExists() const { return std::filesystem::exists(PlayerData::path()); }

inline void GameWorld::Listen(std::initializer_list<const char*> names) {
  for (const char* n : names)
    MessageCenter::Instance().RigisterListener(
        n, MessageCenter::messageDelHandle::Function(nullptr, this, [this](const Message& m) { OnMessage(m); }));
}

inline void GameWorld::OnMessage(const Message& m) { sent_.push_back(m.Name); }

inline int GameWorld::SentCount(const std::string& name) const {
  return static_cast<int>(std::count(sent_.begin(), sent_.end(), name));
}

inline std::vector<std::string> GameWorld::EventNames() const {
  std::vector<std::string> names;
  for (const Event& e : events_) names.push_back(e.name);
  return names;
}

inline bw::GameObject* GameWorld::OpenStandInWindow(const std::string& name) {
  standIns_.push_back(name);
  auto& ui = Core::Managers::UIMgr::g_Ins();
  ui.ShowWin(name);
  return ui.GetWinComponentByName(name);
}

inline int GameWorld::Play(const std::string& script) {
  bw::ScriptRunner runner(world(), {dataDir().string(), 16667});
  return runner.RunText(script);
}
