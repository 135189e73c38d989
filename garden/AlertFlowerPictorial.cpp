/*
 * Builds a flower's handbook page from its seed record, its picture record and the player's count
 * of grown flowers. The opening step sets all texts and pictures and makes the loaded stage
 * pictures transparent; a chain of tweens then brings them in, each fade starting the next from
 * its completion callback. That callback holds a pointer to the screen, so the running tween has
 * to be stopped when the screen goes. The get button picks its destination by seed id.
 */
#include "garden/AlertFlowerPictorial.h"

#include "app/core/ActivityMgr.h"
#include "app/core/Utils.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/SeedVo.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/FlowerPotMgr.h"
#include "garden/GardenIcons.h"

using Core::Managers::UIMgr;
using ScreenParts::Child;

namespace {
constexpr const char* kFlowerAtlas = "Texture/IconUI/FlowerGrowUI/FlowerGrowUI";
constexpr float kFadeSeconds = 0.2f;
constexpr size_t kStages = 3;
constexpr size_t kSeasons = 4;
}  // namespace

std::shared_ptr<PicIconVo> AlertFlowerPictorial::Pictures(const SeedVo& seed) {
  // Filed under the seed's id or, as the shipped table does, its Pic_id.
  if (auto pic = JsonDic::dicPic.Get(std::to_string(seed.id))) return pic;
  return Utils::picData(seed.Pic_id);
}

void AlertFlowerPictorial::WindowStart() {
  bw::GameObject* ui = gameObject();
  seedVo = Utils::SeedData(m_Par);
  nameText = Child<bw::Text>(ui, "Flower/name");
  numText = Child<bw::Text>(ui, "Flower/numText");
  getText = Child<bw::Text>(ui, "Flower/GetText");
  BtnGet = ui->Find("Flower/BtnGet");
  keshu_img = Child<bw::Image>(ui, "Flower/keshu_img");
  if (bw::GameObject* icons = ui->Find("Flower/iconList"))
    for (size_t i = 0; i < icons->ChildCount(); ++i) iconList.push_back(icons->Child(i)->GetComponent<bw::Image>());
  if (bw::GameObject* seasons = ui->Find("Flower/seasonList"))
    for (size_t i = 0; i < seasons->ChildCount() && i < kSeasons; ++i) seasonList.push_back(seasons->Child(i));
  // Wired before the seed check, so the button also works on a page whose seed was not found;
  // GetClick then takes the shop branch.
  ScreenParts::Wire(BtnGet, this, &AlertFlowerPictorial::GetClick);
  if (!seedVo) {
    bw::Log::Error("Flower handbook: no seed ", m_Par);
    return;
  }
  if (nameText) nameText->SetText(seedVo->name);
  auto grown = PlayerDataUtil::DicPBFlower();
  // A flower with no entry, or a player with no flower record at all, gives null here and is shown
  // as 0.
  const int* times = grown ? grown->Find(seedVo->id) : nullptr;
  if (numText) numText->SetText(std::to_string(times ? *times : 0));
  if (getText) getText->SetText(seedVo->handbook_des);
  if (auto pic = Pictures(*seedVo)) {
    // These point into the record's own strings and are valid only while pic is held, which is the
    // length of this block.
    const std::string* names[kStages] = {&pic->SlotPic3, &pic->SlotPic4, &pic->SlotPic5};
    // Only a picture that really loaded is made transparent. The bound on iconList covers a
    // template with fewer than three stage images.
    for (size_t i = 0; i < kStages && i < iconList.size(); ++i)
      if (iconList[i] && GardenIcons::Show(iconList[i], kFlowerAtlas, *names[i], false)) iconList[i]->SetAlpha(0);
  }
  // All markers go dark first, so that only the seed's own seasons end up lit. Season numbers
  // start at 1: 1 and 3 light entries 0 and 2, while 0 or 5 is ignored.
  for (bw::GameObject* s : seasonList) s->SetActive(false);
  for (int n : Utils::StringToIntArray(seedVo->seed_time))
    if (n >= 1 && static_cast<size_t>(n) <= seasonList.size()) seasonList[static_cast<size_t>(n - 1)]->SetActive(true);
  // Must follow the picture loop, since FadeIn skips a stage that has no sprite yet.
  FadeIn(0);
  GardenIcons::Show(keshu_img, "Texture/PoupUI/FlowerPotUI/flowerPotUI", FlowerPotMgr::FamilyAndGenus(seedVo->id));
}

// Fades stage i to full alpha and calls itself for i + 1 when done: 0, 1, 2, then 3 ends the
// chain. An entry without an Image ends it too.
void AlertFlowerPictorial::FadeIn(size_t i) {
  if (i >= kStages || i >= iconList.size() || !iconList[i]) return;
  // A stage whose picture is missing stays clear; the next one follows.
  if (!iconList[i]->sprite()) return FadeIn(i + 1);
  // tweenAlpha holds just the fade now running, which is enough for OnDestroy to break the whole
  // chain.
  tweenAlpha = bw::UiTweens::Fade(iconList[i], 1.0f, kFadeSeconds).OnComplete([this, i] { FadeIn(i + 1); });
}

void AlertFlowerPictorial::GetClick() {
  PlayClickEffect();
  // The Christmas seed leads to its activity while that runs and to a tip once it is outside its
  // time; other seeds lead to the shop.
  if (seedVo && seedVo->id == kChristmasSeed) {
    if (ActivityMgr::CheckActivityTime(ActivityTime::ChristmasStartTime, ActivityTime::ChristmasEndTime)) {
      UIMgr::g_Ins().ShowAlert("AlertActivityChrismas");
    } else {
      UIMgr::g_Ins().ShowTips("TipsTipView", "活动已结束");
    }
    return;
  }
  UIMgr::g_Ins().ShowAlert("AlertShopView");
}

void AlertFlowerPictorial::OnDestroy() {
  // The completion callback captures this, so a fade that outlived the screen would call into a
  // destroyed object.
  tweenAlpha.Kill();
  BaseAlert::OnDestroy();
}
