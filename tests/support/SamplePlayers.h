/*
 * Builds a large PlayerVo purely in memory. LateGamePlayer fills the collections one after
 * another, using SampleLook for every set of worn clothes, which in turn makes 32 slots with
 * SampleSlot. The values set here are constants or come from loop counters, so the same photoDir
 * gives the same contents each time. Ids are chosen to agree across collections, so changing one
 * range can break references from another.
 */
#pragma once
// Players for measurements, fuzzing and damage tests: the same state the
// game would hold after weeks of play, made in code.
#include <memory>
#include <string>

#include "data/player/PlayerVo.h"

// The type follows the slot number and cycles through 0 to 10, independent of the piece in equip.
inline Ref<SlotVo> SampleSlot(int i, const std::string& equip) {
  auto s = std::make_shared<SlotVo>();
  s->slotName = "slot_" + std::to_string(i);
  s->imgName = "img_" + equip + "_" + std::to_string(i);
  s->type = static_cast<Equipe>(i % 11);
  s->equipID = equip;
  return s;
}

// The ids stay within 10000 to 10449, the pieces LateGamePlayer owns. Seed 1 starts at 10037, then
// 10048; seed 4 reaches 10039 at slot 31, as 148 + 341 = 489 wraps to 39. The step of 11 never
// laps 450 in 32 slots, so a look has no piece twice.
inline ListRef<Ref<SlotVo>> SampleLook(int seed) {
  auto l = NewList<Ref<SlotVo>>();
  for (int i = 0; i < 32; ++i) l->push_back(SampleSlot(i, std::to_string(10000 + (seed * 37 + i * 11) % 450)));
  return l;
}

// A player late in the game: every system used for weeks. Photos are under
// `photoDir`.
inline Ref<PlayerVo> LateGamePlayer(const std::string& photoDir) {
  auto vo = std::make_shared<PlayerVo>();
  vo->TAID = "d41d8cd98f00b204e9800998ecf8427e1700000000000";
  vo->name = "晚风里的花";
  vo->pUid = "uid-1234567890";
  vo->isAdult = vo->isProtocol = true;
  vo->level->level = 30;
  for (int k : {1, 2, 3}) vo->ItemDic->Add(k, 100000 + k);
  // Gives ids 40, 50 and so on up to 390, which cannot collide with 1 to 3 above.
  for (int k = 4; k < 40; ++k) vo->ItemDic->Add(k * 10, k);
  vo->StartTime = 1700000000000;
  vo->guid = 10000;
  vo->ChallengeLevel = 40;
  for (int i = 0; i < 20; ++i) vo->functionGuid->push_back(std::to_string(1018 + i * 2));
  // Each piece is one shared object, entered in the full list and again in the quality, suit and
  // style indexes, so a change to it is seen through all of them.
  for (int i = 0; i < 450; ++i) {
    auto e = std::make_shared<UserEquipVo>();
    e->type = static_cast<Equipe>(i % 9);
    e->id = std::to_string(10000 + i);
    e->iconName = "icon_" + e->id;
    vo->equip->push_back(e);
    auto q = static_cast<EnemuType::ClotheQuality>(1 + i % 6);
    // GetOrAdd hands back a reference to the entry, so the list made on first use is stored in the
    // dictionary itself. The suit and style indexes work the same way.
    auto& byQ = vo->typeByEquip->GetOrAdd(q);
    if (!byQ) byQ = NewList<Ref<UserEquipVo>>();
    byQ->push_back(e);
    // Seven pieces to a suit: pieces 0 to 6 go to suit 100, and the last suit, 164, gets only
    // pieces 448 and 449.
    auto& bySuit = vo->suitByEquip->GetOrAdd(100 + i / 7);
    if (!bySuit) bySuit = NewList<Ref<UserEquipVo>>();
    bySuit->push_back(e);
    // Piece 1, for example, is listed under style1 and style5.
    for (int s : {i % 12, (i * 5) % 12}) {
      auto& byStyle = vo->styleByEquip->GetOrAdd("style" + std::to_string(s));
      if (!byStyle) byStyle = NewList<Ref<UserEquipVo>>();
      byStyle->push_back(e);
    }
  }
  vo->slot = SampleLook(0);
  for (int i = 0; i < 40; ++i) {
    auto s = std::make_shared<UserSeedVo>();
    s->id = std::to_string(101 + i);
    // The first seed has a count of 0, so a used-up seed is covered too.
    s->seedCount = i;
    s->iconName = "zhongzibao_" + s->id;
    s->rank = "SP";
    vo->userSeed->push_back(s);
  }
  for (int i = 0; i < 12; ++i) {
    auto f = std::make_shared<FlowerVo>();
    f->id = std::to_string(i);
    // Flowers grow from seeds 101 to 112, all of which are in userSeed above.
    f->seedId = std::to_string(101 + i);
    f->time = 1700000000000 + i;
    f->flowerType = FlowerType::GROWUP;
    f->stageType = StageTyope::WATERING;
    vo->flower->push_back(f);
  }
  for (int i = 0; i < 4; ++i) {
    auto t = std::make_shared<DailyTaskVo>();
    t->id = i + 1;
    t->name = "每日任务";
    t->icon = "task_icon";
    vo->dailyTask->push_back(t);
  }
  for (int i = 0; i < 130; ++i) {
    auto c = std::make_shared<UserColorVo>();
    c->id = 5000 + i;
    c->isEquip = i % 3 == 0;
    vo->userClothesColor->push_back(c);
  }
  for (int id = 1; id <= 4; ++id) {
    auto d = std::make_shared<IslanderData>();
    d->ID = id;
    d->name = "岛民";
    d->head = "head";
    d->QIconRes = d->QPicRES = "pic";
    d->describe = d->textStr = d->textStr1 = "一段介绍文字";
    // Unlock levels 3, 6, 9 and 12, all below the player's level 30.
    d->unlockLev = id * 3;
    d->DayTimeList = NewList<int>();
    d->WeekTimeList = NewList<int>();
    d->ShopByGemcoiinList = NewList<int>();
    for (int k = 1; k <= 6; ++k) d->DayTimeList->push_back(k);
    for (int k = 1; k <= 7; ++k) d->WeekTimeList->push_back(k);
    for (int k = 0; k < 20; ++k) d->ShopByGemcoiinList->push_back(1000 + k);
    d->shopList = NewList<Ref<IslanderData::shopState>>();
    for (int k = 0; k < 9; ++k) {
      auto s = std::make_shared<IslanderData::shopState>();
      s->OnlyId = k;
      // Shop entries point at clothes 10000 to 10008, which the player already owns.
      s->Id = 10000 + k;
      d->shopList->push_back(s);
    }
    vo->islander->Add(id, d);
  }
  for (int i = 1; i <= 15; ++i) {
    auto a = std::make_shared<UserCompleteAchievement>();
    a->id = i;
    vo->userCompleteAchievement->push_back(a);
  }
  for (int m = 0; m < 7; ++m) vo->Material->Add(static_cast<EnemuType::MaterialType>(m), 50 + m);
  for (int r = 1; r <= 5; ++r) {
    auto room = std::make_shared<RoomVo>();
    room->id = r;
    room->name = "房间";
    room->PicRes = "room_pic";
    room->MatType = {1, 2, 3};
    room->MatNum = {10, 20, 30};
    vo->RoomList->Add(r, room);
    auto list = NewList<Ref<FurnitureVo>>();
    for (int k = 0; k < 8; ++k) {
      auto f = std::make_shared<FurnitureVo>();
      // The room number leads the id: piece 4 of room 3 is 304.
      f->id = r * 100 + k;
      f->name = "家具";
      f->home = r;
      f->IconRes = f->PicRes = "furniture_pic";
      f->MatType = {1, 2};
      f->MatNum = {3, 4};
      list->push_back(f);
    }
    vo->FurnitureList->Add(r, list);
  }
  // These entries keep their default values; only their number is set here.
  for (int i = 0; i < 6; ++i) vo->dailyStroe->push_back(std::make_shared<dailyStore>());
  for (int i = 0; i < 7; ++i) vo->DailyAttendances->push_back(std::make_shared<dailyAttendance>());
  vo->dailyAttendanceTimer = std::make_shared<std::vector<SavedText>>(std::vector<SavedText>{"24", "11", "30"});
  for (int i = 0; i < 40; ++i) {
    vo->PbFlowerDictionary->Add(101 + i, i);
    vo->HaveAlbumCardList->Add(i, 1700000000000 + i);
    vo->ClotheGuaranteedDic->Add(100 + i, i % 10);
    vo->VideoCount->Add("FLOWERPOT_" + std::to_string(i), i);
    vo->DailyVideoCount->Add("DAILY_SEED_SHOP_" + std::to_string(i), 1);
  }
  for (int i = 1; i <= 4; ++i) {
    auto o = std::make_shared<OutfitData>();
    o->id = i;
    o->name = "搭配";
    // Seeds 1 to 4 here, 0 for the current look and 11 to 14 for the photos, so no two looks are
    // the same.
    o->slot = SampleLook(i);
    o->dicEquipe = NewDic<Equipe, ListRef<Ref<SlotVo>>>();
    for (const auto& s : *o->slot) {
      // Groups the outfit's own slots by type without copying them. With 32 slots, types 0 to 9
      // get three each and type 10 gets two.
      auto& group = o->dicEquipe->GetOrAdd(s->type);
      if (!group) group = NewList<Ref<SlotVo>>();
      group->push_back(s);
    }
    vo->DicOutfit->Add(i, o);
  }
  for (int i = 1; i <= 4; ++i) {
    auto topics = NewDic<int, int>();
    for (int t = 0; t < 10; ++t) topics->Add(t, t % 3);
    vo->DicNpcTopic->Add(i, topics);
    vo->DicNpcDailyReward->Add(i, 1);
  }
  vo->SandOfTime = std::make_shared<TimeMachine>();
  for (int i = 0; i < 30; ++i) {
    auto t = std::make_shared<UserRookieTask>();
    t->id = i;
    vo->UserRookieTest->push_back(t);
  }
  // Made here before the first Add, unlike ItemDic or RoomList, which a new PlayerVo must already
  // hold.
  vo->NoticePhoto = NewDic<int, Ref<NoticeData>>();
  for (int i = 1; i <= 4; ++i) {
    auto n = std::make_shared<NoticeData>();
    n->id = i;
    // Only the path is stored; no picture is written, so a caller that needs the files has to
    // create them.
    n->spritePath = photoDir + "/photo_" + std::to_string(i) + ".png";
    n->saveTime = 1700000000000;
    n->slot = SampleLook(10 + i);
    n->LikeClothesList = NewDic<int, int>();
    n->CollectClothesList = NewDic<int, int>();
    for (int k = 0; k < 20; ++k) {
      n->LikeClothesList->Add(10000 + k, k);
      n->CollectClothesList->Add(10000 + k, k * 2);
    }
    vo->NoticePhoto->Add(i, n);
  }
  vo->NoticeHistoryPhoto = NewDic<int, Ref<NoticeHistoryData>>();
  for (int i = 1; i <= 10; ++i) {
    auto h = std::make_shared<NoticeHistoryData>();
    h->id = i;
    h->spritePath = photoDir + "/history_" + std::to_string(i) + ".png";
    vo->NoticeHistoryPhoto->Add(i, h);
  }
  vo->AllFollowTask = NewList<Ref<FollowTaskData>>();
  for (int i = 0; i < 6; ++i) {
    auto t = std::make_shared<FollowTaskData>();
    t->id = i;
    t->word = "热门话题";
    t->taskType = FollowTaskType::HOT;
    vo->AllFollowTask->push_back(t);
  }
  // Shares the first three of the six tasks, so AllFollowTask has to be filled before this line.
  vo->FollowTask->assign(vo->AllFollowTask->begin(), vo->AllFollowTask->begin() + 3);
  for (int i = 0; i < 10; ++i) vo->TAStr->push_back("event_" + std::to_string(i));
  for (int i = 0; i < 5; ++i) vo->UsedCode->push_back("CODE" + std::to_string(i));
  return vo;
}

