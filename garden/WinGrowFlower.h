#pragma once
// The garden hub window of "GrowFlowersScene": sets up every plot and the
// seed bag when it starts, raises the bag for the sow button and for a tap
// on an empty plot, lowers it again, re-tests locked plots after a level
// rise and has the fairy's work settled. Around the plots
// (WinGrowFlowerScenery.cpp): the backgrounds, effects, music and lights
// that follow the calendar, the sand-of-time button, the magazine-challenge
// tip and the way back home.
#include <string>

#include "app/core/EnemuType.h"
#include "app/core/Message.h"
#include "app/ui/BaseWin.h"
#include "data/player/StageTyope.h"

class seedNodeScript;
class LightMgrScript;
namespace bw {
class Image;
}

class WinGrowFlower : public Kesto::UI::BaseWin {
 public:
  bw::GameObject* seedNode = nullptr;
  bw::GameObject* downBtnNode = nullptr;
  bw::GameObject* PlantLayer = nullptr;
  LightMgrScript* LightMgr = nullptr;
  bw::GameObject* ChallengeLevelTips = nullptr;

  // Found when the window starts.
  bw::Image* Bg = nullptr;
  bw::Image* FlowerUp = nullptr;
  bw::Image* Cloud = nullptr;
  bw::Image* FlowerDown = nullptr;
  bw::Image* Fence = nullptr;
  bw::Image* Jiazai = nullptr;
  bw::GameObject* springEffect = nullptr;
  bw::GameObject* summerEffect = nullptr;
  bw::GameObject* fallEffect = nullptr;
  bw::GameObject* winterEffect = nullptr;
  bw::GameObject* timeEffect = nullptr;   // by day
  bw::GameObject* timeEffect1 = nullptr;  // by night
  bw::GameObject* ChangeBtn = nullptr;
  bw::GameObject* btn = nullptr;  // the sand of time
  bool isChallengeLevelTipShow = false;

  // The scenery's names: "sunrise" (sunrise and morning), "day" (noon and
  // afternoon), "sunset", "night"; "spring" .. "winter" (null for another
  // value). Whether a season's effect shows at that time of day.
  static const char* TimeName(EnemuType::TimeType t);
  static const char* SeasonName(int season);
  static bool SeasonEffectShown(int season, EnemuType::TimeType t);

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;

  // The change button, where the level-up chain places its guide hand.
  bw::GameObject* GetChangeBtn() const;
  bw::GameObject* GetSowBtn() const;
  // The tutorial's plot (the first), its bubble, its flower and stage, and
  // the first seed cell.
  bw::GameObject* GetFlower() const;
  bw::GameObject* SeedPre() const;
  bw::GameObject* FlowerNode() const;
  bw::GameObject* FlowerSpine() const;
  StageTyope GatstageType() const;

  // Raises the seed bag when it is down; lowers it when it is up.
  void SeedNodeTween();
  void HideSeedNodeTween();
  void SowBtnClick();

  // The time of day's backgrounds, music and effects; the season's
  // flower beds and trees.
  void UpdateBgByTime();
  void ChangeTimeBg(const std::string& n);
  void UpdateSeasonBg();
  void ShowChallengeLevelTip(const Message& m);
  void CloseChallengeLevelTip();
  void OnChallengeLevelClick();
  void backMainClick();
  // Closes the hub window `from`, every pop-up and toast, and changes to
  // `scene`, whose hub window `to` then opens under the HUD.
  static void ChangeHub(const std::string& from, const std::string& scene, const std::string& to);
  // Opens the sand of time.
  void btnClick();
  // Actions for template buttons while testing: 2000 experience, and the
  // feed as a pop-up.
  void TestButton();
  void TestButton2();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void updateFlowerType();
  void showStatePopu(const Message& m);
  void updateFlowerLock(const Message& m);
  void MoveSeedNode(float by);
  seedNodeScript* Bag() const;
  void StartScenery();
  void FindScenery();
  void StopScenery();
  void OnTimeOfDay(const Message& m);
  void OnSeason(const Message& m);
  void InitViewByOnApplicationPause(const Message& m);
  void MoveTip(float by);
  bool registered_ = false;
  bool sceneryListening_ = false;
};
