#include "island/IslanderMgr.h"

#include "app/core/Utils.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"

namespace {
ListRef<int> IntList(const std::string& text) {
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
  d->shopList = NewList<Ref<IslanderData::shopState>>();
  return d;
}

void IslanderDataScript::InitIslanderData() {
  auto saved = PlayerDataUtil::islanderList();
  if (saved && !saved->empty()) return;
  auto dic = NewDic<int, Ref<IslanderData>>();
  for (const auto& [id, vo] : JsonDic::dicFrend) dic->Set(vo->id, TransFriendJsonToData(*vo));
  PlayerDataUtil::islanderList(dic);
  PlayerDataUtil::SaveJSON();
}
