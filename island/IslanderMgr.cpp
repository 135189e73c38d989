/*
 * Creates the player's islander records from the friend table on first start, then sorts them and
 * checks them against the calendar. InitIslanderManager has to run before the records are read,
 * since GetAllIslander returns an empty list until they are stored. The week and time checks read
 * the number lists that TransFriendJsonToData parsed from the table's text.
 */
#include "island/IslanderMgr.h"

#include <algorithm>
#include <tuple>

#include "app/core/Utils.h"
#include "data/clocks/SeasonTimeData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

namespace {
bool Holds(const ListRef<int>& list, int v) { return list && std::find(list->begin(), list->end(), v) != list->end(); }

ListRef<int> IntList(const std::string& text) {
  // Empty text gives a null list, not an empty one. Holds takes null as no match, so an islander
  // with no day_time fails CheckTimeType at any hour.
  if (text.empty()) return nullptr;
  auto list = NewList<int>();
  for (int v : Utils::StringToIntArray(text)) list->push_back(v);
  return list;
}
}  // namespace

void IslanderMgr::InitIslanderManager() {
  if (auto* data = IslanderDataScript::Instance()) data->InitIslanderData();
}

Ref<IslanderDataScript::IslanderData> TransFriendJsonToData(const FriendVo& vo) {
  using IslanderData = IslanderDataScript::IslanderData;
  auto d = std::make_shared<IslanderData>();
  d->ID = vo.id;
  d->name = vo.name;
  d->head = vo.iconRes;
  d->QIconRes = vo.QiconRes;
  d->QPicRES = vo.QPicRes;
  d->describe = vo.word1;
  d->textStr = vo.word2;
  d->textStr1 = vo.word3;
  d->unlockLev = vo.unlock_level;
  d->shopType = vo.storetype;
  d->DayTimeList = IntList(vo.day_time);
  d->WeekTimeList = IntList(vo.week_time);
  d->ShopByGemcoiinList = IntList(vo.goodsID_gemcoiin);
  d->ShopByVideoList = IntList(vo.goodsID_video);
  // Unlike the parsed lists, this one starts empty and never null.
  d->shopList = NewList<Ref<IslanderData::shopState>>();
  return d;
}

void IslanderDataScript::InitIslanderData() {
  auto saved = PlayerDataUtil::islanderList();
  // One saved record is enough to skip the setup, so progress is not overwritten; table rows added
  // later do not reach such a player here.
  if (saved && !saved->empty()) return;
  auto dic = NewDic<int, Ref<IslanderData>>();
  for (const auto& [id, vo] : JsonDic::dicFrend) dic->Set(vo->id, TransFriendJsonToData(*vo));
  PlayerDataUtil::islanderList(dic);
  PlayerDataUtil::SaveJSON();
}

std::vector<Ref<IslanderDataScript::IslanderData>> IslanderDataScript::GetAllIslander() const {
  std::vector<Ref<IslanderData>> all;
  if (auto dic = PlayerDataUtil::islanderList())
    for (const auto& [id, d] : *dic)
      if (d) all.push_back(d);
  std::stable_sort(all.begin(), all.end(), [](const Ref<IslanderData>& a, const Ref<IslanderData>& b) {
    // False sorts before true, so the negation puts signed-in islanders first within an unlock
    // level: id 9 signed in comes before id 2 that is not.
    return std::make_tuple(a->unlockLev, !a->isSignIn, a->ID) < std::make_tuple(b->unlockLev, !b->isSignIn, b->ID);
  });
  return all;
}

bool IslanderMgr::CheckWeek(const IslanderDataScript::IslanderData& data) const {
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  // The calendar's value counts from 0 and the table's from 1, so value 0 looks for 1 in the list.
  return calendar && Holds(data.WeekTimeList, static_cast<int>(calendar->GetWeek()) + 1);
}

bool IslanderMgr::CheckTimeType(const IslanderDataScript::IslanderData& data) const {
  SeasonTimeData* calendar = SeasonTimeData::Instance();
  return calendar && Holds(data.DayTimeList, static_cast<int>(calendar->GetTimeType()) + 1);
}

void IslanderMgr::SetIslanderLandingTime(const Ref<IslanderDataScript::IslanderData>& data, int64_t time,
                                         int timeIndex) {
  if (!data) return;
  data->LanderTime = time;
  data->LanderIndex = timeIndex;
  // The record is passed on after both fields are set, so the update sees the new landing time and
  // index together.
  PlayerDataUtil::UpdateIslander(data);
}
