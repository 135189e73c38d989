/*
 * Draws the detail of one plot and turns its buttons into messages that carry the plot's id, on
 * which the plot side acts. init fills the pop-up from the plot, the player's record and the seed
 * table, and runs again when the plot's state changes. While a period runs, TimerUpdate moves the
 * countdown and the bar with the plot's ticks. Sand and diamonds both shorten the period; when
 * nothing is left they meet in skipTimer, which ends it and shows the collect button. addTime,
 * updateTime and value describe the running period and must change together.
 */
#include "garden/AlertSproutTingView.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/TAMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/SeedVo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "garden/AlertSandOfTimeYes.h"
#include "garden/ElfHangUpMgr.h"
#include "garden/FlowerPotMgr.h"
#include "garden/FlowerScript.h"
#include "garden/GardenGuideHooks.h"
#include "garden/GardenMessageBodies.h"
#include "garden/GardenTaskHooks.h"
#include "garden/SandOfTimeMgr.h"

using ScreenParts::Child;
using ScreenParts::SetActive;

namespace {

Core::Managers::UIMgr& Ui() { return Core::Managers::UIMgr::g_Ins(); }
MessageCenter& Bus() { return MessageCenter::Instance(); }

constexpr const char* kFamilyAtlas = "Texture/PoupUI/FlowerPotUI/flowerPotUI";
constexpr const char* kGrowAtlas = "Texture/IconUI/FlowerGrowUI/FlowerGrowUI";
constexpr const char* kSeasonAtlas = "Texture/PictorialBook/PictorialBook";
// Indexed by the season number, so the order has to follow the seasons 0 to 3 of SeasonTimeData.
constexpr const char* kSeasonBadge[] = {"chun", "xia", "qiu", "dong"};
constexpr bw::Color kInSeasonBar{255 / 255.0f, 101 / 255.0f, 112 / 255.0f, 1};
constexpr bw::Color kOutOfSeasonBar{115 / 255.0f, 213 / 255.0f, 241 / 255.0f, 1};

// Asks Exists first, so that Instance is called only when there is a manager; without one the
// fairy counts as idle.
bool FairyWorks() {
  ElfHangUpMgr* f = ElfHangUpMgr::Exists() ? ElfHangUpMgr::Instance() : nullptr;
  return f && f->isStart;
}

// The tutorial step, read afresh at each call. Below 1010 the close control, the sand and the
// diamond skip do nothing here.
int Step() { return PlayerDataUtil::Guid(); }

// Shows a sprite at its own size; an image whose sprite is missing hides.
void ShowSprite(bw::Image* img, const char* atlas, const std::string& name) {
  if (!img) return;
  auto sprite = Utils::LoadAtlasSprite(atlas, name);
  // Set on every call, so an image hidden for a missing sprite comes back when a later init finds
  // one.
  img->gameObject()->SetActive(sprite != nullptr);
  if (!sprite) return;
  img->SetSprite(std::move(sprite));
  img->SetNativeSize();
}

// The picture of a growth state: the state's icon, or the growth picture
// itself when the table names no icon for that state.
std::string StatePicture(const PicIconVo& pics, FlowerType type) {
  const std::string* icon[] = {&pics.Pic1, &pics.Pic2, &pics.Pic3, &pics.Pic4, &pics.Pic5};
  const std::string* grown[] = {&pics.SlotPic1, &pics.SlotPic2, &pics.SlotPic3, &pics.SlotPic4, &pics.SlotPic5};
  const int n = static_cast<int>(type);
  // The states count from 1 and the arrays from 0. State 3 reads Pic3, or SlotPic3 when Pic3 is
  // empty; a state outside 1 to 5 gives an empty name.
  if (n < 1 || n > 5) return {};
  return icon[n - 1]->empty() ? *grown[n - 1] : *icon[n - 1];
}

}  // namespace

// The integer division counts full half minutes: 95 seconds hold 3 and cost 6, 60 cost 4, and 59
// cost 2. Below 30 seconds the product is 0 and the minimum of 2 applies.
int AlertSproutTingView::getPriceNum(int seconds) {
  const int price = 2 * (seconds / 30);
  return price <= 2 ? 2 : price;
}

// Finds the parts and starts listening, but fills nothing in: the content comes when the plot
// calls init.
void AlertSproutTingView::WindowStart() {
  FindParts();
  MessageCenter& bus = Bus();
  bus.RigisterListener(MessageName::FLOWER_TIME_UPDATE, {this, &AlertSproutTingView::TimerUpdate});
  bus.RigisterListener(MessageName::UPDATE_FLOWER_TYPE, {this, &AlertSproutTingView::OnFlowerIconType});
  bus.RigisterListener(MessageName::SAND_OVER_UPDATE_TIME, {this, &AlertSproutTingView::OnSandOver});
  listening_ = true;
}

void AlertSproutTingView::OnDestroy() {
  if (listening_) {
    MessageCenter& bus = Bus();
    bus.RemoveListener(MessageName::FLOWER_TIME_UPDATE, {this, &AlertSproutTingView::TimerUpdate});
    bus.RemoveListener(MessageName::UPDATE_FLOWER_TYPE, {this, &AlertSproutTingView::OnFlowerIconType});
    bus.RemoveListener(MessageName::SAND_OVER_UPDATE_TIME, {this, &AlertSproutTingView::OnSandOver});
    listening_ = false;
  }
  BaseAlert::OnDestroy();
}

void AlertSproutTingView::FindParts() {
  // WindowStart and init both call this, so neither depends on the other having run first. A title
  // already found means the lookups are done.
  if (title) return;
  bw::GameObject* ui = gameObject();
  title = Child<bw::Text>(ui, "Image/title");
  jdTxt1 = Child<bw::Text>(ui, "Image/jdTxt1");
  jiantu = ui->Find("Image/jiantu");
  jdTxt2 = Child<bw::Text>(ui, "Image/jdTxt2");
  spTxt2 = Child<bw::Text>(ui, "Image/spTxt2");
  flowerIcon = Child<bw::Image>(ui, "Image/flowerIcon");
  keshu_img = Child<bw::Image>(ui, "Image/keshu_img");
  season_words_Node = ui->Find("Image/season_words_Node");
  timeNode = ui->Find("Image/timeNode");
  fairyText = ui->Find("Image/timeNode/fairyText");
  slider = Child<bw::Slider>(ui, "Image/timeNode/slider");
  scrollImg = Child<bw::Image>(ui, "Image/timeNode/slider/Fill Area/scrollImg");
  timeTxt = Child<bw::Text>(ui, "Image/timeNode/timeTxt");
  priceTxt = Child<bw::Text>(ui, "Image/timeNode/PicerBtn/priceTxt");
  harvestNode = ui->Find("Image/harvestNode");
  wateringNode = ui->Find("Image/wateringNode");
  CoinsBtn = ui->Find("Image/harvestNode/CoinsBtn");
}

void AlertSproutTingView::ClickCloseBtn(bw::PointerEventData* data) {
  if (Step() < 1010) return;
  BaseAlert::ClickCloseBtn(data);
}

void AlertSproutTingView::Close() { Ui().CloseAlert(kName); }

void AlertSproutTingView::init(FlowerScript* fs) {
  FindParts();
  fs_Sp = fs;
  // With no plot the old reference is dropped and the rest of the pop-up stays as it was.
  if (!fs) return;
  id = fs->id;
  seedId = fs->seedId;
  ShowSprite(keshu_img, kFamilyAtlas, FlowerPotMgr::FamilyAndGenus(std::atoi(seedId.c_str())));

  Ref<FlowerVo> rec = PlayerDataUtil::SelectUserFlower(id);
  auto seed = Utils::SeedData(seedId);
  if (!rec || !seed) return;

  const int type = static_cast<int>(fs->flowerType);
  if (jdTxt1) jdTxt1->SetText(std::to_string(type));
  // In these two stages the plot waits for the player, so the arrow and the number of the next
  // state are hidden.
  const bool waitingForTap = fs->stageType == StageTyope::WATERING || fs->stageType == StageTyope::REAPCOINS;
  SetActive(jiantu, !waitingForTap);
  if (jdTxt2) {
    jdTxt2->gameObject()->SetActive(!waitingForTap);
    jdTxt2->SetText(std::to_string(type + 1));
  }
  auto pics = Utils::picData(seed->Pic_id);
  ShowSprite(flowerIcon, kGrowAtlas, pics ? StatePicture(*pics, fs->flowerType) : std::string());

  const int season = SeasonTimeData::Instance() ? static_cast<int>(SeasonTimeData::Instance()->GetSeason()) : 0;
  const bool inSeason = FlowerScript::IsSeasonAt(*seed, season);
  SetActive(season_words_Node, inSeason);
  // The bounds keep the index inside the four badge names.
  if (inSeason && season >= 0 && season < 4) {
    auto* badge = Child<bw::Image>(season_words_Node, "seasoncon");
    ShowSprite(badge, kSeasonAtlas, kSeasonBadge[season]);
    // ShowSprite has just set the native size, and this shows it at half. The scale is absolute,
    // so repeated calls of init do not shrink the badge further.
    if (auto* rt = badge ? bw::RectTransform::Of(badge->gameObject()) : nullptr) rt->SetLocalScale({0.5f, 0.5f, 1});
  }
  if (scrollImg) scrollImg->SetColor(inSeason ? kInSeasonBar : kOutOfSeasonBar);

  if (title) title->SetText(seed->name);
  // The length of the period depends on the season, so inSeason has to be known first. The bar and
  // the test for an ended period below both measure against it.
  addTime = static_cast<float>(FlowerScript::Period(*seed, inSeason));
  if (spTxt2) spTxt2->SetText(std::to_string(seed->rewardCoins));

  switch (fs->stageType) {
    case StageTyope::REAPCOINS:
      // The fairy collects by itself.
      if (FairyWorks()) return Close();
      SetActive(harvestNode, true);
      SetActive(wateringNode, false);
      SetActive(timeNode, false);
      return;
    case StageTyope::WATERING:
      // With the fairy at work there is nothing to tap for water either, so the detail closes
      // instead of offering the button.
      if (FairyWorks()) return Close();
      SetActive(wateringNode, true);
      SetActive(timeNode, false);
      SetActive(harvestNode, false);
      return;
    default: break;
  }
  SetActive(wateringNode, false);
  // Both times are in milliseconds: a start at 1000000 and a clock at 1095000 make 95 seconds.
  const int64_t elapsed = (Utils::clockGetRealTimeHaoMiao() - rec->time) / 1000;
  if (Step() >= 1009 && addTime < static_cast<float>(elapsed)) {
    // Over by the wall clock while the plot's own countdown has not ended
    // yet: the plot collects the whole period (its countdown ends first).
    SetActive(timeNode, false);
    SetActive(harvestNode, true);
    return;
  }
  updateTime = fs->time;
  // The share already grown: with 300 seconds in all and 75 left it is 225 / 300, or 0.75. A
  // period of length 0 counts as full, which avoids the division by zero.
  value = addTime > 0 ? (addTime - static_cast<float>(updateTime)) / addTime : 1;
  ShowBar();
  ShowCountdown(updateTime);
  SetActive(timeNode, true);
  SetActive(fairyText, FairyWorks());
  SetActive(harvestNode, false);
}

void AlertSproutTingView::ShowBar() {
  // Clamped because TimerUpdate adds to value step by step and may carry it past 1.
  if (slider) slider->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
}

// Price and time are drawn from the same seconds, so the label agrees with what PicerClick charges
// from updateTime.
void AlertSproutTingView::ShowCountdown(int seconds) {
  if (priceTxt) priceTxt->SetText(std::to_string(getPriceNum(seconds)));
  if (timeTxt) timeTxt->SetText(Utils::ConversionTimeMinute(seconds));
}

void AlertSproutTingView::ShowHarvest() {
  SetActive(harvestNode, true);
  SetActive(wateringNode, false);
  SetActive(timeNode, false);
}

void AlertSproutTingView::TimerUpdate(const Message& m) {
  FlowerScript* const* plot = m.BodyAs<FlowerScript*>();
  // Ticks of all plots arrive here; those of other plots are dropped by id.
  if (!plot || !*plot || (*plot)->id != id) return;
  // Shows one second less than the plot holds: at 61 the pop-up shows 60 seconds and a price of 4.
  // At 1 it shows zero, and half a second later the collect button replaces the countdown.
  const int n = (*plot)->time - 1;
  updateTime = n;
  if (n >= 0) {
    ShowCountdown(n);
    // One tick is worth one second of the period: with 300 seconds the bar gains 1 / 300 each
    // time, without being worked out anew from the time left.
    if (addTime > 0) value += 1 / addTime;
    ShowBar();
  }
  // n is captured by value, so the delayed check judges this tick and not whatever updateTime
  // holds by then.
  Invoke(0.5, [this, n] {
    if (n <= 0) ShowHarvest();
  });
}

void AlertSproutTingView::OnFlowerIconType(const Message& m) {
  FlowerScript* const* plot = m.BodyAs<FlowerScript*>();
  if (plot && *plot && (*plot)->id == id) init(*plot);
}

// Sent by the refill dialog once the time is added. The player's first click found an empty
// budget; this repeats it with the new one.
void AlertSproutTingView::OnSandOver(const Message&) { videoClick(); }

void AlertSproutTingView::wateringClick() {
  PlayClickEffect();
  // The pop-up does not water by itself: it names the plot in the message and then closes.
  Bus().SendMessage(MessageName::FLOWER_WATERING, id);
  Close();
}

void AlertSproutTingView::rewardClick() {
  // At step 1009 the collect click is also the tutorial's own step, so the guide is told before
  // the reward is asked for.
  if (Step() == 1009) GardenGuideHooks::Click();
  PlayClickEffect();
  Bus().SendMessage(MessageName::GET_REWARD_COINS, id);
  Close();
}

void AlertSproutTingView::videoClick() {
  if (Step() < 1010) return;
  PlayClickEffect();
  SandOfTimeMgr* sand = SandOfTimeMgr::Instance();
  if (!sand) return;
  const int budget = sand->freeTime + sand->videoTime;
  // Nothing can be spent, so the refill dialog opens and this click ends. If the video pays,
  // OnSandOver starts the method again.
  if (budget <= 0) {
    Ui().ShowAlert(AlertSandOfTimeYes::kName,
                   std::string(AlertSandOfTimeYes::kInsufficient) + "," + std::to_string(updateTime),
                   AlertCallBack(this, &AlertSproutTingView::TimeCallback));
    return;
  }
  // Worked out before UpdateTIME, which changes updateTime. With 500 seconds left and a budget of
  // 300 it is 300 and nothing remains; with 200 left it is 200 and 100 remain. The tip below uses
  // these local values, not the pop-up's fields.
  const int spent = std::max(0, std::min(updateTime, budget));
  UpdateTIME();
  Ui().ShowTips("TipsTipView", "本次消耗时间：" + Utils::ConversionTimeMinute(spent) + "\n" +
                                   AlertSandOfTimeYes::RemainingLine(budget - spent));
  GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::SANDOFTIME);
  TAMgr::Instance().Track("timemachine_speed", {{"timemachine_speed", int64_t{1}}});
}

void AlertSproutTingView::TimeCallback(const std::optional<std::string>& result) {
  // The refill result "InsufficientTime" ends here, because OnSandOver already does the spending
  // in that case. A period with no time left is not sped up either.
  if (!result || *result != "1" || updateTime <= 0) return;
  UpdateTIME();
  Ui().ShowTips("TipsTipView", "加速完成！");
  GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::SANDOFTIME);
  TAMgr::Instance().Track("timemachine_speed", {{"timemachine_speed", int64_t{1}}});
}

void AlertSproutTingView::UpdateTIME() {
  SandOfTimeMgr* sand = SandOfTimeMgr::Instance();
  if (!sand) return;
  // Gives back the seconds the budget did not cover; 0 or less means the period is paid in full.
  const int left = sand->consumeTime(updateTime);
  if (left <= 0) {
    skipTimer();
    // Follows skipTimer, so the period has been ended before the message goes out. It uses no
    // field, as the pop-up may be gone by now.
    Bus().SendMessage(MessageName::OPEN_TIMER);
    return;
  }
  // With a period of 600 seconds and 200 still left, the bar stands at 400 / 600. The message
  // below then carries the id, 200 seconds left and 400 elapsed, so that the plot goes on from the
  // same point.
  value = addTime > 0 ? std::floor(addTime - static_cast<float>(left)) / addTime : 1;
  ShowBar();
  updateTime = left;
  ShowCountdown(left);
  Bus().SendMessage(MessageName::UPDATE_SEEF_OPEN_TIMER,
                    SeedOpenTimeBody{id, left, static_cast<int>(addTime) - left});
}

void AlertSproutTingView::skipTimer() {
  // Kept before the message: the plot's period ends inside the send and it
  // may hand this pop-up a new look (or close it) meanwhile.
  bw::Weak<AlertSproutTingView> self(this);
  Bus().SendMessage(MessageName::UPDATE_FLOWER_INFO, id);
  // If the pop-up was destroyed during the send, its fields must not be touched any more.
  if (!self) return;
  value = 0;
  // Zero marks the period as over for the sand and refill handlers, which work from this field.
  updateTime = 0;
  ShowHarvest();
}

void AlertSproutTingView::PicerClick() {
  if (Step() < 1010) return;
  PlayClickEffect();
  // Taken from the seconds last shown, so the player pays the price on the button.
  const int price = getPriceNum(updateTime);
  const int before = PlayerDataUtil::Diamont();
  // A false result means the diamonds were not taken: the shop offer opens and the period runs on.
  // Only a successful payment reaches skipTimer.
  if (!PlayerDataUtil::UpdateDiamont(price, false)) {
    Ui().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
    return;
  }
  TAMgr::Instance().Track("gem_consume", {{"gem_consume_amount", int64_t{price}},
                                          {"gem_change_before", int64_t{before}},
                                          {"gem_change_after", int64_t{before} - price},
                                          {"reason", std::string("钻石跳过种植时间")}});
  skipTimer();
}
