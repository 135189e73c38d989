// The garden's and the home's saved state: seed stacks, plot records,
// plots opened by videos, the flower handbook's counts, and the fields the
// stamina clock and the calendar write.
#include <algorithm>

#include "app/core/MessageName.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/PlayerDataUtilInternal.h"
#include "data/tables/JsonDic.h"

using player_ops::Send;

// Returns the stored record itself rather than a copy, so a change made through the result changes
// the saved state. UpdateUserSeed relies on this for both adding and taking.
Ref<UserSeedVo> PlayerDataUtil::SelectUserSeedVo(const std::string& seedId) {
  if (auto list = F().userSeed)
    for (const auto& s : *list)
      if (s && s->id == seedId) return s;
  return nullptr;
}

// With isBool true seedCount is added, otherwise it is taken away. The rank and iconName are used
// only when a new stack is made; a stack that exists keeps its own. Taking from a seed that has no
// stack sends no message but still saves.
void PlayerDataUtil::UpdateUserSeed(const std::string& seedId, const std::string& rank, int seedCount,
                                    const std::string& iconName, bool isBool) {
  auto& list = F().userSeed;
  if (!list) list = NewList<Ref<UserSeedVo>>();
  Ref<UserSeedVo> stack = SelectUserSeedVo(seedId);
  if (isBool) {
    if (stack) {
      stack->seedCount = player_ops::AddClamped(stack->seedCount, seedCount);
    } else {
      stack = std::make_shared<UserSeedVo>();
      stack->id = seedId;
      stack->seedCount = seedCount;
      stack->iconName = iconName;
      stack->rank = rank;
      list->push_back(stack);
    }
    Send(MessageName::UPDATE_USER_SEED_COUNT, stack);
  } else if (stack) {
    // The cast widens the count before the minus sign, so even the lowest int can be negated
    // without overflow. A stack of 5 less 7 becomes -2 here and is then erased below.
    stack->seedCount = player_ops::AddClamped(stack->seedCount, -static_cast<int64_t>(seedCount));
    // The stack was found in this same list, so the search by pointer succeeds. The local Ref
    // keeps the erased record alive for the message, whose receivers may therefore see a count of
    // zero or less.
    if (stack->seedCount <= 0) list->erase(std::find(list->begin(), list->end(), stack));
    Send(MessageName::REDUCE_SEED_COUNT, stack);
  }
  SaveJSON();
}

RankEnum PlayerDataUtil::GetRank(const std::string& rank) {
  // Compares the text with the name of each rank in turn. Text that matches none of the six ends
  // as C, so a caller cannot tell an unknown rank from a real C.
  for (RankEnum r : {RankEnum::C, RankEnum::B, RankEnum::A, RankEnum::S, RankEnum::SP, RankEnum::L})
    if (RankEnumName(r) == rank) return r;
  return RankEnum::C;
}

Ref<FlowerVo> PlayerDataUtil::SelectUserFlower(const std::string& id) {
  if (auto list = F().flower)
    for (const auto& f : *list)
      if (f && f->id == id) return f;
  return nullptr;
}

// Keeps one record for each id: a known flower is overwritten in place, so holders of its Ref see
// the new stage, and an unknown one is appended first and then filled by the same lines.
void PlayerDataUtil::UpdateFlower(const std::string& id, const std::string& seedId, int64_t time, FlowerType type,
                                  StageTyope sType) {
  auto& list = F().flower;
  if (!list) list = NewList<Ref<FlowerVo>>();
  Ref<FlowerVo> rec = SelectUserFlower(id);
  if (!rec) {
    rec = std::make_shared<FlowerVo>();
    list->push_back(rec);
  }
  rec->id = id;
  rec->seedId = seedId;
  rec->time = time;
  rec->flowerType = type;
  rec->stageType = sType;
  SaveJSON();
}

void PlayerDataUtil::RemoveFlowerInfo(const std::string& id) {
  if (auto list = F().flower) {
    // Null entries are passed over and only the first match is erased, which is enough while
    // UpdateFlower keeps the ids unique.
    auto it = std::find_if(list->begin(), list->end(), [&](const Ref<FlowerVo>& f) { return f && f->id == id; });
    if (it != list->end()) list->erase(it);
  }
  SaveJSON();
}

void PlayerDataUtil::AddFlowerState(const std::string& key, const std::string& id) {
  auto dic = F().FlowerState ? F().FlowerState : NewDic<std::string, SavedText>();
  dic->Add(key, id);
  // Needed when the dictionary was made just above: until it is handed to the setter, only this
  // local refers to it and the new entry would be lost.
  FlowerState(dic);
}

void PlayerDataUtil::UpdatePBFlower(int seedId, int num) {
  player_ops::AddToCount(F().PbFlowerDictionary, seedId, num);
  SaveJSON();
}

// Stamina and calendar fields ---------------------------------------------------

void PlayerDataUtil::UpdatePower(int num) {
  power(num);
  SaveJSON();
}

void PlayerDataUtil::UpdateRecoverPower(int64_t num) {
  recoverPowerTime(num);
  SaveJSON();
}

void PlayerDataUtil::UpdateStartTime(int64_t num) {
  StartTime(num);
  SaveJSON();
}

// Workshop, rooms and furniture ------------------------------------------------------

void PlayerDataUtil::UpdateMakeSeedNum(int seedId, int num) {
  MakeSeedDic();  // made when missing
  player_ops::AddToCount(F().makeSeedDic, seedId, num);
  SaveJSON();
}

void PlayerDataUtil::UpdateRoom(const Ref<RoomVo>& dataRoomVo) {
  if (!dataRoomVo) return;
  auto& rooms = F().RoomList;
  if (!rooms) rooms = NewDic<int, Ref<RoomVo>>();
  // A room that is already recorded ends the call here, so the first record stays and nothing is
  // saved.
  if (!rooms->Add(dataRoomVo->id, dataRoomVo)) return;
  auto& pieces = F().FurnitureList;
  if (!pieces) pieces = NewDic<int, ListRef<Ref<FurnitureVo>>>();
  // Furniture can be recorded before its room, since UpdateFurniture makes the list itself. An
  // existing list is kept so that those pieces are not lost.
  if (!pieces->Get(dataRoomVo->id)) pieces->Set(dataRoomVo->id, NewList<Ref<FurnitureVo>>());
  SaveJSON();
}

void PlayerDataUtil::UpdateFurniture(const Ref<FurnitureVo>& data) {
  if (!data) return;
  auto& pieces = F().FurnitureList;
  if (!pieces) pieces = NewDic<int, ListRef<Ref<FurnitureVo>>>();
  // This must stay a reference to the dictionary's slot; with a copy, the list made on the next
  // line would never reach the saved state.
  ListRef<Ref<FurnitureVo>>& list = pieces->GetOrAdd(data->home);
  if (!list) list = NewList<Ref<FurnitureVo>>();
  for (const auto& p : *list)
    if (p && p->id == data->id) return;
  list->push_back(data);
  // The set is complete when the owned pieces equal the table's rows for this home: with 8 rows,
  // the eighth distinct piece reports the achievement. A repeated piece has returned above, so it
  // neither lengthens the list nor reports again.
  const auto* rows = JsonDic::dicFurniture.Find(data->home);
  if (rows && rows->size() == list->size()) UpdateUserAchievement("11", 0);
  SaveJSON();
}

void PlayerDataUtil::UpdateChooseRoomId(int id) {
  chooseRoomId(id);
  SaveJSON();
}

void PlayerDataUtil::UpdateBlindBoxTime(int num) { BlindBoxTime(num); }
