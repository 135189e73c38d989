// The exact bytes of the save stream. The encoder is tuned for speed; these
// tests pin its output for generated players (shared records and lists,
// empty and null collections, long runs of nulls, repeated texts) to the
// bytes it wrote before, and check that the generic MS-NRBF writer lays out
// what the reader makes of the stream exactly as the encoder did.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/player/PlayerVoCodec.h"
#include "engine/serial/Nrbf.h"
#include "island/IslanderDataScript.h"

namespace {

namespace nrbf = bw::nrbf;

// A small deterministic generator: the same players on every machine.
struct Lcg {
  // The whole state of the generator. Helpers take Lcg by reference so that they advance this one
  // sequence; a copy would replay draws already used.
  uint32_t s;
  // Gives 0 to n - 1, so n must not be 0. The state wraps modulo 2^32, and the shift drops its low
  // bits, which repeat after short cycles in a generator of this kind.
  uint32_t Next(uint32_t n) {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) % n;
  }
  // Uses up one draw whatever the outcome: Chance(30) is true for draws 0 to 29 of 0 to 99.
  bool Chance(uint32_t percent) { return Next(100) < percent; }
};

// One draw in five gives null; the others give a new empty list, which the caller may fill or
// leave empty. Callers have to test the result before adding to it.
template <class T>
ListRef<T> MaybeList(Lcg& r) {
  // Null, empty or made: all three are stored differently.
  const uint32_t k = r.Next(5);
  if (k == 0) return nullptr;
  return NewList<T>();
}

// Takes three draws, in statement order. Image and equip ids come from small ranges (40 and 60
// values), so slots repeat each other's texts, while slotName follows the index.
Ref<SlotVo> Slot(Lcg& r, int i) {
  auto s = std::make_shared<SlotVo>();
  s->slotName = "slot_" + std::to_string(i);
  s->imgName = "img_" + std::to_string(r.Next(40));
  s->type = static_cast<Equipe>(r.Next(11));
  s->equipID = std::to_string(10000 + r.Next(60));
  return s;
}

// Makes exactly n entries, about one in ten of them null. A null entry uses one draw and a filled
// one four, so what follows in the sequence depends on the outcome.
ListRef<Ref<SlotVo>> Look(Lcg& r, int n) {
  auto l = NewList<Ref<SlotVo>>();
  for (int i = 0; i < n; ++i) l->push_back(r.Chance(10) ? nullptr : Slot(r, i));
  return l;
}

// A player after weeks of play; `seed` varies sizes, nulls and sharing.
Ref<PlayerVo> GeneratedPlayer(uint32_t seed) {
  // All random choices below come from this one sequence. Adding, removing or reordering a single
  // draw shifts everything after it, and with it the sizes and hashes in kPinned.
  Lcg r{seed};
  auto vo = std::make_shared<PlayerVo>();
  vo->TAID = "d41d8cd98f00b204e9800998ecf8427e" + std::to_string(seed);
  vo->name = "晚风里的花";
  vo->pUid = seed % 2 ? "" : "uid-1234567890";
  vo->isAdult = r.Chance(50);
  // The level object comes with the new PlayerVo and is written here before it may be dropped two
  // lines below; the other order would dereference null.
  vo->level->level = 1 + static_cast<int>(r.Next(40));
  // Zero or negative, down to -999, so that signed values are stored too.
  vo->level->EXP = -static_cast<int>(r.Next(1000));
  if (r.Chance(20)) vo->level = nullptr;
  // Some players have no items: the first Dictionary<int,int> of the stream
  // is then one without pairs, whose class record the later ones cannot use.
  const int items = seed % 4 == 3 ? 0 : static_cast<int>(r.Next(60));
  // Keys are drawn from 500 values and may repeat. Set then replaces the earlier value, so the
  // dictionary can end with fewer than `items` pairs.
  for (int k = 0; k < items; ++k) vo->ItemDic->Set(static_cast<int>(r.Next(500)), k);
  // Too large for 32 bits, so the stream has to carry the full 64-bit value.
  vo->StartTime = 1700000000000 + seed;
  vo->RecoverPowerTime = -1;
  vo->guid = 10000;
  // The bound is drawn again before each pass, here and in the similar loops below. With draws 9,
  // 3, 2 the loop runs for i = 0 and 1 and stops at i = 2. Moving the draw out of the condition
  // would change the rest of the player.
  for (int i = 0; i < static_cast<int>(r.Next(25)); ++i) vo->functionGuid->push_back(std::to_string(1018 + i * 2));

  std::vector<Ref<UserEquipVo>> owned;
  // Drawn once, unlike the bounds in the loop conditions, so a player has between 100 and 499
  // equips.
  const int equips = 100 + static_cast<int>(r.Next(400));
  for (int i = 0; i < equips; ++i) {
    auto e = std::make_shared<UserEquipVo>();
    e->type = static_cast<Equipe>(r.Next(12));
    e->id = std::to_string(10000 + i);
    e->iconName = r.Chance(30) ? "icon_shared" : "icon_" + e->id;
    owned.push_back(e);
    // The same object goes into this list and the grouped ones below, so the stream has to refer
    // back to one record instead of repeating it.
    vo->equip->push_back(e);
    // GetOrAdd hands back a reference to the dictionary's own value, null for a new key, so
    // assigning to byQ stores the list in the dictionary.
    auto& byQ = vo->typeByEquip->GetOrAdd(static_cast<EnemuType::ClotheQuality>(1 + r.Next(6)));
    if (!byQ) byQ = NewList<Ref<UserEquipVo>>();
    byQ->push_back(e);
    // Seven equips in a row form a suit: i = 0 to 6 go under key 100, i = 7 to 13 under 101.
    auto& bySuit = vo->suitByEquip->GetOrAdd(100 + i / 7);
    if (!bySuit) bySuit = r.Chance(10) ? byQ : NewList<Ref<UserEquipVo>>();  // a list held twice
    // If the suit holds the same list as byQ, this adds e to that list a second time.
    bySuit->push_back(e);
    auto& byStyle = vo->styleByEquip->GetOrAdd("style" + std::to_string(r.Next(12)));
    if (!byStyle) byStyle = NewList<Ref<UserEquipVo>>();
    byStyle->push_back(r.Chance(5) ? nullptr : e);
  }
  // An empty list and a null value under existing keys are different in the stream. Neither key
  // can clash with style0 to style11 made above.
  vo->styleByEquip->Add("empty", NewList<Ref<UserEquipVo>>());
  vo->styleByEquip->Add("none", nullptr);
  vo->slot = Look(r, 1 + static_cast<int>(r.Next(40)));
  for (int i = 0; i < static_cast<int>(r.Next(50)); ++i) {
    auto s = std::make_shared<UserSeedVo>();
    s->id = std::to_string(101 + i);
    s->seedCount = i;
    s->iconName = "zhongzibao_" + s->id;
    s->rank = r.Chance(50) ? "SP" : "";
    vo->userSeed->push_back(s);
  }
  for (int i = 0; i < static_cast<int>(r.Next(14)); ++i) {
    auto f = std::make_shared<FlowerVo>();
    f->id = std::to_string(i);
    f->seedId = std::to_string(101 + i);
    f->time = 1700000000000 + i;
    f->flowerType = static_cast<FlowerType>(r.Next(5));
    f->stageType = static_cast<StageTyope>(r.Next(5));
    vo->flower->push_back(f);
  }
  for (int i = 0; i < 4; ++i) {
    auto t = std::make_shared<DailyTaskVo>();
    t->id = i + 1;
    t->name = "每日任务";
    t->icon = "task_icon";
    t->IsOnce = r.Chance(50);
    vo->dailyTask->push_back(t);
  }
  // Past 512 entries: a run of more than 255 nulls at the end of the list.
  const int colors = seed % 3 == 0 ? 513 : static_cast<int>(r.Next(200));
  // .NET lists double their capacity, so 513 entries take 1024 places, 511 of them null. Among
  // seeds 1 to 8 this happens for 3 and 6, and also for player 1002 in the holder of seed 2.
  for (int i = 0; i < colors; ++i) {
    auto c = std::make_shared<UserColorVo>();
    c->id = 5000 + i;
    c->isEquip = i % 3 == 0;
    vo->userClothesColor->push_back(c);
  }
  // The bound is at least 1, so islander 1 is made for each player, though its entry may be null.
  for (int id = 1; id <= 1 + static_cast<int>(r.Next(6)); ++id) {
    auto d = std::make_shared<IslanderDataScript::IslanderData>();
    d->ID = id;
    d->name = "岛民";
    d->describe = d->textStr = "一段介绍文字";
    d->unlockLev = id * 3;
    d->DayTimeList = MaybeList<int>(r);
    d->WeekTimeList = MaybeList<int>(r);
    d->ShopByGemcoiinList = MaybeList<int>(r);
    if (d->DayTimeList)
      for (int k = 0; k < static_cast<int>(r.Next(9)); ++k) d->DayTimeList->push_back(k);
    if (d->ShopByGemcoiinList)
      for (int k = 0; k < static_cast<int>(r.Next(30)); ++k) d->ShopByGemcoiinList->push_back(1000 + k);
    d->shopList = MaybeList<Ref<IslanderDataScript::IslanderData::shopState>>(r);
    if (d->shopList)
      for (int k = 0; k < static_cast<int>(r.Next(10)); ++k) {
        auto s = std::make_shared<IslanderDataScript::IslanderData::shopState>();
        s->OnlyId = k;
        s->Id = 10000 + k;
        s->IsLock = r.Chance(50);
        d->shopList->push_back(s);
      }
    d->LanderTime = 1700000000000 + id;
    // The islander is built in full before this draw, so storing null instead leaves its draws
    // used up and its key present.
    vo->islander->Add(id, r.Chance(10) ? nullptr : d);
  }
  for (int i = 1; i <= static_cast<int>(r.Next(20)); ++i) {
    auto a = std::make_shared<UserCompleteAchievement>();
    a->id = i;
    a->isOver = r.Chance(50);
    vo->userCompleteAchievement->push_back(a);
  }
  for (int m = 0; m < static_cast<int>(r.Next(8)); ++m)
    vo->Material->Add(static_cast<EnemuType::MaterialType>(m), 50 + m);
  for (int room = 1; room <= static_cast<int>(r.Next(6)); ++room) {
    auto rv = std::make_shared<RoomVo>();
    rv->id = room;
    rv->name = "房间";
    rv->PicRes = "room_pic";
    for (int k = 0; k < static_cast<int>(r.Next(5)); ++k) {
      rv->MatType.push_back(k + 1);
      rv->MatNum.push_back(10 * k);
    }
    vo->RoomList->Add(room, rv);
    auto list = NewList<Ref<FurnitureVo>>();
    for (int k = 0; k < static_cast<int>(r.Next(9)); ++k) {
      auto f = std::make_shared<FurnitureVo>();
      // k stays below 8, so ids of different rooms never meet: room 2, k = 3 gives 203.
      f->id = room * 100 + k;
      f->name = "家具";
      f->home = room;
      f->IconRes = f->PicRes = "furniture_pic";
      f->MatType = {1, 2};
      list->push_back(f);
    }
    vo->FurnitureList->Add(room, list);
  }
  for (int i = 0; i < 6; ++i) vo->dailyStroe->push_back(std::make_shared<dailyStore>());
  for (int i = 0; i < 7; ++i) vo->DailyAttendances->push_back(std::make_shared<dailyAttendance>());
  if (r.Chance(30))
    vo->dailyAttendanceTimer = nullptr;
  else
    vo->dailyAttendanceTimer = std::make_shared<std::vector<SavedText>>(std::vector<SavedText>{"24", "11", "24"});
  for (int i = 0; i < static_cast<int>(r.Next(45)); ++i) {
    vo->PbFlowerDictionary->Add(101 + i, i);
    vo->HaveAlbumCardList->Add(i, 1700000000000 + i);
    vo->ClotheGuaranteedDic->Add(100 + i, i % 10);
    vo->VideoCount->Add("FLOWERPOT_" + std::to_string(i), i);
    vo->DailyVideoCount->Add("DAILY_SEED_SHOP_" + std::to_string(i), 1);
    vo->FlowerState->Add(std::to_string(i), r.Chance(50) ? "FLOWERPOT_3" : "");
  }
  for (int i = 0; i < static_cast<int>(r.Next(30)); ++i) vo->ShareAlbumCardList->push_back(i);
  if (r.Chance(30)) vo->PhotoFrame = nullptr;
  // Built once and handed to outfits and notice photos alike, so one list can be reached from
  // distant parts of the player. Its draws are used even if nobody takes it.
  const auto sharedLook = Look(r, 8);
  for (int i = 1; i <= static_cast<int>(r.Next(6)); ++i) {
    auto o = std::make_shared<OutfitData>();
    o->id = i;
    o->name = "搭配";
    // Only the chosen branch runs: taking the shared look uses no further draws. Either way the
    // list is not null, as the loop below needs.
    o->slot = r.Chance(30) ? sharedLook : Look(r, static_cast<int>(r.Next(33)));
    o->dicEquipe = NewDic<Equipe, ListRef<Ref<SlotVo>>>();
    for (const auto& s : *o->slot) {
      // Null slots have no type to group by; they stay in the look only.
      if (!s) continue;
      auto& group = o->dicEquipe->GetOrAdd(s->type);
      if (!group) group = NewList<Ref<SlotVo>>();
      group->push_back(s);
    }
    vo->DicOutfit->Add(i, o);
  }
  for (int i = 1; i <= static_cast<int>(r.Next(6)); ++i) {
    auto topics = NewDic<int, int>();
    for (int t = 0; t < static_cast<int>(r.Next(12)); ++t) topics->Add(t, t % 3);
    vo->DicNpcTopic->Add(i, r.Chance(15) ? nullptr : topics);
    vo->DicNpcDailyReward->Add(i, 1);
  }
  if (r.Chance(70)) {
    vo->SandOfTime = std::make_shared<TimeMachine>();
    vo->SandOfTime->freeTime = 86400;
  }
  for (int i = 0; i < static_cast<int>(r.Next(35)); ++i) {
    auto t = std::make_shared<UserRookieTask>();
    t->id = i;
    vo->UserRookieTest->push_back(t);
  }
  if (r.Chance(80)) {
    vo->NoticePhoto = NewDic<int, Ref<NoticeData>>();
    for (int i = 1; i <= static_cast<int>(r.Next(5)); ++i) {
      auto n = std::make_shared<NoticeData>();
      n->id = i;
      n->spritePath = "/data/photo_" + std::to_string(i) + ".png";
      n->saveTime = 1700000000000;
      n->slot = r.Chance(30) ? sharedLook : Look(r, 32);
      n->LikeClothesList = NewDic<int, int>();
      n->CollectClothesList = r.Chance(20) ? nullptr : NewDic<int, int>();
      for (int k = 0; k < static_cast<int>(r.Next(25)); ++k) {
        n->LikeClothesList->Add(10000 + k, k);
        // The collected list is null for about one photo in five, while the liked list above is
        // there for each photo.
        if (n->CollectClothesList) n->CollectClothesList->Add(10000 + k, k * 2);
      }
      vo->NoticePhoto->Add(i, n);
    }
  }
  vo->NoticeHistoryPhoto = NewDic<int, Ref<NoticeHistoryData>>();
  for (int i = 1; i <= static_cast<int>(r.Next(12)); ++i) {
    auto h = std::make_shared<NoticeHistoryData>();
    h->id = i;
    h->spritePath = "/data/history_" + std::to_string(i) + ".png";
    vo->NoticeHistoryPhoto->Add(i, h);
  }
  if (r.Chance(80)) {
    vo->AllFollowTask = NewList<Ref<FollowTaskData>>();
    for (int i = 0; i < 6; ++i) {
      auto t = std::make_shared<FollowTaskData>();
      t->id = i;
      t->word = "热门话题";
      t->taskType = static_cast<FollowTaskType>(r.Next(4));
      vo->AllFollowTask->push_back(t);
    }
    // Shares the first three task objects with the full list, which has six by now, so begin() + 3
    // is in range. The null added next makes four entries.
    vo->FollowTask->assign(vo->AllFollowTask->begin(), vo->AllFollowTask->begin() + 3);
    vo->FollowTask->push_back(nullptr);
  }
  for (int i = 0; i < static_cast<int>(r.Next(12)); ++i) vo->TAStr->push_back("event_" + std::to_string(i % 5));
  for (int i = 0; i < static_cast<int>(r.Next(6)); ++i) vo->UsedCode->push_back("CODE" + std::to_string(i));
  return vo;
}

// A failed encode is reported but does not stop the test; the caller then goes on with whatever
// bytes were written.
std::vector<uint8_t> Encode(const PlayerHolder& holder) {
  std::vector<uint8_t> bytes;
  std::string err;
  EXPECT_TRUE(PlayerVoCodec::Encode(holder, bytes, err)) << err;
  return bytes;
}

// The second entry depends on seed % 4: null for 1, a whole other player for 2 (seed 2 adds player
// 1002), none for 0 and 3.
PlayerHolder Holder(uint32_t seed) {
  PlayerHolder h;
  h.Add("playerVo", GeneratedPlayer(seed));
  if (seed % 4 == 1) h.Add("spare", nullptr);
  if (seed % 4 == 2) h.Add("previous", GeneratedPlayer(seed + 1000));
  return h;
}

uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

// Pads to 16 lower-case digits, the form used in kPinned, so a hash with leading zeros still
// compares equal as text. With the terminator that takes 17 of the 20 chars.
std::string Hex(uint64_t v) {
  char buf[20];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Size and FNV-1a hash of the stream of each generated holder, as written
// by the graph-building encoder this one replaced (seeds 2, 4 and 6 since
// a dictionary's Version counts values set on keys it held, as .NET's does).
struct Pinned {
  uint32_t seed;
  size_t size;
  const char* hash;
};
// Seeds 1 to 8 meet each case of seed % 4 twice: a null second entry (1, 5), a second player (2,
// 6), no items (3, 7) and none of these (4, 8).
const Pinned kPinned[] = {
    {1, 83676, "a8d97ce8bfd90c48"}, {2, 137093, "40f5bde861fce3cd"}, {3, 96289, "216d414669a90966"},
    {4, 80690, "2cbd813817c0aa73"}, {5, 90973, "fd9e787d5f285134"}, {6, 130249, "d341051b7a032c60"},
    {7, 88028, "ee96958b00f9c75d"}, {8, 82010, "c0ce9e2e9bbc8bd5"},
};

// A mismatch can come from the generator above as well as from the encoder, since the hashes cover
// both.
TEST(SaveEncoding, GeneratedPlayersEncodeToThePinnedBytes) {
  for (const Pinned& p : kPinned) {
    SCOPED_TRACE("seed " + std::to_string(p.seed));
    const std::vector<uint8_t> bytes = Encode(Holder(p.seed));
    EXPECT_EQ(bytes.size(), p.size);
    EXPECT_EQ(Hex(Fnv1a(bytes)), p.hash);
  }
}

// What the reader makes of the stream, written back by the generic writer,
// is the stream again: same records, same order, same ids.
TEST(SaveEncoding, TheGenericWriterReproducesTheStream) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::vector<uint8_t> bytes = Encode(Holder(seed));
    nrbf::ReadResult read = nrbf::Read(bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    // The reader must use up the whole stream; this tells a reader that stopped early from a
    // writer that lays records out differently.
    ASSERT_EQ(read.consumed, bytes.size());
    nrbf::WriteResult again = nrbf::Write(*read.graph.root());
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_TRUE(again.bytes == bytes);
  }
}

// Compares by encoding the decoded holder again rather than field by field. A shared list read
// back as two copies would be written twice and change the bytes.
TEST(SaveEncoding, GeneratedPlayersRoundTrip) {
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PlayerHolder holder = Holder(seed);
    const std::vector<uint8_t> bytes = Encode(holder);
    PlayerVoCodec::Decoded d = PlayerVoCodec::Decode(bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    ASSERT_TRUE(d.holder);
    PlayerHolder back = *d.holder;
    EXPECT_TRUE(Encode(back) == bytes);  // sharing and nulls included
  }
}

}  // namespace
