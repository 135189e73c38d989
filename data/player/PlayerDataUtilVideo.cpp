// The daily task count, the video counters and the record of once-only
// attribution events.
#include <algorithm>

#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PlayerDataUtil.h"

namespace {
// Find comes first so that a known key is counted up in place. A new key starts at 1, since the
// call itself is the first event, and a second call makes it 2.
void AddOne(DicRef<std::string, int>& counters, const std::string& key) {
  if (!counters) counters = NewDic<std::string, int>();
  if (int* n = counters->Find(key))
    ++*n;
  else
    counters->Add(key, 1);
}
}  // namespace

// With bl true the task's progress rises by one; with false the task is taken off the list. An id
// that is not listed changes no task, though the badge is still refreshed and the state saved.
void PlayerDataUtil::UpdateDailyTask(DalityTaskEnum id, bool bl) {
  if (auto& tasks = F().dailyTask) {
    auto it = std::find_if(tasks->begin(), tasks->end(),
                           [&](const Ref<DailyTaskVo>& t) { return t && t->id == static_cast<int>(id); });
    if (it != tasks->end()) {
      if (bl)
        ++(*it)->nowCount;
      else
        tasks->erase(it);
    }
  }
  // Runs after the task list has changed and before the widgets are notified, so that they do not
  // redraw from the earlier badge state.
  RedDotDate::Instance().SetTaskDot();
  if (auto* badges = RedDotManager::Instance()) badges->NotifyAll(RedDotType::Task);
  SaveJSON();
}

void PlayerDataUtil::AddDailyAdCount(const std::string& key) {
  AddOne(F().DailyVideoCount, key);
  SaveJSON();
}

void PlayerDataUtil::AddPreserVideoCount(const std::string& key) {
  AddOne(F().PreserVideoCount, key);
  SaveJSON();
}

void PlayerDataUtil::AddVideoCount(const std::string& key) {
  AddOne(F().VideoCount, key);
  SaveJSON();
}

void PlayerDataUtil::ResetVoideCount(const std::string& key) {
  // An unknown key, or a missing dictionary, gives a null pointer and is left without an entry.
  if (int* n = F().VideoCount ? F().VideoCount->Find(key) : nullptr) *n = 0;
  SaveJSON();
}

bool PlayerDataUtil::isTa(const std::string& ta) {
  const auto& list = F().TAStr;
  return list && std::find(list->begin(), list->end(), ta) != list->end();
}

// Appends without looking for an equal entry. A caller that wants an event recorded once asks isTa
// first.
void PlayerDataUtil::addTa(const std::string& ta) {
  if (!F().TAStr) F().TAStr = NewList<SavedText>();
  F().TAStr->push_back(ta);
  SaveJSON();
}
