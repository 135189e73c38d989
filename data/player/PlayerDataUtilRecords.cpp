// The sign-in cycle and the small progress records of the player-state
// store.
#include <algorithm>
#include <cstdio>

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/PlayerDataUtilInternal.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Clock.h"

namespace {

// The two type parameters let a plain std::string be looked for in a list of SavedText without
// converting it first. A missing list counts as holding nothing.
template <class T, class U>
bool Contains(const ListRef<T>& list, const U& v) {
  return list && std::find(list->begin(), list->end(), v) != list->end();
}

// Adds v to the list (made when missing) unless it is there.
template <class T, class U>
void AddOnce(ListRef<T>& list, const U& v) {
  if (!list) list = NewList<T>();
  if (!Contains(list, v)) list->push_back(v);
}

// Records an album card or badge as got now, the first time only.
void Got(DicRef<int, int64_t>& owned, int id) {
  if (!owned) owned = NewDic<int, int64_t>();
  owned->Add(id, Utils::clockGetRealTimeHaoMiao());
}

}  // namespace

// Sign-in cycle -------------------------------------------------------------------

ListRef<Ref<dailyAttendance>> PlayerDataUtil::GetAttendances() {
  // The cycle is built on first request. A new record holds an empty list and a loaded one may
  // hold none, and both cases lead to NEWAttendances.
  if (!dailyAttendance() || dailyAttendance()->empty()) dailyAttendance(NEWAttendances());
  return dailyAttendance();
}

// Starts the cycle again: the existing list is emptied and refilled in place, and the day count
// returns to 0. The result must be passed to the dailyAttendance setter, as both callers do,
// because the list may have been made here.
ListRef<Ref<dailyAttendance>> PlayerDataUtil::NEWAttendances() {
  auto list = dailyAttendance();
  // The leading :: is required, because inside the class the plain name means the accessor
  // function and hides the type.
  if (!list) list = NewList<Ref<::dailyAttendance>>();
  list->clear();
  dailyAttendanceCount(0);
  for (const auto& [key, row] : JsonDic::dicSign) {
    if (!row) continue;
    auto day = std::make_shared<::dailyAttendance>();
    day->id = row->id;
    day->num = row->num;
    day->rewardType = row->rewardType;
    // The choice among several goods is made once, when the cycle is built, so a day shows the
    // same reward until the next cycle.
    day->goodsID = GetGoodsID(row->goodsID);
    day->isReward = false;
    list->push_back(day);
  }
  return list;
}

// Splits the text into ids and draws one at random. Empty text gives an empty id before any draw
// takes place.
std::string PlayerDataUtil::GetGoodsID(const std::string& goods) {
  if (goods.empty()) return "";
  std::vector<std::string> ids = Utils::StringToArray(goods);
  return ids[static_cast<size_t>(Utils::RandomNum(0, static_cast<int>(ids.size()), 0))];
}

// The day is marked before the count goes up. In the other order the seventh sign-in would rebuild
// the list first, and the mark would fall on a day of the new cycle. The count rises even when no
// day has this id.
void PlayerDataUtil::UpdateAttendance(int id) {
  if (auto list = dailyAttendance())
    for (const auto& day : *list)
      if (day && day->id == id) day->isReward = true;
  UpdateDailyAttendanceCount();
}

void PlayerDataUtil::UpdateDailyAttendanceCount() {
  dailyAttendanceCount(dailyAttendanceCount() + 1);
  // Six sign-ins leave the count at 6 and the list as it is; the seventh makes it 7, which
  // rebuilds the list and sets the count back to 0.
  if (dailyAttendanceCount() > 6) dailyAttendance(NEWAttendances());
}

TextArray PlayerDataUtil::GetAttendanceTimer() { return dailyAttendanceTimer(); }

void PlayerDataUtil::UpdateAttendanceTimer() {
  const bw::LocalTime t = bw::Clock::ToLocal(Utils::clockGetRealTimeHaoMiao());
  char part[8];
  auto date = NewList<SavedText>();
  // Stores year, month and day as three texts of two digits, in that order, so a 7 is kept as 07.
  // Only the last two digits of the year are stored.
  for (int v : {t.year % 100, t.month, t.day}) {
    std::snprintf(part, sizeof part, "%02d", v);
    date->push_back(part);
  }
  dailyAttendanceTimer(date);
}

// Small records --------------------------------------------------------------------

bool PlayerDataUtil::CheckCode(const std::string& id) {
  auto used = UsedCode();
  // A true result has already spent the code, as it is recorded and saved before returning. A
  // second call with the same code gives false and changes nothing.
  if (Contains(used, id)) return false;
  used->push_back(id);
  SaveJSON();
  return true;
}

void PlayerDataUtil::UpdateNpcDailyReward(int npcId, int type) {
  DicNpcDailyReward()->Add(npcId, type);  // kept when one is recorded
  SaveJSON();
}

void PlayerDataUtil::UpdateNpcTopic(int npcId, int topicId, int type) {
  auto& topics = DicNpcTopic()->GetOrAdd(npcId);
  if (!topics) topics = NewDic<int, int>();
  // Set replaces an earlier type for the topic, unlike the daily reward above, where the first one
  // recorded stays.
  topics->Set(topicId, type);
  SaveJSON();
}

void PlayerDataUtil::UpdateIslander(const Ref<IslanderData>& data) {
  if (data) {
    if (!F().islander) F().islander = NewDic<int, Ref<IslanderData>>();
    F().islander->Set(data->ID, data);
  }
  SaveJSON();
}

void PlayerDataUtil::UpdateChallengeCharm(int id, int num) {
  player_ops::AddToCount(F().ChallengeCharmSuccess, id, num);
  SaveJSON();
}

void PlayerDataUtil::UpdateChallengeDeleteCharm(int id) {
  // Only an existing count is set to 0; no entry is made for an unknown id.
  if (auto wins = F().ChallengeCharmSuccess)
    if (int* n = wins->Find(id)) *n = 0;
  SaveJSON();
}

void PlayerDataUtil::UpdateChallengeCharmLevel(int id, const DicRef<int, int>& levelDictionary) {
  auto& levels = F().DicLevelList;
  if (!levels) levels = NewDic<int, DicRef<int, int>>();
  // Replaces the whole level table of this id, including any levels already marked as won.
  levels->Set(id, levelDictionary);
  SaveJSON();
}

// Moves a level from 0 to 1 and does nothing else. The table must have been set by
// UpdateChallengeCharmLevel; a missing table, an unknown level or a state other than 0 returns
// without saving.
void PlayerDataUtil::UpdateChallengeCharmLevelSuccess(int id, int levelId) {
  auto levels = F().DicLevelList ? F().DicLevelList->Get(id) : nullptr;
  int* state = levels ? levels->Find(levelId) : nullptr;
  if (!state || *state != 0) return;
  *state = 1;
  SaveJSON();
}

void PlayerDataUtil::ClearChallengeCharmLevel() {
  if (F().DicLevelList) F().DicLevelList->Clear();
}

void PlayerDataUtil::UpdateAlbumCard(int id) {
  Got(F().HaveAlbumCardList, id);
  SaveJSON();
}

void PlayerDataUtil::UpdateAlbumBadge(int id) {
  Got(F().HaveAlbumBadgeList, id);
  SaveJSON();
}

void PlayerDataUtil::UpdateShareCard(int id) {
  AddOnce(F().ShareAlbumCardList, id);
  SaveJSON();
}

void PlayerDataUtil::UpdateShareBadge(int id) {
  AddOnce(F().ShareAlbumBadgeList, id);
  SaveJSON();
}

void PlayerDataUtil::UpdatePhotoFrame(int id) {
  AddOnce(F().PhotoFrame, id);
  SaveJSON();
}

void PlayerDataUtil::UpdatePhotoSticker(int id) {
  AddOnce(F().PhotoStickers, id);
  SaveJSON();
}

Ref<GuidVo> PlayerDataUtil::GetGuidVo(int id) { return JsonDic::dicGuid.Get(id); }

bool PlayerDataUtil::IsGuid(const std::string& id) { return Contains(FunctionGuid(), id); }
