// The daily reset's draws and achievement progress of the player-state store.
#include "app/core/Utils.h"
#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

namespace {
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
    const std::string& pick = goods[Utils::RandomNum(0, static_cast<int>(goods.size()), row->id)];
    auto slot = std::make_shared<::dailyStore>();
    slot->id = row->id;
    slot->seedID = std::atoi(pick.c_str());
    slot->num = row->num;
    slot->buyType = row->buyType;
    slot->priceNum = 0;
    list->push_back(slot);
  }
  DailyStore(list);
  return list;
}

ListRef<Ref<dailyStore>> PlayerDataUtil::GetDailyStoreVos() {
  if (!DailyStore() || DailyStore()->empty()) DailyStore(CreateNewDailyStore());
  return DailyStore();
}

ListRef<Ref<DailyTaskVo>> PlayerDataUtil::GetIdLsit() {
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
  std::vector<int> positions = n <= 4 ? std::vector<int>{0, 1, 2, 3} : Utils::GetRandomArray(4, 1, n);
  if (!five->empty()) list->push_back((*five)[Utils::RandomNum(0, static_cast<int>(five->size()), 0)]);
  for (size_t i = 0; i < 3 && i < positions.size(); ++i)
    if (positions[i] >= 0 && positions[i] < n) list->push_back((*other)[positions[i]]);
  for (const auto& t : *list) {
    t->nowCount = 0;
    t->IsOnce = true;
  }
  return list;
}

void PlayerDataUtil::ResetDailyAdCount() {
  if (F().DailyVideoCount) F().DailyVideoCount->Clear();
  SaveJSON();
}

Ref<UserCompleteAchievement> PlayerDataUtil::GetUserCompleteAchievementById(int id) {
  if (auto list = F().userCompleteAchievement)
    for (const auto& a : *list)
      if (a && a->id == id) return a;
  return nullptr;
}

int PlayerDataUtil::GetEquipNum(const std::string& id) {
  if (id == "3") return Utils::GetRankCClothes("C");
  if (id == "4") return Utils::GetRankCClothes("B");
  if (id == "5") return Utils::GetRankCClothes("A");
  if (id == "6") return Utils::GetRankCClothes("S");
  return 0;
}

void PlayerDataUtil::UpdateUserAchievement(const std::string& id, int num) {
  const int n = std::atoi(id.c_str());
  if (Ref<UserCompleteAchievement> a = GetUserCompleteAchievementById(n)) {
    if (a->completeCount >= a->max) return;
    a->completeCount += num == 0 ? 1 : num;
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
  RedDotDate::Instance().SetAchievementDot();
  if (auto* badges = RedDotManager::Instance()) badges->NotifyAll(RedDotType::Achievement);
  SaveJSON();
}
