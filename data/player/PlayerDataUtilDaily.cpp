// The daily reset's draws, today's tasks and seed-store offers, and
// achievement progress of the player-state store.
#include <algorithm>

#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/PlayerDataUtilInternal.h"
#include "data/tables/AchievementVo.h"
#include "data/tables/dailyStoreVo.h"
#include "engine/core/Log.h"
#include "data/tables/JsonDic.h"

namespace {
// Returns one element more than the text has commas, so "3,5" gives two and "3" gives one. The
// result is therefore never empty, and CreateNewDailyStore can pick from it without a size check.
std::vector<std::string> SplitComma(const std::string& s) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t c = s.find(',', start);
    out.push_back(s.substr(start, c == std::string::npos ? std::string::npos : c - start));
    if (c == std::string::npos) break;
    start = c + 1;
  }
  return out;
}
}  // namespace

ListRef<Ref<dailyStore>> PlayerDataUtil::CreateNewDailyStore() {
  auto list = NewList<Ref<::dailyStore>>();
  for (const auto& [key, row] : JsonDic::dicDailyStore) {
    if (!row) continue;
    std::vector<std::string> goods = SplitComma(row->goods);
    // The element count is passed as the upper bound, so the indexing relies on RandomNum leaving
    // that bound out.
    const std::string& pick = goods[Utils::RandomNum(0, static_cast<int>(goods.size()), row->id)];
    auto slot = std::make_shared<::dailyStore>();
    slot->id = row->id;
    slot->seedID = std::atoi(pick.c_str());
    slot->num = row->num;
    slot->buyType = row->buyType;
    // The price starts at zero and grows in ChangeDailyStoreCount. With a table step of 50 it goes
    // 0, 50, 100.
    slot->priceNum = 0;
    list->push_back(slot);
  }
  DailyStore(list);
  return list;
}

ListRef<Ref<dailyStore>> PlayerDataUtil::GetDailyStoreVos() {
  // Offers are drawn on first use and then kept, so repeated calls return the same list until it
  // is replaced or emptied.
  if (!DailyStore() || DailyStore()->empty()) DailyStore(CreateNewDailyStore());
  return DailyStore();
}

ListRef<Ref<DailyTaskVo>> PlayerDataUtil::GetIdLsit() {
  // These are references to the stored pools, so the assignments below replace the old lists.
  // Without the fresh lists, each draw would append the rows once more.
  auto& five = DailyTaskFivePool();
  auto& other = DailyTaskOtherPool();
  five = NewList<Ref<DailyTaskVo>>();
  other = NewList<Ref<DailyTaskVo>>();
  for (const auto& [key, row] : JsonDic::dicDailyTask) {
    if (!row) continue;
    (row->dailyNum == 5 ? five : other)->push_back(row);
  }
  auto list = NewList<Ref<DailyTaskVo>>();
  const int n = static_cast<int>(other->size());
  // With four rows or fewer the positions are fixed and nothing is drawn. At most three are used
  // below, and the range check there drops those past the end: with two rows, positions 0 and 1
  // are taken and 2 is skipped.
  std::vector<int> positions = n <= 4 ? std::vector<int>{0, 1, 2, 3} : Utils::GetRandomArray(4, 1, n);
  if (!five->empty()) list->push_back((*five)[Utils::RandomNum(0, static_cast<int>(five->size()), 0)]);
  for (size_t i = 0; i < 3 && i < positions.size(); ++i)
    if (positions[i] >= 0 && positions[i] < n) list->push_back((*other)[positions[i]]);
  // The list shares its task objects with the table, so progress from an earlier day would still
  // be on them without this reset.
  for (const auto& t : *list) {
    t->nowCount = 0;
    t->IsOnce = true;
  }
  return list;
}

void PlayerDataUtil::ResetDailyAdCount() {
  // The dictionary is emptied rather than dropped, so other holders of it see the reset too.
  if (F().DailyVideoCount) F().DailyVideoCount->Clear();
  SaveJSON();
}

Ref<UserCompleteAchievement> PlayerDataUtil::GetUserCompleteAchievementById(int id) {
  if (auto list = F().userCompleteAchievement)
    for (const auto& a : *list)
      if (a && a->id == id) return a;
  return nullptr;
}

// Gives the target for achievements 3 to 6 as the result for one clothes rank. Any other id yields
// 0.
int PlayerDataUtil::GetEquipNum(const std::string& id) {
  if (id == "3") return Utils::GetRankCClothes("C");
  if (id == "4") return Utils::GetRankCClothes("B");
  if (id == "5") return Utils::GetRankCClothes("A");
  if (id == "6") return Utils::GetRankCClothes("S");
  return 0;
}

// The text id is the table key, while its number identifies the player's record. The record is
// created on the first report.
void PlayerDataUtil::UpdateUserAchievement(const std::string& id, int num) {
  const int n = std::atoi(id.c_str());
  if (Ref<UserCompleteAchievement> a = GetUserCompleteAchievementById(n)) {
    // A finished achievement returns here, without a badge update or a save.
    if (a->completeCount >= a->max) return;
    a->completeCount += num == 0 ? 1 : num;
    // Type 1 is paid in tiers, so a reward waits as soon as the count reaches the current
    // threshold in min. Other types must reach max.
    if (a->type == 1 ? a->completeCount >= a->min : a->completeCount >= a->max) a->isOver = true;
  } else {
    auto row = JsonDic::dicAchievement.Get(id);
    if (!row) return;
    a = std::make_shared<UserCompleteAchievement>();
    a->id = n;
    a->completeCount = (n == 1 || n == 9) ? 1 : 0;
    a->GetCount = 0;
    a->isOver = false;
    a->type = row->type;
    // For type 3 the target comes from the clothes count and not from the table; UpdateAchievement
    // refreshes it later.
    if (row->type == 3) {
      a->min = 0;
      a->max = GetEquipNum(id);
    } else {
      a->min = row->num;
      a->max = row->max;
    }
    if (!F().userCompleteAchievement) F().userCompleteAchievement = NewList<Ref<UserCompleteAchievement>>();
    F().userCompleteAchievement->push_back(a);
  }
  // The dot is recomputed once the record is up to date, and listeners are told after that.
  RedDotDate::Instance().SetAchievementDot();
  if (auto* badges = RedDotManager::Instance()) badges->NotifyAll(RedDotType::Achievement);
  SaveJSON();
}

Ref<AchievementVo> PlayerDataUtil::GetAcchievementById(int id) {
  for (const auto& [key, row] : JsonDic::dicAchievement)
    if (row && row->id == id) return row;
  return nullptr;
}

void PlayerDataUtil::GetAchievementReward(int id) {
  Ref<UserCompleteAchievement> a = GetUserCompleteAchievementById(id);
  Ref<AchievementVo> row = GetAcchievementById(id);
  // Only a reward that waits can be claimed: a second claim of the same
  // tier would otherwise pay again and move the threshold past the count.
  if (!a || !a->isOver || !row) {
    bw::Log::Warn("GetAchievementReward: achievement ", id, " has nothing to claim.");
    return;
  }
  a->GetCount += 1;
  // The number of tiers, guarded against division by zero. With num 10 and max 30 there are three
  // claims.
  const int claims = row->num == 0 ? 0 : row->max / row->num;
  // Closes the achievement for good, or moves on to the next tier. With the count at 30 of 30, the
  // first claim raises min from 10 to 20 and the second to 30, each leaving a reward waiting; the
  // third matches the tier count and ends it.
  if (a->type != 1 || (a->completeCount >= a->max && a->GetCount >= claims)) {
    a->isOver = false;
  } else {
    a->min += row->num;
    a->isOver = a->completeCount >= a->min;
  }
  // The message carries the record, so it is sent after the tier and the flag have been updated.
  player_ops::Send(MessageName::UPDATE_ACHIEVEMENT, a);
  RedDotDate::Instance().SetAchievementDot();
  player_ops::NotifyBadge(RedDotType::Achievement);
  SaveJSON();
}

void PlayerDataUtil::UpdateAchievement(const std::string& id) {
  // Meant for ids 3 to 6, since GetEquipNum gives 0 for others and that would become the target.
  if (Ref<UserCompleteAchievement> a = GetUserCompleteAchievementById(std::atoi(id.c_str()))) a->max = GetEquipNum(id);
  SaveJSON();
}

// Today's daily tasks ------------------------------------------------------------

Ref<DailyTaskVo> PlayerDataUtil::GetDailyTaskVoById(int id) {
  // Searches today's list, whereas GetDailyTaskVo looks the id up in the full table.
  if (auto tasks = dailyTask())
    for (const auto& t : *tasks)
      if (t && t->id == id) return t;
  return nullptr;
}

void PlayerDataUtil::AddDailyTask(int index, const Ref<DailyTaskVo>& task) {
  auto tasks = dailyTask();
  if (!tasks) tasks = NewList<Ref<DailyTaskVo>>();
  // The position is limited to the list: with three tasks, -1 inserts at the front and 7 appends.
  const size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), tasks->size());
  tasks->insert(tasks->begin() + static_cast<std::ptrdiff_t>(at), task);
  // Needed when the list was created just above; otherwise the new task would be lost with it.
  dailyTask(tasks);
}

Ref<DailyTaskVo> PlayerDataUtil::GetDailyTaskVo(const std::string& id) { return JsonDic::dicDailyTask.Get(id); }

Ref<dailyStore> PlayerDataUtil::ChangeDailyStoreCount(int id) {
  if (auto offers = DailyStore())
    for (const auto& offer : *offers) {
      if (!offer || offer->id != id) continue;
      // The step is read from the table, because the offer's own priceNum holds the running total.
      // Without a row the offer stays unchanged and nothing is saved.
      auto row = Utils::dailyStoreData(std::to_string(id));
      if (!row) return nullptr;
      offer->priceNum = player_ops::AddClamped(offer->priceNum, row->priceNum);
      SaveJSON();
      return offer;
    }
  return nullptr;
}
