/*
 * Offers the ways to turn a ripe flower into a summon, paid in coins or in diamonds. The caller
 * hands over the plot through init or initPlot, which keeps it together with its seed record; the
 * buttons do nothing until a seed was found. Rank 5 seeds get one coin button, other seeds a coin
 * button that depends on a roll and a diamond button. A summon ends by passing the plot to
 * SummonResults. The player's tutorial step decides which buttons respond, and whether the player
 * may close the pop-up.
 */
#include "garden/AlertMatureView.h"

#include "app/core/Utils.h"
#include "app/services/TAMgr.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/DalityTaskEnum.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/SeedVo.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/FlowerScript.h"
#include "garden/GardenIcons.h"
#include "garden/GardenTaskHooks.h"
#include "garden/SummonResults.h"

using Core::Managers::UIMgr;
using ScreenParts::Child;
using ScreenParts::SetActive;
using ScreenParts::Wire;

namespace {

// Salts of the coin summon's roll, apart from the other draws of a frame.
constexpr int kCoinRollSalt = 41;
// Tutorial steps are compared by size: the rolled coin summon answers from 1013 on, and the player
// can close the pop-up from 1012 on.
constexpr int kFirstCoinStep = 1013;
constexpr int kTutorialSummonStep = 1011;
constexpr int kFreeBelowStep = 1012;

void SetText(bw::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

// A spend with its analytics event, sent only once it went through.
bool Spend(bool diamonds, int price, const char* reason) {
  // Read before the update, because the event reports the balance on both sides: 500 before and a
  // price of 30 give 470 after.
  const int before = diamonds ? PlayerDataUtil::Diamont() : PlayerDataUtil::Coins();
  const bool ok = diamonds ? PlayerDataUtil::UpdateDiamont(price, false) : PlayerDataUtil::UpdateCoins(price, false);
  // Returns false without an event when the balance update is refused, so callers can react to the
  // failed payment.
  if (!ok) return false;
  const std::string p = diamonds ? "gem" : "gold";
  TAMgr::Instance().Track(p + "_consume", {{p + "_consume_amount", int64_t{price}},
                                           {p + "_change_before", int64_t{before}},
                                           {p + "_change_after", int64_t{before} - price},
                                           {"reason", std::string(reason)}});
  return true;
}

// Text that does not begin with a number gives 0.
int SeedNumber(const std::string& id) { return std::atoi(id.c_str()); }

}  // namespace

std::string AlertMatureView::CanSummonText(const SeedVo& seed) {
  std::string out = "可召唤：";
  // Below or above rank 5 the line names the flower's own parts. At rank 5 it lists the seed's
  // items joined by 或, and an item missing from the table appears as its number.
  if (seed.rank != 5) return out + seed.name + "部件";
  for (size_t i = 0; i < seed.itemID.size(); ++i) {
    auto item = JsonDic::dicItem.Get(seed.itemID[i]);
    out += (i ? "或" : "") + (item ? item->name : std::to_string(seed.itemID[i]));
  }
  return out;
}

void AlertMatureView::WindowStart() {
  bw::GameObject* ui = gameObject();
  titleTxt = Child<bw::Text>(ui, "Bg/titleTxt");
  type_txt = Child<bw::Text>(ui, "Bg/type_txt");
  des_txt = Child<bw::Text>(ui, "Bg/des_txt");
  iconImg = Child<bw::Image>(ui, "Bg/iconImg");
  coinsBg = ui->Find("Bg/coinsBg");
  dicBg = ui->Find("Bg/dicBg");
  coinsBg1 = ui->Find("Bg/coinsBg1");
  sp_txt_0 = Child<bw::Text>(ui, "Bg/coinsBg/CoinsBtn/sp_txt_0");
  rateText = Child<bw::Text>(ui, "Bg/coinsBg/rateText");
  dicBtn = ui->Find("Bg/dicBg/DicBtn");
  sp_txt_1 = Child<bw::Text>(ui, "Bg/dicBg/DicBtn/sp_txt_1");
  sp_txt_2 = Child<bw::Text>(ui, "Bg/coinsBg1/CoinsBtn1/sp_txt_0");
  Wire(ui->Find("Bg/coinsBg/CoinsBtn"), this, &AlertMatureView::CoinsBtn);
  Wire(ui->Find("Bg/coinsBg1/CoinsBtn1"), this, &AlertMatureView::CoinsBtn1);
  // Wiring happens here, before a plot is known, so each handler tests sdVo first.
  Wire(dicBtn, this, &AlertMatureView::DicBtn);
}

void AlertMatureView::init(FlowerScript* fs) {
  // Takes just the seed id and the two plot ids from the flower; a null flower leaves the pop-up
  // unfilled.
  if (fs) initPlot(SummonPlot{fs->seedId, fs->id, fs->GetID()});
}

void AlertMatureView::initPlot(const SummonPlot& plot) {
  data = plot;
  sdVo = Utils::SeedData(plot.seedId);
  if (!sdVo) {
    // sdVo is null from here on, so the buttons stay without effect and the template's texts
    // remain.
    bw::Log::Error("Harvest: plot ", plot.id, " holds seed ", plot.seedId, ", which the seed table lacks");
    return;
  }
  SetText(titleTxt, sdVo->name);
  SetText(type_txt, "成熟");
  // Exactly one layout is visible: coinsBg and dicBg together, or coinsBg1 alone for rank 5.
  const bool rank5 = sdVo->rank == 5;
  SetActive(coinsBg, !rank5);
  SetActive(dicBg, !rank5);
  SetActive(coinsBg1, rank5);
  SetText(des_txt, CanSummonText(*sdVo));
  auto pic = Utils::picData(sdVo->Pic_id);
  // A missing picture record gives an empty icon name rather than a null access.
  GardenIcons::Show(iconImg, "Texture/IconUI/FlowerGrowUI/FlowerGrowUI", pic ? pic->Pic5 : "");
  SetText(sp_txt_0, std::to_string(sdVo->sum_coins));
  SetText(sp_txt_2, std::to_string(sdVo->sum_coins));
  SetText(rateText, std::to_string(sdVo->coin_rate) + "%成功");
  // The guiding hand is placed on the diamond button only while the login guide is open.
  if (UIMgr::g_Ins().IsExitsAlert("AlertLoginGuid")) GardenTaskHooks::GuideHand(dicBtn);
  SetText(sp_txt_1, PlayerDataUtil::Guid() < kFreeBelowStep ? "免费" : std::to_string(sdVo->sum_gem));
}

// The summon buttons close the pop-up at any step (the manager's close goes
// through the guarded close control).
void AlertMatureView::Close() { BaseAlert::ClickCloseBtn(nullptr); }

void AlertMatureView::diaCallback(const std::optional<std::string>& answer) {
  // No answer means nothing is done.
  if (answer) Utils::diaCallback(*answer);
}

void AlertMatureView::AskForCoins() {
  // The pop-up has closed by now: the answer goes to a function of its
  // own, not to this screen.
  UIMgr::g_Ins().ShowAlert("AlertYesOrNo", "金币不足,前往商店？", AlertCallBack(&AlertMatureView::diaCallback));
}

void AlertMatureView::CoinsBtn() {
  if (!sdVo || PlayerDataUtil::Guid() < kFirstCoinStep) return;
  PlayClickEffect();
  Close();
  // Counted before the roll and the payment, so an attempt that ends in a loss or in the shop
  // question counts as well.
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::CALL, true);
  const int roll = Utils::RandomNum(0, 101, kCoinRollSalt);
  // The roll comes before the payment: a lost roll opens the loss result and takes no coins. The
  // price is charged only after a won roll.
  if (!CoinSummonSucceeds(roll, sdVo->coin_rate)) {
    SummonResults::OpenLoss(data);
    GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::HARVEST_SEEDS, SeedNumber(data.seedId));
    return;
  }
  // The balance is compared first, and Spend can still refuse; both cases lead to the shop
  // question, with no summon and no rookie task.
  if (PlayerDataUtil::Coins() < sdVo->sum_coins || !Spend(false, sdVo->sum_coins, "金币召唤")) {
    AskForCoins();
    return;
  }
  SummonResults::OpenCallDress(data, false);
  GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::HARVEST_SEEDS, SeedNumber(data.seedId));
}

void AlertMatureView::CoinsBtn1() {
  if (!sdVo) return;
  PlayClickEffect();
  Close();
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::CALL, true);
  // No roll here: a rank 5 summon succeeds once it is paid. It charges through UpdateCoins
  // directly, so no spending event is sent.
  if (PlayerDataUtil::Coins() < sdVo->sum_coins || !PlayerDataUtil::UpdateCoins(sdVo->sum_coins, false)) {
    AskForCoins();
    return;
  }
  SummonResults::OpenCallDress(data, false);
  GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::HARVEST_SEEDS, SeedNumber(data.seedId));
}

void AlertMatureView::DicBtn() {
  if (!sdVo) return;
  PlayClickEffect();
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::CALL, true);
  // Returns before any balance is read or charged, and the rookie tasks below are not reported for
  // this summon.
  if (PlayerDataUtil::Guid() == kTutorialSummonStep) {
    // The tutorial's first summon is the free one its price says; the
    // result screen gives the tutorial's piece and moves the tutorial on.
    Close();
    SummonResults::OpenCallDress(data, false);
    return;
  }
  // A balance equal to the price is enough. With less, the offer of a video for diamonds opens and
  // this pop-up closes.
  if (PlayerDataUtil::Diamont() < sdVo->sum_gem) {
    UIMgr::g_Ins().ShowAlert("AlertShopYesOrNo", "看视频免费获得一大箱钻石");
    Close();
    return;
  }
  TAMgr::Instance().Track("plant_callmold", {{"plant_call_mold", int64_t{2}}});
  // The result screen and both rookie tasks depend on the payment having gone through; the pop-up
  // closes either way.
  if (Spend(true, sdVo->sum_gem, "召唤装扮")) {
    SummonResults::OpenCallDress(data, false);
    GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::HARVEST_SEEDS, SeedNumber(data.seedId));
    GardenTaskHooks::RookieTask(GardenTaskHooks::Rookie::DICAMOND_CALL, 0);
  }
  Close();
}

void AlertMatureView::ClickCloseBtn(bw::PointerEventData* d) {
  // Up to and including step 1011 the player cannot dismiss the pop-up and so skip the tutorial's
  // summon.
  if (PlayerDataUtil::Guid() <= kTutorialSummonStep) return;
  BaseAlert::ClickCloseBtn(d);
}
