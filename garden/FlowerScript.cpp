// The plot's state machine: planting, watering, the countdown, collection,
// the growth advance with its mutation roll, harvest reset, and the
// resynchronisations from the wall clock (opening, resume, the fairy's
// settlement).
#include "garden/FlowerScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdKeys.h"
#include "app/services/MusicMgr.h"
#include "app/ui/UIMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/LandVo.h"
#include "data/tables/SeedVo.h"
#include "engine/core/Log.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/GardenGuideHooks.h"
#include "garden/GardenMessageBodies.h"
#include "garden/PlotAlert.h"
#include "garden/SummonResults.h"

using Core::Managers::UIMgr;

namespace {

int64_t Now() { return Utils::clockGetRealTimeHaoMiao(); }
MessageCenter& Bus() { return MessageCenter::Instance(); }
UIMgr& Ui() { return UIMgr::g_Ins(); }
TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }

void Effect(MusicType::SoundEffect e) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(e, 1);
}

// Null while there is no manager, so callers test the result before using it.
ElfHangUpMgr* Fairy() { return ElfHangUpMgr::Exists() ? ElfHangUpMgr::Instance() : nullptr; }
bool FairyWorks() {
  ElfHangUpMgr* f = Fairy();
  return f && f->isStart;
}

// The periods a bulk settlement may advance at most: from SEED to MATURE.
constexpr int64_t kMaxAdvance = 5;

// Opens a pop-up about the plot and hands it the plot.
void OpenPlotAlert(const std::string& name, FlowerScript* fs) {
  Ui().ShowAlert(name);
  bw::GameObject* go = Ui().GetAlertComponentByName(name);
  if (!go) return;
  for (size_t i = 0; i < go->ComponentCount(); ++i)
    if (auto* a = dynamic_cast<PlotAlert*>(go->ComponentAt(i))) {
      a->init(fs);
      return;
    }
}

// Compares a whole text with a number: outer spaces and one sign are accepted, so " 3 " and "+3"
// match 3, while "", "-" and "3a" match nothing.
bool ParsesTo(std::string_view text, int value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  size_t i = text.front() == '+' || text.front() == '-' ? 1 : 0;
  if (i == text.size()) return false;
  int64_t v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Stops long before v could overflow, however many digits the text has.
    if (v > 1000000000) return false;
  }
  return (text.front() == '-' ? -v : v) == value;
}

}  // namespace

// Growth rules ----------------------------------------------------------------

bool FlowerScript::IsSeasonAt(const SeedVo& seed, int seasonIndex) {
  // The seed lists its seasons from 1 while the calendar index counts from 0: index 0 matches the
  // entry "1".
  for (const std::string& s : Utils::StringToArray(seed.seed_time))
    if (ParsesTo(s, seasonIndex + 1)) return true;
  return false;
}

bool FlowerScript::IsSeason(const SeedVo& seed) {
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  // Without a calendar the first season is assumed.
  const int season = calendar ? static_cast<int>(calendar->GetSeason()) : 0;
  return IsSeasonAt(seed, season);
}

int FlowerScript::Period(const SeedVo& seed, bool inSeason) {
  // Outside its season a seed takes the plain growTime; in season the time is scaled and its
  // fraction cut. With a seasenTime of 0.5, a growTime of 601 gives 300.5 and so 300 s.
  if (!inSeason) return seed.growTime;
  // Single precision on purpose: the period players have always had.
  const float g = Utils::seasenTime * static_cast<float>(seed.growTime);
  return static_cast<int>(g);
}

int FlowerScript::PeriodOf(const std::string& seedId) {
  auto seed = Utils::SeedData(seedId);
  // An unknown seed gives 0, a period that counts as already over.
  return seed ? Period(*seed, IsSeason(*seed)) : 0;
}

// Helpers ---------------------------------------------------------------------

Ref<FlowerVo> FlowerScript::Record(const std::string& key) const { return PlayerDataUtil::SelectUserFlower(key); }

// Whole seconds since the record's stamp; this is how far the current period has run, so whoever
// moves the stamp moves the period.
int64_t FlowerScript::Elapsed(const FlowerVo& rec) { return (Now() - rec.time) / 1000; }

int FlowerScript::Step() { return PlayerDataUtil::Guid(); }
bool FlowerScript::GuideOpen() { return GardenGuideHooks::Open(); }

void FlowerScript::StartCountdown() { Timers().doLoop(TimerName(), 1000, Handler(this, &FlowerScript::TimingGo)); }
void FlowerScript::ClearCountdown() { Timers().clearTimer(TimerName()); }

// Writes the fields as they stand now, so seedId, flowerType and stageType must be set before a
// save. The stamp becomes the moment from which Elapsed measures.
void FlowerScript::SaveAt(int64_t stamp) { PlayerDataUtil::UpdateFlower(id, seedId, stamp, flowerType, stageType); }
void FlowerScript::saveFlowerVo() { SaveAt(Now()); }

// Pays k periods at once, each total capped at INT32_MAX: a reward of 30 for 3 periods gives 90.
// With `fairy` set, the same sums also go to the counters of the work report.
void FlowerScript::PayPeriods(const SeedVo& seed, int64_t k, bool fairy) {
  if (k <= 0) return;
  const int exp = static_cast<int>(std::min<int64_t>(seed.rewardEXP * k, INT32_MAX));
  const int coins = static_cast<int>(std::min<int64_t>(seed.rewardCoins * k, INT32_MAX));
  ElfHangUpMgr* f = fairy ? Fairy() : nullptr;
  PlayerDataUtil::AddEXP(exp);
  if (f) f->AddExpNum(exp);
  PlayerDataUtil::UpdateCoins(coins, true);
  if (f) f->AddCoinNum(coins);
}

// Lifecycle -------------------------------------------------------------------

void FlowerScript::Start() {
  // Info calls this ahead of the first frame, so the guard keeps a second call from registering
  // the listeners again.
  if (registered_) return;
  registered_ = true;
  MessageCenter& bus = Bus();
  bus.RigisterListener(MessageName::UPDATE_FLOWER_INFO, {this, &FlowerScript::ShowStage});
  bus.RigisterListener(MessageName::ELF_SETTLEMENT, {this, &FlowerScript::SettlementLittleFairy});
  bus.RigisterListener(MessageName::ELF_START, {this, &FlowerScript::LittleFairyStart});
  bus.RigisterListener(MessageName::UPDATE_SEEF_OPEN_TIMER, {this, &FlowerScript::ResetTime});
  WirePointers();
}

void FlowerScript::OnDestroy() {
  if (registered_) {
    MessageCenter& bus = Bus();
    bus.RemoveListener(MessageName::UPDATE_FLOWER_INFO, {this, &FlowerScript::ShowStage});
    bus.RemoveListener(MessageName::ELF_SETTLEMENT, {this, &FlowerScript::SettlementLittleFairy});
    bus.RemoveListener(MessageName::ELF_START, {this, &FlowerScript::LittleFairyStart});
    bus.RemoveListener(MessageName::UPDATE_SEEF_OPEN_TIMER, {this, &FlowerScript::ResetTime});
    registered_ = false;
  }
  // The timers call back into this plot and must not outlive it. An empty _id means that Info
  // never ran and no timer name was formed.
  if (!_id.empty()) {
    ClearCountdown();
    Timers().clearTimer(id + "Once");
  }
}

// Set-up ----------------------------------------------------------------------

void FlowerScript::Info(const std::string& key) {
  // The garden window sets its plots up before their first frame: the
  // plot listens from here on, so the fairy's settlement right after
  // set-up reaches it.
  Start();
  LoadSkeleton();
  _id = key;
  auto land = Utils::LandData(key);
  if (!land) return;
  id = std::to_string(land->id);
  unlockLevel = land->unlockLevel;
  videoNum = land->videonum;
  // EMPTY is provisional: FlowerInfo below replaces it with the saved type when the plot has a
  // record.
  if (OpenedByVideos() || PlayerDataUtil::Level()->level >= unlockLevel) {
    flowerType = FlowerType::EMPTY;
    ShowOpen();
  } else {
    flowerType = FlowerType::UNLOCK;
    ShowLocked();
  }
  FlowerInfo(key);
}

bool FlowerScript::OpenedByVideos() const {
  auto opened = PlayerDataUtil::FlowerState();
  return opened && opened->ContainsKey(std::string(AdKeysName(AdKeys::FLOWERPOT)) + "_" + _id);
}

void FlowerScript::CheckLock(const std::string& key) {
  // An open plot is left alone; going on would set a growing flower back to EMPTY.
  if (flowerType != FlowerType::UNLOCK) return;
  auto land = Utils::LandData(key);
  if (!land) return;
  unlockLevel = land->unlockLevel;
  if (OpenedByVideos() || PlayerDataUtil::Level()->level >= unlockLevel) {
    flowerType = FlowerType::EMPTY;
    ShowOpen();
  } else {
    ShowLocked();
  }
}

// Brings a TIMEING plot in line with the wall clock. True means the period is over and the plot
// has been advanced, saved and drawn; false means the countdown goes on, or the seed is unknown,
// and drawing is left to the caller. With g = 600 and e = 450 the countdown resumes at 150.
bool FlowerScript::ResyncOpening(const FlowerVo& rec) {
  auto seed = Utils::SeedData(rec.seedId);
  if (!seed) return false;
  const int g = Period(*seed, IsSeason(*seed));
  const int64_t e = Elapsed(rec);
  if (e > g) {
    // Set before ChangeFlowerType, which saves the stage together with the new type.
    stageType = StageTyope::REAPCOINS;
    ChangeFlowerType(flowerType);
    ChanegStageTypeIcon(stageType);
    return true;
  }
  time = static_cast<int>(g - e);
  StartCountdown();
  return false;
}

void FlowerScript::FlowerInfo(const std::string& key) {
  Ref<FlowerVo> rec = Record(key);
  if (!rec) {
    // A plot without a record has nothing to restore and is drawn with the stage it already has.
    ChanegStageTypeIcon(stageType);
    CheckLittleFairy();
    return;
  }
  stageType = rec->stageType;
  flowerType = rec->flowerType;
  seedId = rec->seedId;
  // With the fairy at work, or a finished hire not yet settled, the
  // settlement that follows the set-up draws the plot.
  if (ElfHangUpMgr* f = Fairy(); f && (f->isStart || f->SettlementTime != 0) && stageType != StageTyope::HARVEST)
    return;
  // At step 1007 the countdown waits for the player's tap, which ClickItem handles, so the clock
  // is not consulted.
  if (stageType == StageTyope::TIMEING && Step() != 1007) {
    if (ResyncOpening(*rec)) {
      CheckLittleFairy();
      return;
    }
  }
  ChangeFlowerIocn(flowerType);
  ChanegStageTypeIcon(stageType);
  CheckLittleFairy();
}

// Planting and taps -----------------------------------------------------------

void FlowerScript::UpdateState(const Ref<UserSeedVo>& seed) {
  if (!seed) return;
  _userSeedVo = seed;
  flowerType = FlowerType::SEED;
  seedId = seed->id;
  ShowTypeAnim(seed);
  // A plot still at NONE is newly planted: it gets its first record here, waiting for water.
  // ResetFlowerType restores NONE, which opens the plot for the next planting.
  if (stageType == StageTyope::NONE) {
    stageType = StageTyope::WATERING;
    GrowTime = Now();
    PlayerDataUtil::UpdateFlower(id, seedId, GrowTime, FlowerType::SEED, StageTyope::WATERING);
    if (Step() <= 1004) GardenGuideHooks::Click();
  }
  // A working fairy waters the new seed at once, which moves the plot on to TIMEING.
  CheckLittleFairy();
  // While this is set, ClickItem opens no pop-up.
  isAnim = true;
}

void FlowerScript::ClickItem() {
  const int step = Step();
  if (step < 1006 || step == 1010) return;
  // The tap of step 1007 starts the countdown with the whole period. This stands before the isAnim
  // test, so the tap counts even while a pop is running.
  if (step == 1007) {
    if (Ref<FlowerVo> rec = Record(id)) time = PeriodOf(rec->seedId);
    StartCountdown();
    GardenGuideHooks::Click();
  }
  if (isAnim) return;
  Bus().SendMessage(MessageName::FLOWER_STATE, id);
  StatusDisplay(flowerType, this);
}

void FlowerScript::StatusDisplay(FlowerType type, FlowerScript* fs) {
  switch (type) {
    case FlowerType::SEED:
    case FlowerType::SPROUTING:
    case FlowerType::SEEDLING:
    case FlowerType::GROWUP: OpenPlotAlert("AlertSproutTingView", fs); break;
    case FlowerType::MATURE:
      // A mature flower has one more period to run and collect before it can be harvested; until
      // then it opens the same view as the younger stages.
      OpenPlotAlert(fs->stageType == StageTyope::HARVEST ? "AlertMatureView" : "AlertSproutTingView", fs);
      break;
    default: break;
  }
}

void FlowerScript::onDown(bw::GameObject*, bw::PointerEventData*) {
  if (flowerType != FlowerType::UNLOCK) Bus().SendMessage(MessageName::SELECT_FLOWER, id);
}

// Serves the fairy as well as the player: CheckLittleFairy and LittleFairyStart call it with null
// arguments, so neither parameter may be used here.
void FlowerScript::FlowerTypeClick(bw::GameObject*, bw::PointerEventData*) {
  const int step = Step();
  if ((step < 1006 || (step == 1010 && stageType == StageTyope::HARVEST)) && GuideOpen()) GardenGuideHooks::Click();
  FlowerTypeUpdate();
}

// Takes the plot one step on from its current stage: WATERING to TIMEING, REAPCOINS to WATERING
// or, for a mature flower, to HARVEST. Cases that break are drawn and saved at the end; those that
// return have changed nothing or have already gone through that ending.
void FlowerScript::FlowerTypeUpdate() {
  auto seed = Utils::SeedData(seedId);
  switch (stageType) {
    case StageTyope::WATERING:
      stageType = StageTyope::TIMEING;
      // The new period is whole until its countdown (which starts when the
      // watering pop ends) has run: a collection asked for meanwhile finds
      // nothing to collect.
      time = PeriodOf(seedId);
      isAnim = true;
      ShowTypeAnim(_userSeedVo);
      break;
    case StageTyope::REAPCOINS: {
      if (!seed) return;
      Effect(MusicType::SoundEffect::eff_getcoins);
      PlayCoins();
      PlayerDataUtil::AddEXP(seed->rewardEXP);
      PlayerDataUtil::UpdateCoins(seed->rewardCoins, true);
      Ui().ShowTips("TipsTipView", "获得金币x" + std::to_string(seed->rewardCoins) + "\n获得经验x" +
                                       std::to_string(seed->rewardEXP));
      // The reward of the mature period is the last one, so the plot goes on to HARVEST instead of
      // asking for water again.
      if (flowerType == FlowerType::MATURE) {
        stageType = StageTyope::HARVEST;
        Effect(MusicType::SoundEffect::eff_growup_done);
        GardenGuideHooks::IsHand();
      } else {
        stageType = StageTyope::WATERING;
      }
      break;
    }
    case StageTyope::HARVEST:
      // Below step 1012 the harvest goes straight to the summoning; later it passes through the
      // pop-up.
      if (Step() < 1012) {
        BubbleSortingOff();
        OpenCallDress();
      } else {
        OpenPlotAlert("AlertMatureView", this);
      }
      break;
    case StageTyope::TIMEING: {
      // A collection asked for while the countdown runs (the plot detail's
      // collect button follows the wall clock): nothing is paid before the
      // period is over; once it is, the countdown ends here and the period
      // is collected as usual.
      Ref<FlowerVo> rec = Record(id);
      // Either clock may end the period: the countdown in `time`, or the record's age, which also
      // covers time the countdown missed.
      const bool over = time <= 0 || (rec && seed && Elapsed(*rec) >= Period(*seed, IsSeason(*seed)));
      if (!over) return;
      TimerStop();
      // TimerStop has set REAPCOINS, so this call takes the collecting case and cannot come back
      // here. With a fairy at work TimerStop has collected already, and the test keeps the reward
      // from being paid twice.
      if (stageType == StageTyope::REAPCOINS) FlowerTypeUpdate();
      return;
    }
    case StageTyope::NONE: return;
  }
  ChanegStageTypeIcon(stageType);
  // The save stamps the record with now, so after a watering the new period is measured from this
  // moment. Up to step 1015 this save is left out.
  if (Step() > 1015) saveFlowerVo();
  // With the fairy at work this calls back into the method: REAPCOINS is collected, the following
  // WATERING is watered, and the chain ends at TIMEING or HARVEST.
  CheckLittleFairy();
}

// Countdown -------------------------------------------------------------------

void FlowerScript::TimingGo() {
  // Sent before the second is taken off, so listeners see the old value: the last tick reports 1,
  // then reaches 0 and stops.
  Bus().SendMessage(MessageName::FLOWER_TIME_UPDATE, this);
  time -= 1;
  if (time <= 0) TimerStop();
}

void FlowerScript::TimerStop() {
  // A countdown outside TIMEING has nothing left to count.
  ClearCountdown();
  if (stageType == StageTyope::TIMEING) {
    Effect(MusicType::SoundEffect::eff_growup);
    time = 0;
    // The stage changes before ChangeFlowerType, whose save would otherwise store the ended period
    // as still TIMEING.
    stageType = StageTyope::REAPCOINS;
    ChangeFlowerType(flowerType);
    ChanegStageTypeIcon(stageType);
    const int step = Step();
    if (step <= 1008) BubbleSortingOff();
    if (step == 1008) GardenGuideHooks::Click();
  }
  Bus().SendMessage(MessageName::UPDATE_FLOWER_TYPE, this);
  // Last, because a working fairy collects and waters right here and so changes the stage again.
  CheckLittleFairy();
}

// Growth ----------------------------------------------------------------------

void FlowerScript::ChangeFlowerType(FlowerType type) { Advance(type, Now()); }

// Grows the flower by one type, then draws and saves it with the given stamp. MATURE stays MATURE,
// so the call then serves just to redraw and save.
void FlowerScript::Advance(FlowerType type, int64_t stamp) {
  switch (type) {
    case FlowerType::SEED: flowerType = FlowerType::SPROUTING; break;
    case FlowerType::SPROUTING:
      flowerType = FlowerType::SEEDLING;
      // The roll may replace seedId, so it has to come before the drawing and the save below,
      // which then use the mutated seed.
      BioRate();
      break;
    case FlowerType::SEEDLING: flowerType = FlowerType::GROWUP; break;
    case FlowerType::GROWUP:
    case FlowerType::MATURE: flowerType = FlowerType::MATURE; break;
    case FlowerType::EMPTY:
    case FlowerType::UNLOCK: return;  // nothing grows here, and an empty plot keeps no record
  }
  ChangeFlowerIocn(flowerType);
  SaveAt(stamp);
}

// Rolls for a mutation as the plot becomes a SEEDLING. The new seed goes into seedId and is saved
// by Advance, not here.
void FlowerScript::BioRate() {
  Ref<FlowerVo> rec = Record(_id);
  auto seed = Utils::SeedData(rec ? rec->seedId : seedId);
  if (!seed) return;
  const int r = Utils::RandomNum(1, 101, 0);
  // With a bio_rate of 5, a roll of 5 still mutates and a roll of 6 does not.
  if (r > seed->bio_rate) return;
  // Checked before seedId changes, so a plot never takes on a seed the table lacks.
  if (!Utils::SeedData(seed->bioID)) {
    bw::Log::Error("seed ", seed->id, " mutates into ", seed->bioID, ", which the seed table lacks");
    return;
  }
  UIMgr& ui = Ui();
  if (ui.IsExitsAlert("AlertSproutTingView")) ui.CloseAlert("AlertSproutTingView");
  const bool busy = ui.IsExitsAlert("AlertTaskView") || ui.IsExitsAlert("WinBlindBoxView") ||
                    ui.IsExitsAlert("AlertShopView") || ui.IsExitsAlert("WinIslanderView") ||
                    ui.IsExistWin("WinEliminationGame");
  // Skipping the notice while another screen is open does not stop the mutation. The notice gets
  // the old seed's id and finds the new one through its bioID.
  if (!busy) ui.ShowAlert("AlertVariationView", std::to_string(seed->id), nullptr, false, true, 0);
  seedId = seed->bioID;
  PlayerDataUtil::UpdatePBFlower(std::atoi(seed->bioID.c_str()), 1);
}

// Resynchronisation -------------------------------------------------------------

void FlowerScript::UpdateTimer() {
  Ref<FlowerVo> rec = Record(id);
  if (!rec) return;
  // At tutorial step 1007 the watered plot waits for the tap that starts its
  // countdown, as on opening: ending its period here would leave that tap a
  // countdown that never ends, and the tutorial stuck at 1008.
  if (stageType == StageTyope::TIMEING && Step() == 1007) return;
  auto seed = Utils::SeedData(seedId);
  if (!seed) return;
  const int gWhole = Period(*seed, IsSeason(*seed));
  const float g = static_cast<float>(gWhole);
  const int64_t eWhole = Elapsed(*rec);
  const float e = static_cast<float>(eWhole);
  // At e equal to g the plot still counts as running with time 0; the next tick then ends it.
  if (e <= g) {
    if (stageType == StageTyope::TIMEING) {
      time = static_cast<int>(g - e);
      StartCountdown();
    }
    return;
  }
  if (!FairyWorks()) {
    TimerStop();
    return;
  }
  if (flowerType == FlowerType::EMPTY || flowerType == FlowerType::UNLOCK || stageType == StageTyope::NONE ||
      stageType == StageTyope::HARVEST)
    return;
  // Whole periods run since the stamp; a period of 0 has run out any
  // number of times.
  const int64_t c = gWhole <= 0 ? kMaxAdvance : std::min<int64_t>(static_cast<int64_t>(e / g), kMaxAdvance);
  int64_t left = 0;
  // With g = 600 and e = 1500, two whole periods have passed, 300 s of the third have run, and
  // left is 300.
  if (gWhole > 0) left = static_cast<int64_t>(g - std::trunc(std::fmod(e, g)));
  SettleBulk(*seed, c, gWhole, left, Now(), false);
}

// Applies several periods at once as if the fairy had collected and watered between them. `left`
// is what remains, at the moment `at`, of the period then running; `fairyReport` also counts the
// work for the report.
void FlowerScript::SettleBulk(const SeedVo& seed, int64_t periods, int g, int64_t left, int64_t at,
                              bool fairyReport) {
  // Coins of a period that ended and waits to be collected are paid
  // first: the fairy collects them before it waters again.
  if (stageType == StageTyope::REAPCOINS) {
    PayPeriods(seed, 1, fairyReport);
    stageType = StageTyope::WATERING;
  }
  ClearCountdown();
  const int old = static_cast<int>(flowerType);
  // Periods beyond the end of growth are not paid: with old = 3 and 4 periods, 7 passes the limit
  // of 5 and k is 2.
  if (old + periods >= kMaxAdvance) {
    stageType = StageTyope::HARVEST;
    flowerType = FlowerType::MATURE;
    const int64_t k = kMaxAdvance - old;
    if (fairyReport)
      if (ElfHangUpMgr* f = Fairy()) f->AddWaterNum(static_cast<int>(k));
    PayPeriods(seed, k, fairyReport);
    // The type is already MATURE, so this draws the plot and saves it with the stage HARVEST.
    ChangeFlowerType(flowerType);
    return;
  }
  // One short of the goal, because the advance below takes the last step, with its drawing, its
  // save and, where it applies, the mutation roll. From old = 1 with 2 periods, the type is set to
  // 2 here.
  flowerType = static_cast<FlowerType>(old + periods - 1);
  if (fairyReport)
    if (ElfHangUpMgr* f = Fairy()) f->AddWaterNum(static_cast<int>(periods));
  PayPeriods(seed, periods, fairyReport);
  // The current period began `g - left` seconds before `at`; the record
  // keeps that moment, so later resynchronisations measure the time the
  // period has already run.
  const int64_t periodStart = at - (g - left) * 1000;
  if (left >= 1 || stageType == StageTyope::TIMEING) {
    // Still running at `at` (or, for a plot that was growing, just run
    // out): the countdown goes on from the period's start against now, so
    // a plot never waits in TIMEING without its countdown.
    stageType = StageTyope::TIMEING;
    Advance(flowerType, periodStart);
    // The record was just written with periodStart, so the countdown also allows for the time
    // between `at` and now. If the period has run out since, it becomes REAPCOINS.
    if (Ref<FlowerVo> rec = Record(id)) ResyncOpening(*rec);
    return;
  }
  CheckLittleFairy();
  ChangeFlowerType(flowerType);
}

// The fairy -------------------------------------------------------------------

void FlowerScript::CheckLittleFairy() {
  // TIMEING and HARVEST are left alone: the first has to run out, and the second waits for the
  // player. This also ends the calls between this method and FlowerTypeUpdate.
  if (FairyWorks() && (stageType == StageTyope::WATERING || stageType == StageTyope::REAPCOINS))
    FlowerTypeClick(nullptr, nullptr);
}

void FlowerScript::LittleFairyStart(const Message&) {
  if (stageType == StageTyope::WATERING || stageType == StageTyope::REAPCOINS) FlowerTypeClick(nullptr, nullptr);
}

// Settles what the fairy did up to SettlementTime, which the manager sets before it sends the
// message and clears afterwards. Empty, locked and harvestable plots have nothing to settle.
void FlowerScript::SettlementLittleFairy(const Message&) {
  if (flowerType == FlowerType::EMPTY || flowerType == FlowerType::UNLOCK || stageType == StageTyope::NONE ||
      stageType == StageTyope::HARVEST)
    return;
  ElfHangUpMgr* f = Fairy();
  Ref<FlowerVo> rec = Record(id);
  auto seed = Utils::SeedData(seedId);
  if (!f || !rec || !seed) return;
  const int g = Period(*seed, IsSeason(*seed));
  const int64_t T = rec->time;
  // The work counts from the later of the plot's stamp and the start of the hire, so time before
  // the fairy came earns no periods.
  const int64_t base = T > f->StartTime ? T : f->StartTime;
  const int64_t ran = (f->SettlementTime - base) / 1000;
  // A period of 0 yields the full advance once the settlement time has reached the base; otherwise
  // the whole periods that fit are taken, at most kMaxAdvance.
  const int64_t n = g <= 0 ? (ran >= 0 ? kMaxAdvance : 0) : std::min<int64_t>(ran / g, kMaxAdvance);
  if (n <= 0) {
    if (stageType == StageTyope::TIMEING) {
      // ResyncOpening draws the flower when it ends the period; on false the picture is still to
      // be drawn.
      if (!ResyncOpening(*rec)) ChangeFlowerIocn(flowerType);
    } else {
      ChangeFlowerIocn(flowerType);
    }
  } else {
    int64_t left = 0;
    if (g > 0) {
      if (T > f->StartTime) {
        const int64_t s = (f->SettlementTime - T) / 1000;
        // With a stamp at 1000 s, settlement at 2500 s and g = 600, s is 1500, two periods are
        // over and 300 s are left.
        left = g - s % g;
      } else {
        const int64_t s = (f->SettlementTime - f->StartTime) / 1000;
        // The last term is zero or negative and takes off the head start the plot had before the
        // hire. With the stamp at 900 s, the hire at 1000 s, settlement at 2300 s and g = 600: 600
        // - 100 - 100 = 400.
        left = g - s % g + (T - f->StartTime) / 1000;
      }
    }
    SettleBulk(*seed, n, g, left, f->SettlementTime, true);
  }
  ChanegStageTypeIcon(stageType);
  CheckLittleFairy();
}

// Relayed messages --------------------------------------------------------------

void FlowerScript::ResetFlowerType(const std::string&) {
  // Stopped first, so no tick reaches a plot without a flower. The record is removed as well, so
  // the plot comes back empty at the next set-up.
  ClearCountdown();
  flowerType = FlowerType::EMPTY;
  ShowFlowerSpine(false);
  if (flowerTypeIcon) flowerTypeIcon->SetActive(false);
  stageType = StageTyope::NONE;
  PlayerDataUtil::RemoveFlowerInfo(id);
  if (musicalNotes) musicalNotes->SetActive(false);
  if (starFogYellow) starFogYellow->SetActive(false);
}

void FlowerScript::ShowStage(const Message& message) {
  // The message body names the plot whose period ends now; any other plot, or a message without a
  // body, just gets its time checked against the clock.
  const std::string* plot = message.BodyAs<std::string>();
  if (plot && *plot == id)
    TimerStop();
  else
    UpdateTimer();
}

void FlowerScript::ResetTime(const Message& message) {
  const SeedOpenTimeBody* body = message.BodyAs<SeedOpenTimeBody>();
  if (!body || body->id != id) return;
  time = body->time;
  // The stamp moves along with `time`, because later resynchronisations work from the record. A
  // surplusTime of 120 puts the stamp two minutes back, so Elapsed gives 120.
  SaveAt(Now() - static_cast<int64_t>(body->surplusTime) * 1000);
}

void FlowerScript::ShowSelect(const std::string& Timer) {
  // A mark already showing keeps its running timer; a new one is hidden after 500 ms.
  if (!Select || Select->activeSelf()) return;
  Select->SetActive(true);
  Timers().doOnce(id + "Once", 500, bw::Delegate<std::string>(this, &FlowerScript::HeidSelectTimer), {Timer});
}

void FlowerScript::HeidSelectTimer(std::string Timer) { HeidSelect(Timer); }

// Passes the current seedId, which is the mutated seed if the plot has mutated.
void FlowerScript::OpenCallDress() { SummonResults::OpenCallDress(SummonPlot{seedId, id, _id}, true); }

void FlowerScript::HeidSelect(const std::string&) {
  if (Select) Select->SetActive(false);
}
