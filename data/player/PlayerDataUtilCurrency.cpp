// Currencies, items and level of the player-state store.
#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/PlayerDataUtilInternal.h"
#include "data/tables/JsonDic.h"
#include "data/tables/UnlockType.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"

using player_ops::AddClamped;
using player_ops::NotifyBadge;
using player_ops::Send;
using player_ops::Track;

namespace {

// Experience is refused from this level on, so the step from 29 to 30 is the last one AddEXP
// makes.
constexpr int kLevelCap = 30;

// A true result means the caller must stop. The direction comes from the caller's flag, not from
// the sign: with a balance of 10, spending -5 would pass the balance test and leave 15. Zero is
// accepted.
bool Negative(const char* what, int num) {
  if (num >= 0) return false;
  bw::Log::Error(what, ": refused a negative amount ", num, ".");
  return true;
}

// The badge of a feature opened by a level-up.
void RaiseFeatureBadge(UnlockType id) {
  // Each entry ties a feature to the RedDotDate setter that stores its dot and to the badge type
  // to announce, so another plain unlock badge needs just one more row.
  struct Badge {
    UnlockType feature;
    void (RedDotDate::*raise)(bool);
    RedDotType type;
  };
  static constexpr Badge kBadges[] = {
      {UnlockType::BlindBox, &RedDotDate::SetBlindBoxRedDot, RedDotType::BlindBox_UnLock},
      {UnlockType::Furnish, &RedDotDate::SetFurnishRedDot, RedDotType::Furnish_UnLock},
      {UnlockType::SeedBLev, &RedDotDate::SetSeedBRedDot, RedDotType::SeedBLevel_UnLock},
      {UnlockType::AddressBook, &RedDotDate::SetAddressBookRedDot, RedDotType::AddressBook_UnLock},
      {UnlockType::MagazineChallenge, &RedDotDate::SetMagazineChallengeRedDot, RedDotType::DressUpChallenge_UnLock},
      {UnlockType::SeedALev, &RedDotDate::SetSeedARedDot, RedDotType::SeedALevel_UnLock},
  };
  RedDotDate& dots = RedDotDate::Instance();
  // An id without a row falls through, so a feature with no badge can be passed in freely.
  for (const Badge& b : kBadges) {
    if (b.feature != id) continue;
    (dots.*b.raise)(true);
    NotifyBadge(b.type);
  }
  // Furnish has a second dot besides the one in the table, and its setter takes no flag, so it
  // can't be a table row.
  if (id == UnlockType::Furnish) {
    dots.SetFurnishPowerDot();
    NotifyBadge(RedDotType::Furnish_Power);
  }
}

}  // namespace

// Currencies -------------------------------------------------------------------

bool PlayerDataUtil::UpdateCoins(int num, bool type) {
  // A true flag adds and a false one spends. A false result means that the balance is unchanged
  // and nothing was sent or saved.
  if (Negative("UpdateCoins", num)) return false;
  // The old balance is read before the setter runs, because both the analytics event and the
  // affordability test need it.
  const int balance = Coins();
  if (type) {
    const int after = AddClamped(balance, num);
    Track("gold_get", {{"gold_get_amount", int64_t{num}},
                                         {"gold_change_before", int64_t{balance}},
                                         {"gold_change_after", int64_t{after}}});
    Coins(after);
  } else {
    if (balance < num) return false;
    Coins(balance - num);
    // Spent coins count towards achievement 8, so the amount itself is passed as progress.
    UpdateUserAchievement("8", num);
  }
  // Sent after the new balance is stored, so that receivers who read it back see the current
  // figure.
  Send(MessageName::UPDATE_LEVEL_MONEY);
  SaveJSON();
  return true;
}

// Follows the same contract as UpdateCoins, but both directions share one setter call and spending
// feeds no achievement.
bool PlayerDataUtil::UpdateDiamont(int num, bool type) {
  if (Negative("UpdateDiamont", num)) return false;
  const int balance = Diamont();
  int after = 0;
  if (type) {
    after = AddClamped(balance, num);
    Track("gem_get", {{"gem_get_amount", int64_t{num}},
                                        {"gem_change_before", int64_t{balance}},
                                        {"gem_change_after", int64_t{after}}});
  } else {
    if (balance < num) return false;
    after = balance - num;
  }
  Diamont(after);
  Send(MessageName::UPDATE_LEVEL_MONEY);
  SaveJSON();
  return true;
}

bool PlayerDataUtil::UpdateColorNum(int num, bool type) {
  if (Negative("UpdateColorNum", num)) return false;
  const int balance = ColorNum();
  // The test applies to spending alone, and it comes before the setter so that a refusal leaves
  // the amount as it was.
  if (!type && balance < num) return false;
  ColorNum(type ? AddClamped(balance, num) : balance - num);
  SaveJSON();
  return true;
}

bool PlayerDataUtil::UpdateItem(int itemId, int num, bool isAdd) {
  if (Negative("UpdateItem", num)) return false;
  auto items = ItemDic();
  // The dictionary may not exist yet. It is stored through the setter before use, so the entry
  // added below belongs to the player state.
  if (!items) ItemDic(items = NewDic<int, int>());
  // The pointer leads into the dictionary, so writing through it changes the stored count. Null
  // means the item has no entry, which is treated as too few when taking.
  int* count = items->Find(itemId);
  if (isAdd) {
    if (count) {
      *count = AddClamped(*count, num);
    } else {
      items->Add(itemId, num);
    }
  } else if (!count || *count < num) {
    // The hook may be unset, so it is tested before the call. A refused take still sends the
    // message and saves, unlike a refused spend of coins.
    if (const auto& tips = PlayerDataHooks::Current().showTips) tips("道具不足");
    Send(MessageName::ITEM_UPDATE);
    SaveJSON();
    return false;
  } else {
    *count -= num;
  }
  // For these ids the card badge is worked out after the count has changed, on gains and on takes.
  if (itemId == 30 || itemId == 100 || itemId == 200 || itemId == 400) {
    RedDotDate::Instance().SetAddressBookCardMakeDot();
    NotifyBadge(RedDotType::AddressBook_Card_Make);
  }
  Send(MessageName::ITEM_UPDATE);
  SaveJSON();
  return true;
}

bool PlayerDataUtil::UpdateMaterial(MaterialType type, int num, bool isAdd) {
  if (Negative("UpdateMaterial", num)) return false;
  auto stock = material();
  if (!stock) material(stock = NewDic<MaterialType, int>());
  // Taking goes through AddClamped with a negative step. The amount is widened to 64 bits before
  // the sign is flipped.
  if (int* have = stock->Find(type)) {
    *have = isAdd ? AddClamped(*have, num) : AddClamped(*have, -int64_t{num});
  } else if (isAdd) {
    stock->Add(type, num);
  }
  RedDotDate::Instance().SetFurnishCreateDot();
  NotifyBadge(RedDotType::Furnish_Create);
  SaveJSON();
  return true;
}

// Level -------------------------------------------------------------------------

void PlayerDataUtil::AddEXP(int exp) {
  // One call raises the level by at most one. With 80 points, a need of 100 and a grant of 50, the
  // sum is 130: the level goes up and 30 points stay. A remainder that already covers the next
  // level waits for the next grant.
  if (Negative("AddEXP", exp)) return;
  Ref<Plevel> lv = Level();
  if (!lv) return;
  // The row of the current level holds the experience needed to leave it, so it must be fetched
  // before the level is raised.
  auto row = Utils::LevelData(std::to_string(lv->level));
  if (!row || lv->level >= kLevelCap) return;
  // Summed in 64 bits, because two large int values could overflow before the comparison.
  const int64_t sum = static_cast<int64_t>(lv->EXP) + exp;
  if (sum < row->need_EXP) {
    lv->EXP = static_cast<int>(sum);
    Send(MessageName::UPDATE_LEVEL);
    return;
  }
  if (!Utils::LevelData(std::to_string(lv->level + 1))) {
    // Without the next row there is no level to reach: every later grant
    // would otherwise open the pop-up and pay the reward again.
    bw::Log::Error("The level table has no row for level ", lv->level + 1, "; the experience waits at level ",
                   lv->level, ".");
    return;
  }
  lv->level += 1;
  // Still uses the row of the level just left, since its need is what was paid.
  lv->EXP = AddClamped(0, sum - row->need_EXP);
  const int level = lv->level;
  Track("player_level", {{"player_level", int64_t{level}}});
  static constexpr std::pair<int, const char*> kLevelEvents[] = {
      {3, "event_2"}, {4, "event_3"}, {5, "event_4"}, {6, "event_9"}, {7, "event_10"}};
  // Reaching one of the listed levels reports the event twice: to Track with the level attached,
  // and to the attribution service by name alone.
  for (const auto& [at, name] : kLevelEvents) {
    if (level != at) continue;
    Track(name, {{name, int64_t{level}}});
    bw::Services::Attribution().Event(name);
  }
  // A zero amount counts as one step in UpdateUserAchievement, so each level-up adds one.
  UpdateUserAchievement("1", 0);
  if ((level == 3 || level == 10 || level == 15 || level == 20) &&
      !FlowerState()->ContainsKey(std::to_string(level)))
    UpdateUserAchievement("2", 0);

  // Collects the opened features as one comma-separated text, such as "4,7" for gates 4 and 7. It
  // stays empty when the level opens nothing.
  std::string unlockId;
  for (const auto& [id, gate] : JsonDic::dicUnlock) {
    // The level must match exactly, so a gate opens on the level-up that reaches it and isn't
    // announced again later.
    if (!gate || gate->level != level || gate->type != 1) continue;
    unlockId += (unlockId.empty() ? "" : ",") + std::to_string(gate->id);
    if (const auto& hook = PlayerDataHooks::Current().featureUnlocked) hook(static_cast<UnlockType>(gate->id));
    RaiseFeatureBadge(static_cast<UnlockType>(gate->id));
  }
  // Runs after the loop because it needs the complete list of unlocked ids; featureUnlocked has by
  // then been called for each of them.
  if (const auto& hook = PlayerDataHooks::Current().levelReached) hook(level, unlockId);
  Send(MessageName::UP_LEVEL);
}

// The argument is ignored; the call just passes on to the unlockClosed hook if one is set.
void PlayerDataUtil::CallBack(const std::string& /*Pra*/) {
  if (const auto& hook = PlayerDataHooks::Current().unlockClosed) hook();
}
