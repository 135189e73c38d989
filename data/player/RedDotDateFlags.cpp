// The badge flags that are read from the player state, defined beside it:
// the badges sit below the player store, which sets them.
#include <algorithm>
#include <string>

#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotItem.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "data/tables/UnlockType.h"

namespace {

// The stock covers every material of the list, position by position.
bool Affordable(const std::vector<int>& kinds, const std::vector<int>& counts) {
  auto stock = PlayerDataUtil::material();
  for (size_t i = 0; i < kinds.size(); ++i) {
    // A kind missing from the stock fails the check even when its count is 0, and so does a kind
    // with no count at its position. An empty list of kinds never enters the loop and counts as
    // affordable.
    const int* have = stock ? stock->Find(Utils::GetMaterialType(kinds[i])) : nullptr;
    if (!have || i >= counts.size() || *have < counts[i]) return false;
  }
  return true;
}

int Favour(int islanderId) {
  auto islanders = PlayerDataUtil::islanderList();
  // An islander the player has no record for reads as 0, the same as one with no favour yet.
  auto data = islanders ? islanders->Get(islanderId) : nullptr;
  return data ? data->Favorability : 0;
}

}  // namespace

void RedDotDate::SetTaskDot() {
  bTaskDot = false;
  // The flag was cleared first, so a missing list leaves the dot off. A task counts once its
  // progress reaches the target: 3 of 3 lights the dot, 2 of 3 does not.
  if (auto tasks = PlayerDataUtil::dailyTask())
    for (const auto& t : *tasks)
      if (t && t->nowCount >= t->num) bTaskDot = true;
}

void RedDotDate::SetAchievementDot() {
  bAchievementDot = false;
  if (auto list = PlayerDataUtil::userCompleteAchievement())
    for (const auto& a : *list)
      if (a && a->isOver) bAchievementDot = true;
}

void RedDotDate::SetFurnishPowerDot() {
  auto gate = JsonDic::dicUnlock.Get(static_cast<int>(UnlockType::Furnish));
  auto level = PlayerDataUtil::Level();
  // The null tests come first because the level comparison dereferences both. With a gate at level
  // 5, a level 5 player passes, but the dot still needs some power left.
  bFurnishPowerDot = gate && level && level->level >= gate->level && PlayerDataUtil::power() > 0;
}

void RedDotDate::SetFurnishCreateDot() {
  bFurnishCreateDot = false;
  auto owned = PlayerDataUtil::room();
  for (const auto& [key, row] : JsonDic::dicRoom) {
    // With no room dictionary nothing counts as owned, so every room in the table is a candidate.
    if (!row || (owned && owned->ContainsKey(row->id))) continue;
    if (Affordable(row->MatType, row->MatNum)) {
      bFurnishCreateDot = true;
      return;
    }
  }
  // Furniture is only considered for rooms the player owns, so without them the answer stays
  // false.
  if (!owned) return;
  auto furniture = PlayerDataUtil::furniture();
  for (const auto& [roomId, room] : *owned) {
    const auto* rows = JsonDic::dicFurniture.Find(roomId);
    if (!rows) continue;
    auto pieces = furniture ? furniture->Get(roomId) : nullptr;
    for (const auto& row : *rows) {
      if (!row) continue;
      // A room without a list of pieces has nothing placed in it, so each of its furniture rows is
      // still open to make.
      bool have = pieces && std::any_of(pieces->begin(), pieces->end(),
                                        [&](const auto& p) { return p && p->id == row->id; });
      if (!have && Affordable(row->MatType, row->MatNum)) {
        bFurnishCreateDot = true;
        return;
      }
    }
  }
}

void RedDotDate::SetDailyStoreDot() {
  bDailyStoreDot = false;
  auto offers = PlayerDataUtil::GetDailyStoreVos();
  if (!offers) return;
  for (const auto& offer : *offers) {
    auto row = offer ? Utils::dailyStoreData(std::to_string(offer->id)) : nullptr;
    if (!row || row->buyType != 1) continue;
    // The first offer with a table row and buyType 1 decides alone, even when it turns the dot
    // off. Against a table price of 100, an offer at 80 lights it and one at 100 does not.
    bDailyStoreDot = offer->priceNum < row->priceNum;
    return;
  }
}

void RedDotDate::SetAddressBookCardMakeDot() {
  bAddressBookCardMakeDot = false;
  auto items = PlayerDataUtil::ItemDic();
  auto cards = PlayerDataUtil::HaveAlbumCardList();
  for (const auto& [key, islander] : JsonDic::dicFrend) {
    const auto* list = islander ? JsonDic::dicAlbumCard.Find(islander->id) : nullptr;
    if (!list || list->empty() || !list->front()) continue;
    // The first card's unlockId picks the item whose count is compared for the whole list, so the
    // cards are expected to share it. With 10 held, a missing card needing 5 lights the dot and
    // one needing 20 does not.
    const int* count = items ? items->Find(list->front()->unlockId) : nullptr;
    const int have = count ? *count : 0;
    for (const auto& card : *list) {
      if (card && card->unlockNum <= have && !(cards && cards->ContainsKey(card->id))) {
        bAddressBookCardMakeDot = true;
        return;
      }
    }
  }
}

bool RedDotDate::CheckNpcDailyRed() const {
  auto taken = PlayerDataUtil::DicNpcDailyReward();
  for (const auto& [key, islander] : JsonDic::dicFrend) {
    if (!islander) continue;
    // Islander 1 qualifies whatever the favour; the others need more than 0.
    const bool callable = islander->id == 1 || Favour(islander->id) > 0;
    if (callable && !taken->ContainsKey(islander->id)) return true;
  }
  return false;
}

void RedDotDate::SetAddressBookNPCTalkDot() {
  // An open daily reward settles the dot, and the topics are walked only when there is none.
  bAddressBookNPCTalkDot = CheckNpcDailyRed();
  if (bAddressBookNPCTalkDot) return;
  for (const auto& [islanderId, states] : *PlayerDataUtil::DicNpcTopic()) {
    const auto* topics = JsonDic::dicNpcLongTalk.Find(islanderId);
    if (!topics) continue;
    const int favour = Favour(islanderId);
    for (const auto& topic : *topics) {
      if (!topic || topic->talkUnlock > favour) continue;
      const int* state = states ? states->Find(topic->ID) : nullptr;
      // A topic with no stored state is treated like state 0, so one that favour has just unlocked
      // lights the dot before anything is recorded for it.
      if (!state || *state == 0) {
        bAddressBookNPCTalkDot = true;
        return;
      }
    }
  }
}

void RedDotDate::SetLittleFairyDot() { bLittleFairyDot = PlayerDataUtil::IsTodayShowLittleFairyRed(); }


bool RedDotItem::GateClosed(UnlockType type) {
  auto gate = JsonDic::dicUnlock.Get(static_cast<int>(type));
  auto level = PlayerDataUtil::Level();
  // A missing gate row or level keeps the gate closed. A gate at level 5 is closed at level 4 and
  // open at 5.
  return !gate || !level || level->level < gate->level;
}
