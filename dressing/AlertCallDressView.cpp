/*
 * Presents the result of a summon, from a garden plot through init or from a blind box through
 * BlindBoxInit, and books it for the player in the same call. The result is a new piece, a
 * duplicate paid back in coins or diamonds, or, for some seeds, an item. uiAnimation fades in the
 * picture and title, and AnimationEnd then reveals the panel chosen by isHave. After a garden
 * result a rewarded video can roll the same plot again from the copy in fs. Guide steps up to 1012
 * change which buttons show and how the window is left.
 */
#include "dressing/AlertCallDressView.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "app/core/Utils.h"
#include "app/services/AdFunction.h"
#include "app/services/AdMessageBodies.h"
#include "app/services/MusicMgr.h"
#include "app/scene/SceneMgr.h"
#include "app/services/SDKMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedVo.h"
#include "data/tables/SuitVo.h"
#include "dressing/AlertGetEquipLossView.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingUi.h"
#include "dressing/SummonSalt.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

namespace {
using Core::Managers::UIMgr;
constexpr float kFade = 0.2f;
const char* kTimer = "IsRepeatCall";

TimerManager& Timers() { return PureSingleton<TimerManager>::instance(); }

void PlayEffect(MusicType::SoundEffect e) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(e, 1);
}

bool GuideOpen() { return UIMgr::g_Ins().IsExitsAlert("AlertLoginGuid"); }

// A node faded in from clear: its own canvas group, or its graphic.
bw::Tween FadeIn(bw::GameObject* go, float duration) {
  // A canvas group is preferred, since it fades the node together with its children. A node with
  // neither a group nor an image is just switched on and gives an empty tween.
  if (!go) return {};
  go->SetActive(true);
  if (auto* g = go->GetComponent<bw::CanvasGroup>()) {
    g->SetAlpha(0);
    return bw::UiTweens::Fade(g, 1, duration);
  }
  if (auto* img = go->GetComponent<bw::Image>()) {
    bw::Color c = img->color();
    c.a = 0;
    img->SetColor(c);
    return bw::UiTweens::Fade(img, 1, duration);
  }
  return {};
}

// The refund's sprite: coins for sell type 1, diamonds otherwise.
std::string RefundSprite(const ClothesVo& clothes) {
  auto item = JsonDic::dicItem.Get(clothes.selltype == 1 ? 1 : 2);
  return item ? item->res : std::string();
}

// The currency has to be chosen by the same test as in RefundSprite, or the picture would differ
// from what is paid: sell type 1 is coins, any other value diamonds.
void PayRefund(const ClothesVo& clothes) {
  if (clothes.selltype == 1) {
    PlayerDataUtil::UpdateCoins(clothes.sellnum, true);
  } else {
    PlayerDataUtil::UpdateDiamont(clothes.sellnum, true);
  }
}

std::string NewPieceText(const std::string& name) {
  return "<color=#fdff6f>" + name + "</color>召唤成功\n稍后去<color=#fdff6f>换衣间</color>换上吧！";
}

std::string RepeatText(const std::string& name) { return "重复召唤到<color=#fdff6f>" + name + "</color>"; }
}  // namespace

void AlertCallDressView::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  callNewEquip = fields.GetObject("callNewEquip");
  desTxt = fields.GetComponentRef<bw::Text>("desTxt");
  repeatCall = fields.GetObject("repeatCall");
  repeatCallText = fields.GetComponentRef<bw::Text>("repeatCallText");
  repeatCallText2 = fields.GetComponentRef<bw::Text>("repeatCallText2");
  icon = fields.GetComponentRef<bw::Image>("icon");
  surprisNode = fields.GetObject("surprisNode");
  guaranteed.GuaranteedObj = fields.GetObject("GuaranteedObj");
  guaranteed.GuaranteedText = fields.GetComponentRef<bw::Text>("GuaranteedText");
  guaranteed.GuaranteedSlider = fields.GetComponentRef<bw::Slider>("GuaranteedSlider");
}

void AlertCallDressView::WindowStart() {
  bw::GameObject* root = gameObject();
  // init and BlindBoxInit use the nodes found here by path, so the window has to be started before
  // either is called.
  bw::GameObject* image = root->Find("Image");
  Image = image ? image->GetComponent<bw::CanvasGroup>() : nullptr;
  FireworkPurpleCluster = root->Find("Image/FireworkPurpleCluster");
  bw::GameObject* dress = root->Find("Image/dressIcon");
  dressIcon = dress ? dress->GetComponent<bw::Image>() : nullptr;
  titleBg = root->Find("titleBg");
  bw::GameObject* title = root->Find("titleBg/Text");
  titleText = title ? title->GetComponent<bw::Text>() : nullptr;
  nowBtn = root->Find("Image/callNewEquip/nowBtn");
  shaohouBtn = root->Find("Image/callNewEquip/shaohouBtn");
  videoBtn = root->Find("Image/repeatCall/videoBtn");
  otherTimeGo = root->Find("Image/repeatCall/otherTimeGo");
  closeNode = root->Find("Image/repeatCall/close");
  mask = root->Find("mask");
  DressingUi::OnClick(nowBtn, [this] { ToMainScene(); }, this);
  DressingUi::OnClick(shaohouBtn, [this] { CloseClick(); }, this);
  DressingUi::OnClick(videoBtn, [this] { OnvideoClick(); }, this);
  DressingUi::OnClick(otherTimeGo, [this] { OnOtherTimeClick(); }, this);
  for (bw::GameObject* go : {nowBtn, shaohouBtn, otherTimeGo, closeNode, mask}) DressingUi::SetActive(go, false);
  MessageCenter::Instance().RigisterListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertCallDressView::VideoCallBack});
}

void AlertCallDressView::OnDestroy() {
  MessageCenter::Instance().RemoveListener(MessageName::VIDEO_OVER_UNPDATE, {this, &AlertCallDressView::VideoCallBack});
  // The timer's handler and the tween callbacks refer to this window, so both are stopped before
  // it goes.
  Timers().clearTimer(kTimer);
  KillTweens();
  BaseAlert::OnDestroy();
}

void AlertCallDressView::ClickCloseBtn(bw::PointerEventData* data) {
  if (PlayerDataUtil::Guid() == 1012) return;
  BaseAlert::ClickCloseBtn(data);
}

void AlertCallDressView::SetTitle(const std::string& name) {
  if (titleText) titleText->SetText(name);
}

// Results ---------------------------------------------------------------------

void AlertCallDressView::init(const SummonPlot& plot, bool) {
  PlayEffect(MusicType::SoundEffect::eff_call_success);
  fs = plot;
  hasPlot = true;
  isOnce = PlayerDataUtil::Guid() > 1012;
  if (PlayerDataUtil::Guid() == 1011) {
    auto piece = Utils::EquipData(kTutorialPiece);
    if (!piece) {
      bw::Log::Error("AlertCallDressView: the tutorial's piece ", kTutorialPiece, " is not in the clothes table");
      return;
    }
    // The animation starts before the result is booked, yet its last step reads isHave and the
    // owned pieces. With Image present the fades take time, so RecordClothes has run by then; keep
    // both in the same call.
    uiAnimation(piece);
    RecordClothes(piece);
    SetTitle(piece->name);
    if (GuideOpen())
      if (const auto& click = DressingHooks::Current().guideClick) click();
  } else {
    DressingUi::SetActive(surprisNode, false);
    auto seed = Utils::SeedData(fs.seedId);
    if (!seed) {
      bw::Log::Error("AlertCallDressView: no seed \"", fs.seedId, "\" for plot ", fs.id);
      return;
    }
    // Rank 5 seeds give an item, the other ranks a piece of clothing picked from clothesID. If
    // nothing is drawn the method returns, and the material drops at its end are skipped too.
    if (seed->rank == 5) {
      auto item = Utils::GetProduceConstellation(*seed);
      if (!item) return;
      uiAnimation(nullptr);
      RecordItem(item);
      SetTitle(item->name);
    } else {
      auto piece = Utils::GetProduceEquipVo(seed->clothesID);
      if (!piece) return;
      uiAnimation(piece);
      RecordClothes(piece);
      SetTitle(piece->name);
    }
  }
  const auto& pot = DressingHooks::Current().flowerPot;
  // A landKey that does not start with a number becomes 0 in atoi. Without the flowerPot hook the
  // drops are worked out with a null pot.
  auto potVo = pot ? pot(std::atoi(fs.landKey.c_str())) : nullptr;
  SummonRewards::MaterialDrops(potVo.get(), fs.seedId);
}

void AlertCallDressView::RecordItem(const std::shared_ptr<ItemVo>& item) {
  isHave = false;
  DressingUi::SetIcon(dressIcon, DressingUi::kItemAtlas, item->res, false);
  DressingUi::SetActive(callNewEquip, true);
  DressingUi::SetActive(repeatCall, false);
  if (desTxt)
    desTxt->SetText("<color=#fdff6f>" + item->name + "</color>召唤成功\n快去<color=#fdff6f>制作间</color>加工吧！");
  PlayerDataUtil::UpdateItem(item->id, 1, true);
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, fs.id);
}

void AlertCallDressView::RecordClothes(const std::shared_ptr<ClothesVo>& clothes) {
  DressingUi::SetActive(mask, true);
  DressingUi::SetIcon(dressIcon, DressingUi::kClothingAtlas, clothes->iconName, false);
  const std::string id = std::to_string(clothes->id);
  // Asked before UpdateEquip adds the id below; the other way round a new piece would pass for a
  // duplicate.
  if (Utils::isUserHave(id)) {
    isHave = true;
    Duplicate(*clothes);
    DressingUi::SetActive(surprisNode, true);
  } else {
    DressingUi::SetActive(shaohouBtn, isOnce);
    DressingUi::SetActive(nowBtn, !isOnce);
    isHave = false;
    DressingUi::SetActive(surprisNode, false);
    DressingUi::SetActive(callNewEquip, true);
    DressingUi::SetActive(repeatCall, false);
    if (callNewEquip) {
      DressingUi::SetActive(callNewEquip->Find("txtNode/Text_2"), false);
      DressingUi::SetActive(callNewEquip->Find("txtNode/icon"), false);
    }
    if (desTxt) desTxt->SetText(NewPieceText(clothes->name));
    PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Utils::Get_Type(clothes->partID)), clothes->iconName, id);
  }
  MessageCenter::Instance().SendMessage(MessageName::RESET_FLOWER, fs.id);
}

// Swaps the new-piece panel for the repeat panel, pays the refund at once and hands the suit to
// GuaranteeStep. With selltype 1 and sellnum 50 the text names 50 and 50 coins are added.
void AlertCallDressView::Duplicate(const ClothesVo& clothes) {
  DressingUi::SetActive(callNewEquip, false);
  DressingUi::SetActive(repeatCall, true);
  if (repeatCallText) repeatCallText->SetText(RepeatText(clothes.name));
  DressingUi::SetIcon(icon, DressingUi::kItemAtlas, RefundSprite(clothes), false);
  if (repeatCallText2) repeatCallText2->SetText("已为您转为" + std::to_string(clothes.sellnum));
  DressingUi::SetActive(shaohouBtn, true);
  PayRefund(clothes);
  // otherTimeGo appears only when this timer runs out; until then the repeat panel does not offer
  // it.
  Timers().doOnce(kTimer, 1000, Handler(this, &AlertCallDressView::ShowOtherTime));
  auto suit = JsonDic::dicSuit.Get(clothes.suitID);
  if (!suit) {
    bw::Log::Error("AlertCallDressView: clothes ", clothes.id, " names no suit ", clothes.suitID);
    guaranteed.Hide();
    return;
  }
  SummonRewards::GuaranteeStep(*suit, guaranteed, this);
}

void AlertCallDressView::ShowOtherTime() { DressingUi::SetActive(otherTimeGo, true); }

// Unlike init this sets neither fs nor hasPlot, so a video cannot repeat it, and it sends no
// RESET_FLOWER, as no plot is involved. isHave is false even for a duplicate, because the refund
// is shown inside callNewEquip and AnimationEnd has to reveal that panel.
void AlertCallDressView::BlindBoxInit(const std::shared_ptr<ClothesVo>& cVo, const std::string& free) {
  if (!cVo) {
    bw::Log::Error("AlertCallDressView: a blind box gave no piece");
    return;
  }
  if (!free.empty())
    if (auto* ads = AdFunction::Instance()) ads->showAutoAd();
  SetTitle(cVo->name);
  DressingUi::SetActive(mask, true);
  DressingUi::SetIcon(dressIcon, DressingUi::kClothingAtlas, cVo->iconName, false);
  DressingUi::SetActive(shaohouBtn, true);
  isHave = false;
  DressingUi::SetActive(surprisNode, false);
  DressingUi::SetActive(callNewEquip, true);
  DressingUi::SetActive(repeatCall, false);
  bw::GameObject* text2 = callNewEquip ? callNewEquip->Find("txtNode/Text_2") : nullptr;
  bw::GameObject* coin = callNewEquip ? callNewEquip->Find("txtNode/icon") : nullptr;
  const std::string id = std::to_string(cVo->id);
  if (Utils::isUserHave(id)) {
    DressingUi::SetActive(text2, true);
    DressingUi::SetText(text2, "已为您转为" + std::to_string(cVo->sellnum));
    DressingUi::SetActive(coin, true);
    DressingUi::SetIcon(coin, DressingUi::kItemAtlas, RefundSprite(*cVo), false);
    if (desTxt) desTxt->SetText(RepeatText(cVo->name));
    PayRefund(*cVo);
    // A null piece keeps AnimationEnd from opening the suit alert, since the collection has not
    // grown.
    uiAnimation(nullptr);
  } else {
    if (desTxt) desTxt->SetText(NewPieceText(cVo->name));
    DressingUi::SetActive(text2, false);
    DressingUi::SetActive(coin, false);
    PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Utils::Get_Type(cVo->partID)), cVo->iconName, id);
    uiAnimation(cVo);
  }
}

// The animation ---------------------------------------------------------------

void AlertCallDressView::KillTweens() {
  // tween_ is reassigned at each stage of the chain, so it is the stage now running. tween2_ is
  // used only when a duplicate fades in two nodes at once.
  tween_.Kill();
  tween2_.Kill();
}

// Image fades in first, then the dress icon with the fireworks switched on, then the title, and
// then AnimationEnd runs. With kFade at 0.2 the three fades take 0.6 in all. Without Image the end
// is reached at once.
void AlertCallDressView::uiAnimation(std::shared_ptr<ClothesVo> clothes) {
  KillTweens();
  DressingUi::SetActive(FireworkPurpleCluster, false);
  DressingUi::SetActive(titleBg, false);
  if (dressIcon) dressIcon->gameObject()->SetActive(false);
  // The booking code switches panels on while the picture is still fading, so their alpha is set
  // to 0 here to keep them unseen until AnimationEnd.
  for (bw::GameObject* node : {callNewEquip, repeatCall, surprisNode})
    if (auto* g = node ? node->GetComponent<bw::CanvasGroup>() : nullptr) g->SetAlpha(0);
  if (!Image) {
    AnimationEnd(clothes);
    return;
  }
  Image->SetAlpha(0);
  tween_ = bw::UiTweens::Fade(Image, 1, kFade).OnComplete([this, clothes] {
    DressingUi::SetActive(FireworkPurpleCluster, true);
    tween_ = FadeIn(dressIcon ? dressIcon->gameObject() : nullptr, kFade).OnComplete([this, clothes] {
      tween_ = FadeIn(titleBg, kFade).OnComplete([this, clothes] { AnimationEnd(clothes); });
    });
  });
}

void AlertCallDressView::AnimationEnd(const std::shared_ptr<ClothesVo>& clothes) {
  if (isHave) {
    DressingUi::SetActive(mask, false);
    tween_ = FadeIn(surprisNode, kFade);
    tween2_ = FadeIn(repeatCall, kFade);
    return;
  }
  auto suit = clothes ? JsonDic::dicSuit.Get(clothes->suitID) : nullptr;
  // clothes is null for items and blind box duplicates, so neither opens the suit alert, and nor
  // does a result up to guide step 1012.
  if (clothes && PlayerDataUtil::Guid() > 1012 && suit) {
    const int n = SummonRewards::OwnedCount(*suit);
    // The new piece is already booked and counted. For a suit of 4 the alert opens at the first
    // and the fourth piece, not at the second or third.
    if (n == 1 || n == SummonRewards::SuitSize(*suit)) {
      static const int key = 0;
      UIMgr::g_Ins().ShowAlert("AlertCollectDressView", std::to_string(suit->ID),
                               AlertCallBack::Function(this, &key, [this](const std::optional<std::string>&) {
                                 DressingUi::SetActive(mask, false);
                                 SummonRewards::CheckChallengeLevel();
                               }));
    }
  }
  DressingUi::SetActive(mask, false);
  tween_ = FadeIn(callNewEquip, kFade);
}

// Buttons ---------------------------------------------------------------------

void AlertCallDressView::CloseClick() {
  // During the guide this button does nothing, which leaves ToMainScene as the way on.
  if (PlayerDataUtil::Guid() <= 1012) return;
  PlayClickEffect();
  UIMgr::g_Ins().CloseAlert(m_WinName);
}

void AlertCallDressView::OnOtherTimeClick() { CloseClick(); }

void AlertCallDressView::OnvideoClick() {
  PlayClickEffect();
  if (SDKMgr* sdk = SDKMgr::Ins()) sdk->ShowAd(AdKeys::CALLDRESS_VIDEO, VIDEO_TYPE::UN_RESET, "");
}

void AlertCallDressView::VideoCallBack(const Message& message) {
  const auto* body = message.BodyAs<VideoRewardBody>();
  // Other videos can report through the same message, so the key is compared before anything is
  // rolled.
  if (!body || body->key != AdKeys::CALLDRESS_VIDEO) return;
  // Only init sets hasPlot, so a window filled by a blind box alone stops here.
  if (!hasPlot) {
    bw::Log::Warn("AlertCallDressView: a summon video without a garden result to summon again");
    return;
  }
  auto seed = Utils::SeedData(fs.seedId);
  if (!seed) {
    bw::Log::Error("AlertCallDressView: no seed \"", fs.seedId, "\" to summon again");
    return;
  }
  // Copied because the losing branch closes this window, which owns fs, before the loss window is
  // given the plot.
  const SummonPlot plot = fs;
  const int r = Utils::RandomNum(0, 101, SummonSalt::kResummonRoll);
  auto& ui = UIMgr::g_Ins();
  // coin_rate works as the chance of success: with 60, a roll of 60 still wins and 61 loses. A win
  // runs init again on the same plot, with a new draw and new bookings.
  if (r > seed->coin_rate) {
    ui.CloseAlert(m_WinName);
    ui.ShowAlert("AlertGetEquipLossView");
    if (bw::GameObject* go = ui.GetAlertComponentByName("AlertGetEquipLossView"))
      if (auto* loss = go->GetComponent<AlertGetEquipLossView>()) loss->init(plot);
  } else if (ui.IsExitsAlert(m_WinName)) {
    init(plot, false);
  }
}

void AlertCallDressView::ToMainScene() {
  // Leaving at step 1012 makes it 1013, which ShowMainScene still treats as part of the guide.
  if (PlayerDataUtil::Guid() <= 1012) {
    PlayerDataUtil::Guid(PlayerDataUtil::Guid() + 1);
    if (GuideOpen())
      if (const auto& hide = DressingHooks::Current().guideHideHand) hide();
  }
  auto& ui = UIMgr::g_Ins();
  ui.CloseAlert(m_WinName);
  PlayClickEffect();
  auto& scenes = Core::Managers::SceneMgr::g_Ins();
  if (scenes.SceneName() == "GrowFlowersScene") {
    // ShowMainScene is static and the callback captures nothing, so it does not depend on this
    // window, which is closed above.
    scenes.ChangeScene("MainScene", false, [] { ShowMainScene(); }, false);
  } else {
    ShowMainScene();
  }
  if (ui.IsExitsAlert("WinBlindBoxView")) ui.CloseAlert("WinBlindBoxView");
}

void AlertCallDressView::ShowMainScene() {
  const int step = PlayerDataUtil::Guid();
  // Past step 1013 every alert is closed as well. Up to it they are left alone, because the guide
  // is itself an alert and has to stay open.
  if (step > 1013) {
    backMainClick();
    return;
  }
  auto& ui = UIMgr::g_Ins();
  if (GuideOpen())
    if (const auto& update = DressingHooks::Current().guideUpdate) update(step);
  ui.CloseWin("WinGrowFlower");
  ui.CloseAllTips();
  ui.ShowWin("WinMainBg");
  if (ui.IsExistWin("WinTop")) ui.SetWinPeak("WinTop");
}

void AlertCallDressView::backMainClick() {
  PlayClickEffect();
  auto& ui = UIMgr::g_Ins();
  ui.CloseWin("WinGrowFlower");
  ui.CloseAllAlert();
  ui.CloseAllTips();
  ui.ShowWin("WinMainBg");
  // WinTop is raised after WinMainBg is shown, so that it ends up in front of it.
  if (ui.IsExistWin("WinTop")) ui.SetWinPeak("WinTop");
}
