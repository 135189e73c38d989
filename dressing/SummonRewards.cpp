/*
 * Works out what a summon gives besides its drawn piece: progress towards a guaranteed piece of
 * the suit, and the material drops of a garden pot. GuaranteeStep raises the stored counter, reads
 * it back, and either shows it on the bar or grants an unowned piece and opens the first pop-up.
 * That pop-up's callback opens the collect pop-up, whose own callback runs the challenge check.
 * Counters and owned clothes live in the player data, so no progress is kept here between calls.
 */
#include "dressing/SummonRewards.h"

#include <algorithm>
#include <vector>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/FlowerPotVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/SeedMaterialVo.h"
#include "data/tables/SuitVo.h"
#include "dressing/DressingHooks.h"
#include "dressing/SummonSalt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

void GuaranteedBar::Hide() const {
  if (GuaranteedObj) GuaranteedObj->SetActive(false);
}

void GuaranteedBar::Show(int count, int baodiNum) const {
  if (GuaranteedObj) GuaranteedObj->SetActive(true);
  if (GuaranteedText) GuaranteedText->SetText(std::to_string(count) + "/" + std::to_string(baodiNum));
  if (GuaranteedSlider) {
    GuaranteedSlider->SetMinValue(0);
    GuaranteedSlider->SetMaxValue(1);
    // A threshold of 0 would divide by zero: the bar then reads full.
    GuaranteedSlider->SetValueWithoutNotify(baodiNum > 0 ? static_cast<float>(count) / static_cast<float>(baodiNum) : 1.0f);
  }
}

int SummonRewards::SuitSize(const SuitVo& suit) { return static_cast<int>(suit.clothesID.size()); }

// Counts list entries, not distinct ids, just as SuitSize does, so an id listed twice weighs the
// same on both sides of IsComplete.
int SummonRewards::OwnedCount(const SuitVo& suit) {
  int n = 0;
  for (int id : suit.clothesID)
    if (Utils::isUserHave(std::to_string(id))) ++n;
  return n;
}

namespace {
// A suit without an entry, or player data without the dictionary, reads as 0.
int Counter(int suitId) {
  auto counters = PlayerDataUtil::ClotheGuaranteedDic();
  const int* c = counters ? counters->Find(suitId) : nullptr;
  return c ? *c : 0;
}
}  // namespace

void SummonRewards::CheckChallengeLevel() {
  const auto& ready = DressingHooks::Current().challengeLevelReady;
  if (ready && ready()) MessageCenter::Instance().SendMessage(MessageName::SHOW_CHALLENGE_LEVEL_GROW_FLOWER);
}

void SummonRewards::ShowCollect(int suitId, const bw::Object* owner) {
  static const int key = 0;
  Core::Managers::UIMgr::g_Ins().ShowAlert(
      "AlertCollectDressView", std::to_string(suitId),
      AlertCallBack::Function(owner, &key, [](const std::optional<std::string>&) { CheckChallengeLevel(); }));
}

std::string SummonRewards::GuaranteeStep(const SuitVo& suit, const GuaranteedBar& bar, const bw::Object* owner) {
  if (IsComplete(suit)) {
    bar.Hide();
    PlayerDataUtil::ClearnClotheGuaranteed(suit);
    return "";
  }
  PlayerDataUtil::UpdateClotheGuaranteed(suit.ID);
  const int c = Counter(suit.ID);
  // With BaodiNum 10, a counter of 7 shows "7/10" with the slider at 0.7 and ends here; 10 or more
  // goes on to the grant.
  if (c < suit.BaodiNum) {
    bar.Show(c, suit.BaodiNum);
    return "";
  }
  // The guaranteed piece: the counter comes down by the threshold, so what
  // went above it carries over.
  PlayerDataUtil::ClearnClotheGuaranteed(suit);
  // IsComplete was false above, so at least one listed id is unowned and the draw below has
  // something to index.
  std::vector<int> missing;
  for (int id : suit.clothesID)
    if (!Utils::isUserHave(std::to_string(id))) missing.push_back(id);
  const std::string id = std::to_string(missing[static_cast<size_t>(
      Utils::RandomNum(0, static_cast<int>(missing.size()), SummonSalt::kGuaranteedPiece))]);
  auto clothes = Utils::EquipData(id);
  if (!clothes) {
    bw::Log::Error("Guarantee: suit ", suit.ID, " lists clothes ", id, ", which the clothes table lacks");
    bar.Show(Counter(suit.ID), suit.BaodiNum);
    return "";
  }
  // The grant comes before the second IsComplete below, so that check can count the new piece and
  // hide the bar when it was the last one.
  PlayerDataUtil::UpdateEquip(static_cast<Equipe>(Utils::Get_Type(clothes->partID)), clothes->iconName, id);
  static const int key = 0;
  const int suitId = suit.ID;
  // The callback can run after this call has returned, so it holds a copy of the id and an
  // ObjectRef, not the suit reference or the raw owner pointer.
  bw::ObjectRef ownerRef(owner);
  Core::Managers::UIMgr::g_Ins().ShowAlert(
      "AlertGetGuaranteed", "reward_clothes+" + id,
      AlertCallBack::Function(owner, &key, [suitId, ownerRef](const std::optional<std::string>&) {
        ShowCollect(suitId, ownerRef.Get());
      }));
  if (IsComplete(suit)) {
    bar.Hide();
  } else {
    bar.Show(Counter(suit.ID), suit.BaodiNum);
  }
  return id;
}

std::string SummonRewards::MaterialDrops(const FlowerPotVo* pot, const std::string& seedId) {
  auto material = JsonDic::dicSeedMaterial.Get(std::atoi(seedId.c_str()));
  if (!pot || !material) return "";
  std::vector<std::string> drops;
  // The item is granted before its record is looked up, so an item without a record still appears
  // in the toast, by its number: "12X3".
  auto grant = [&drops](int item, int count) {
    PlayerDataUtil::UpdateItem(item, count, true);
    auto vo = JsonDic::dicItem.Get(item);
    if (!vo) bw::Log::Error("Material drop: no item ", item);
    drops.push_back((vo ? vo->name : std::to_string(item)) + "X" + std::to_string(count));
  };
  for (const std::string& kind : Utils::StringToArray(pot->type)) {
    if (kind == "1") {
      // With rateCommon 30 and comrateAdd 20, a roll of up to 50 drops; 51 or more skips this kind
      // only, and the loop goes on.
      const int r = Utils::RandomNum(0, 101, SummonSalt::kCommonRoll);
      if (r > material->rateCommon + pot->comrateAdd) continue;
      std::vector<int> common = Utils::StringToIntArray(pot->comMaterial);
      if (common.empty()) {
        bw::Log::Error("Material drop: pot level ", pot->level, " lists no common material");
        continue;
      }
      grant(common[static_cast<size_t>(Utils::RandomNum(0, static_cast<int>(common.size()), SummonSalt::kCommonItem))],
            material->commonNum);
    } else if (kind == "2") {
      // Here both item and amount come from the seed's record, while the common kind draws its
      // item from the pot's list.
      const int r = Utils::RandomNum(0, 101, SummonSalt::kFamilyRoll);
      if (r > material->rateKeshu + pot->keshurateAdd) continue;
      grant(material->keshuItem, material->keshuNum);
    }
  }
  if (drops.empty()) return "";
  std::string text = "获得材料：";
  for (size_t i = 0; i < drops.size(); ++i) text += (i ? "  " : "") + drops[i];
  Core::Managers::UIMgr::g_Ins().ShowTips("TipsTipView", text);
  return text;
}
