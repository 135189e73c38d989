#pragma once
// One garden plot: a child of "PlantLayer" in the garden window's template,
// one per land record. It holds at most one planted seed and drives it from
// seed to mature flower through four timed growth periods (water, wait,
// collect), keeps the plot's saved record, resynchronises from the wall
// clock when the garden opens and when the game comes back from the
// background, and settles the periods the little fairy worked.
//
// The logic is FlowerScript.cpp; the drawing half (skeleton dressing, the
// stage bubble, the planting and watering pops, lock and selection looks)
// is FlowerScriptDraw.cpp.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "app/core/Message.h"
#include "data/player/FlowerType.h"
#include "data/player/FlowerVo.h"
#include "data/player/SaveTypes.h"
#include "data/player/StageTyope.h"
#include "data/player/UserSeedVo.h"
#include "garden/ShowFlowerSpineInfo.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

class SeedVo;
class PicIconVo;
class FlowerSpineScript;
class FlowerPopAnimator;
namespace bw {
class Image;
class Text;
class RigGraphic;
}  // namespace bw

class FlowerScript : public bw::Component, public bw::ITemplateFields {
 public:
  // State ------------------------------------------------------------------
  FlowerType flowerType = FlowerType::EMPTY;
  StageTyope stageType = StageTyope::NONE;
  std::string seedId;
  std::string _id;  // the plot's key in the land table
  std::string id;   // the land record's id as text
  int unlockLevel = 0;
  int videoNum = 0;
  int time = 0;          // seconds left in the running countdown
  int64_t GrowTime = 0;  // Unix ms of the planting
  Ref<UserSeedVo> _userSeedVo;
  bool isAnim = false;

  // Objects of the plot's template ------------------------------------------
  bw::GameObject* Select = nullptr;
  bw::GameObject* Lock = nullptr;
  bw::Text* lock_txt = nullptr;
  bw::GameObject* flowerTypeIcon = nullptr;
  bw::GameObject* waterNode = nullptr;
  bw::GameObject* animIcon = nullptr;
  bw::GameObject* starFogYellow = nullptr;
  bw::GameObject* musicalNotes = nullptr;
  bw::GameObject* coinsExplosion = nullptr;
  bw::GameObject* flowerSpine = nullptr;
  bw::Image* _Image = nullptr;
  std::string skeletonDataAsset;  // rig path of the flower skeleton
  bool applyPMA = true;
  FlowerSpineScript* target = nullptr;
  std::shared_ptr<PicIconVo> picData;

  // Growth rules --------------------------------------------------------------
  // Whether the seed is in season now (its seed_time lists the calendar's
  // season + 1); an empty list never is.
  static bool IsSeason(const SeedVo& seed);
  static bool IsSeasonAt(const SeedVo& seed, int seasonIndex);
  // One growth period in whole seconds: growTime, or in season the
  // single-precision product 0.9 x growTime truncated (100 -> 90, 15 -> 13,
  // 1 -> 0).
  static int Period(const SeedVo& seed, bool inSeason);
  // The period of the seed now, 0 for a seed not in the table.
  static int PeriodOf(const std::string& seedId);

  // Operations --------------------------------------------------------------
  void Info(const std::string& key);
  void FlowerInfo(const std::string& key);
  void CheckLock(const std::string& key);
  void UpdateState(const Ref<UserSeedVo>& seed);
  void ClickItem();
  void onDown(bw::GameObject* go, bw::PointerEventData* pointer);
  void FlowerTypeClick(bw::GameObject* go, bw::PointerEventData* pointer);
  void FlowerTypeUpdate();
  void TimingGo();
  void TimerStop();
  void UpdateTimer();
  void ChangeFlowerType(FlowerType type);
  void BioRate();
  void saveFlowerVo();
  void CheckLittleFairy();
  void LittleFairyStart(const Message& message);
  void SettlementLittleFairy(const Message& message);
  void ResetFlowerType(const std::string& updateId);
  void ShowStage(const Message& message);
  void ResetTime(const Message& message);
  void StatusDisplay(FlowerType type, FlowerScript* fs);
  void ShowSelect(const std::string& Timer);
  void HeidSelect(const std::string& Timer);

  bw::GameObject* GetFlowerIcon() const { return flowerTypeIcon; }
  bw::GameObject* GetSpine() const { return flowerSpine; }
  const std::string& GetID() const { return _id; }
  StageTyope GatstageType() const { return stageType; }
  void UpdateChangeFlowerType(FlowerType type) { ChangeFlowerIocn(type); }

  // The countdown timer's name, "HUA" + the plot key.
  std::string TimerName() const { return "HUA" + _id; }

  // Drawing (FlowerScriptDraw.cpp) --------------------------------------------
  void ShowTypeAnim(const Ref<UserSeedVo>& seed);
  void isAnimEnd();
  void ShowFlowerSpine(bool show);
  void ChangeFlowerIocn(FlowerType type);
  ShowFlowerSpineInfo GetFlowerSpineData(FlowerType type);
  void Equip(const std::string& slotName, const std::string& picName);
  void GenerateAttachmentFromEquipAsset(int slotIndex, const std::string& templateSkinName,
                                        const std::string& templateAttachmentName, const std::string& iocName);
  void ChanegStageTypeIcon(StageTyope type);
  // The base picture of an open ("huapen_1") or a locked ("unlockImg") plot.
  void SetBasePicture(bool locked);
  // Hides the flower and shows the lock with "LV." + the level.
  void ShowLocked();
  // An open plot: flower hidden, lock hidden, base picture "huapen_1".
  void ShowOpen();

  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void WirePointers();
  // The flower skeleton's data (the plot's skeletonDataAsset) and the pop.
  void LoadSkeleton();
  // The plot was opened by videos (the pot flag "FLOWERPOT_" + key).
  bool OpenedByVideos() const;
  void PlayCoins();
  void BubbleSortingOff();
  // The tutorial's harvest: the summon screen at once.
  void OpenCallDress();
  void HeidSelectTimer(std::string Timer);
  // Advances the plot by `periods` whole periods (at most up to MATURE)
  // in one step, paying each: the fairy's work while the plot was not
  // watched. `left` is what remains of the current period at the moment
  // `at`; with fairyReport the fairy's report counts the work.
  void SettleBulk(const SeedVo& seed, int64_t periods, int g, int64_t left, int64_t at, bool fairyReport);
  // The record of this plot under `key` (the land key or the id).
  Ref<FlowerVo> Record(const std::string& key) const;
  // Starts (or keeps) the repeating countdown "HUA" + key.
  void StartCountdown();
  void ClearCountdown();
  // Whole seconds since the record's stamp.
  static int64_t Elapsed(const FlowerVo& rec);
  // Saves the plot with its current seed, type and stage under the stamp.
  void SaveAt(int64_t stamp);
  // One advance of the growth state, saved under the stamp (ChangeFlowerType
  // saves at now).
  void Advance(FlowerType type, int64_t stamp);
  // Pays k periods of the current seed (experience, then coins); with
  // fairy counts them for the fairy's report as well.
  void PayPeriods(const SeedVo& seed, int64_t k, bool fairy);
  // The resynchronisation of a TIMEING plot against now: past its period
  // it waits in REAPCOINS one state on; otherwise its countdown runs.
  bool ResyncOpening(const FlowerVo& rec);
  // The tutorial's overlay.
  static bool GuideOpen();
  static int Step();

  bool registered_ = false;
  // The pop played on animIcon.
  FlowerPopAnimator* animator_ = nullptr;
  bw::RigGraphic* skeleton_ = nullptr;
  // The picture each flower slot shows now ("" its template).
  std::map<std::string, std::string> dressed_;
};
