#pragma once
// The game started with a garden laid out in code: "PlantLayer" with its
// relay and one plot per land record (two rows of four, as the garden
// window has them), the drag-and-drop canvas on its parent, and helpers
// to move the wall clock and look at plots and their records.
#include <string>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/ui/BaseAlert.h"
#include "app/ui/UIMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedVo.h"
#include "engine/ui/RectTransform.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerScript.h"
#include "garden/PalyerLayerScript.h"
#include "garden/UICanvasScript.h"
#include "support/GameWorld.h"

class GardenWorld : public GameWorld {
 public:
  static constexpr float kPlotW = 180, kPlotH = 160;

  GardenWorld() {
    PlayerDataUtil::Guid(1016);
    PlayerDataUtil::Level()->level = 20;
    PlayerDataUtil::Level()->EXP = 0;
    PlayerDataUtil::flowerlist()->clear();
    // Spring: seed 101 is in season (54 s periods), seed 103 is not (60 s).
    if (SeasonTimeData* c = SeasonTimeData::Instance()) c->UpdateSeason(EnemuType::Season::Spring);
    root = world().CreateObject("Garden");
    bw::RectTransform::Ensure(root)->SetAnchors({0, 0}, {1, 1});
    bw::RectTransform::Ensure(root)->SetSizeDelta({0, 0});
    canvas = root->AddComponent<UICanvasScript>();
    layer = world().CreateObject("PlantLayer", root);
    auto* lrt = bw::RectTransform::Ensure(layer);
    lrt->SetSizeDelta({1000, 900});
    lrt->SetAnchoredPosition({0, 40});
    relay = layer->AddComponent<PalyerLayerScript>();
    const auto keys = Utils::LandKeys();
    for (size_t i = 0; i < keys.size(); ++i) {
      bw::GameObject* go = world().CreateObject(keys[i], layer);
      auto* rt = bw::RectTransform::Ensure(go);
      rt->SetSizeDelta({kPlotW, kPlotH});
      rt->SetAnchoredPosition(PlotPos(i));
      plots.push_back(go->AddComponent<FlowerScript>());
    }
  }

  static bw::Vec2 PlotPos(size_t i) {
    const float xs[4] = {-307, -102, 102, 307};
    return {xs[i % 4], i < 4 ? 215.0f : -215.0f};
  }
  // The canvas point of a plot's centre, plus an offset.
  bw::Vec2 Canvas(size_t i, float dx = 0, float dy = 0) const {
    auto* rt = bw::RectTransform::Of(layer);
    bw::Vec2 p = PlotPos(i);
    return rt->LocalToWorld().Apply({p.x + dx, p.y + dy});
  }

  // Sets every plot up, as the garden window does when it opens.
  void Open() {
    const auto keys = Utils::LandKeys();
    for (size_t i = 0; i < plots.size(); ++i) plots[i]->Info(keys[i]);
  }

  FlowerScript& Plot(int id) { return *plots[static_cast<size_t>(id - 1)]; }
  static Ref<FlowerVo> Record(int id) { return PlayerDataUtil::SelectUserFlower(std::to_string(id)); }
  static SeedVo& Seed(const std::string& id) { return *Utils::SeedData(id); }
  int64_t Now() { return clock().UnixMs(); }

  // Saves a plot as if it had been left that way `ago` seconds before now.
  void Saved(int id, const std::string& seed, FlowerType t, StageTyope s, int64_t ago) {
    PlayerDataUtil::UpdateFlower(std::to_string(id), seed, Now() - ago * 1000, t, s);
  }
  // Wall time passes while the game is away; game time stands still.
  void Away(int64_t seconds) { clock().SetUnixMs(Now() + seconds * 1000); }
  void Resume(int64_t seconds) {
    Away(seconds);
    MessageCenter::Instance().SendMessage(MessageName::On_Application_Pause, static_cast<int>(seconds));
  }
  // Game and wall time run together, a frame at a time.
  void Run(int64_t ms) {
    for (int64_t t = 0; t < ms; t += 100) Frame(100);
  }
  static bool Counting(const FlowerScript& p) {
    return PureSingleton<TimerManager>::instance().IsRunning(p.TimerName());
  }
  ElfHangUpMgr& Fairy() { return *ElfHangUpMgr::Instance(); }
  // The fairy at work (its longest hire), hired `ago` seconds before now;
  // the manager itself ends a hire whose time ran out on resume.
  void Hire(int64_t ago = 0) {
    Fairy().isStart = true;
    Fairy().StartType = ElfHangUpMgr::kMaxLevel;
    Fairy().StartTime = Now() - ago * 1000;
  }
  static int Coins() { return PlayerDataUtil::Coins(); }
  static int Exp() { return PlayerDataUtil::Level()->EXP; }
  // Plants from the bag (the stack is made first) on plot id.
  Ref<UserSeedVo> Stack(const std::string& seed, int count) {
    PlayerDataUtil::UpdateUserSeed(seed, "C", count, "seed_" + seed, true);
    return PlayerDataUtil::SelectUserSeedVo(seed);
  }

  // Screens of later features stand in as bare pop-ups.
  void StandInAlerts(std::vector<std::string> names) {
    Core::Managers::UIMgr::g_Ins().SetInstanceMaker([this, names](const std::string& name) -> bw::GameObject* {
      for (const auto& n : names)
        if (n == name) {
          bw::GameObject* go = world().CreateObject(name);
          go->AddComponent<Kesto::UI::BaseAlert>();
          return go;
        }
      auto tpl = bw::UiTemplate::Load("Prefab/UI/" + name);
      return tpl ? tpl->Instantiate(world(), nullptr) : nullptr;
    });
  }
  static std::string Par(const std::string& alert) {
    bw::GameObject* go = Core::Managers::UIMgr::g_Ins().GetAlertComponentByName(alert);
    auto* a = go ? go->GetComponent<Kesto::UI::BaseAlert>() : nullptr;
    return a ? a->m_Par : "?";
  }

  bw::GameObject* root = nullptr;
  bw::GameObject* layer = nullptr;
  UICanvasScript* canvas = nullptr;
  PalyerLayerScript* relay = nullptr;
  std::vector<FlowerScript*> plots;
};
