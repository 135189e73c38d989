// The save file: the stream's round trip, old files, the first start, and
// saves that are interrupted or files that are damaged.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/GameSetup.h"
#include "app/services/TAMgr.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Paths.h"
#include "engine/core/Singletons.h"
#include "engine/serial/Nrbf.h"
#include "island/IslanderDataScript.h"
#include "support/FileBytes.h"
#include "support/TestWorld.h"

namespace {

namespace nrbf = bw::nrbf;


// Tests the player save at two levels. The stream tests encode a sample player, decode it and
// compare values, sharing, order and nulls, or edit the stream as a graph to see what the decoder
// refuses. The file tests run the store on a data directory of their own: a setter saves, the file
// is damaged or the save interrupted, and Restart resets the stores and loads again. Each save
// replaces the file and keeps the previous good one as backup, so many expectations depend on how
// many saves came before.
std::vector<uint8_t> Encode(const Ref<PlayerVo>& vo) {
  PlayerHolder holder;
  holder.Add("playerVo", vo);
  std::vector<uint8_t> bytes;
  std::string err;
  EXPECT_TRUE(PlayerVoCodec::Encode(holder, bytes, err)) << err;
  return bytes;
}

// A decoding error is recorded as a failure without stopping the test, and null comes back if
// there is no holder, so callers assert on the result before using it.
Ref<PlayerVo> Decode(std::span<const uint8_t> bytes) {
  auto d = PlayerVoCodec::Decode(bytes);
  EXPECT_TRUE(d.ok()) << d.error;
  return d.holder ? d.holder->Get("playerVo") : nullptr;
}

Ref<UserEquipVo> Equip(Equipe part, std::string id) {
  auto e = std::make_shared<UserEquipVo>();
  e->type = part;
  // Built before id is moved from on the next line; after the move its content is unspecified.
  e->iconName = "icon_" + id;
  e->id = std::move(id);
  return e;
}

// A player with a bit of everything: shared records, dictionaries out of
// key order, nulls, enumerations, a text array and 64-bit stamps.
Ref<PlayerVo> SamplePlayer() {
  auto vo = std::make_shared<PlayerVo>();
  vo->TAID = "dev-1700000000000";
  vo->name = "小花";
  vo->level->level = 7;
  // Keys go in as 3, 1, 2 so that a writer or reader that sorts them would be noticed.
  vo->ItemDic->Add(3, 20);
  vo->ItemDic->Add(1, 2000);
  vo->ItemDic->Add(2, 10);
  vo->StartTime = 1700000000123;
  auto hat = Equip(Equipe::hat, "20417");
  auto dress = Equip(Equipe::dress, "30102");
  vo->equip->push_back(hat);
  vo->equip->push_back(dress);
  // Holds the same two records as the owned list but in reverse order, so entry 1 here must be
  // entry 0 there.
  auto b = NewList<Ref<UserEquipVo>>();
  b->push_back(dress);
  b->push_back(hat);
  vo->typeByEquip->Add(EnemuType::ClotheQuality::B, b);
  vo->suitByEquip->Add(302, b);  // the same list object twice
  // An empty list, which has to come back as empty and not as null.
  vo->styleByEquip->Add("sweet", NewList<Ref<UserEquipVo>>());
  vo->styleByEquip->Add("cool", b);
  // This one slot record is also used by the outfit below, so sharing is tested across different
  // parts of the player.
  auto slot = std::make_shared<SlotVo>();
  slot->slotName = "hat";
  slot->type = Equipe::hat;
  slot->equipID = "20417";
  vo->slot->push_back(slot);
  auto outfit = std::make_shared<OutfitData>();
  outfit->id = 1;
  outfit->name = "周末";
  outfit->slot = NewList<Ref<SlotVo>>();
  outfit->slot->push_back(slot);
  outfit->dicEquipe = NewDic<Equipe, ListRef<Ref<SlotVo>>>();
  // The grouped value is the outfit's own list object, not a second list with the same content.
  outfit->dicEquipe->Add(Equipe::hat, outfit->slot);
  vo->DicOutfit->Add(1, outfit);
  auto flower = std::make_shared<FlowerVo>();
  flower->id = "3";
  flower->seedId = "101";
  flower->time = 1700000000999;
  flower->flowerType = FlowerType::MATURE;
  flower->stageType = StageTyope::HARVEST;
  vo->flower->push_back(flower);
  // WeekTimeList is not set here; the round trip checks that it comes back null.
  auto islander = std::make_shared<IslanderDataScript::IslanderData>();
  islander->ID = 2;
  islander->name = "阿岚";
  islander->unlockLev = 12;
  islander->DayTimeList = NewList<int>();
  islander->DayTimeList->push_back(3);
  islander->shopList = NewList<Ref<IslanderDataScript::IslanderData::shopState>>();
  islander->shopList->push_back(std::make_shared<IslanderDataScript::IslanderData::shopState>());
  islander->LanderTime = 1700000001000;
  vo->islander->Add(2, islander);
  vo->Material->Add(EnemuType::MaterialType::Stone, 4);
  vo->Material->Add(EnemuType::MaterialType::Wood, 2);
  auto room = std::make_shared<RoomVo>();
  room->id = 1;
  room->name = "卧室";
  room->MatType = {1, 3};
  room->MatNum = {2, 5};
  vo->RoomList->Add(1, room);
  vo->FurnitureList->Add(1, NewList<Ref<FurnitureVo>>());
  vo->dailyAttendanceTimer = std::make_shared<std::vector<SavedText>>(std::vector<SavedText>{"24", "03", "09"});
  auto inner = NewDic<int, int>();
  inner->Add(9, 1);
  inner->Add(4, 0);
  vo->DicLevelList->Add(3, inner);
  vo->VideoCount->Add("FLOWERPOT_5", 2);
  vo->VideoCount->Add("BLINDBOX_", 1);
  vo->HaveAlbumCardList->Add(11, 1700000002000);
  vo->SandOfTime = std::make_shared<TimeMachine>();
  vo->SandOfTime->level = 2;
  auto follow = std::make_shared<FollowTaskData>();
  follow->taskType = FollowTaskType::BOIL;
  vo->FollowTask->push_back(follow);
  // Set to null on purpose, to be told apart from the empty collections after loading.
  vo->NoticePhoto = nullptr;
  vo->AllFollowTask = nullptr;
  vo->guid = 1013;
  return vo;
}

// Equal bytes show that nothing changed between the two encodings, but a value dropped by the
// encoder would be absent from both. That is why values, identities and orders are also checked
// against the sample.
TEST(PlayerSaveStream, RoundTripKeepsValuesSharingOrderAndNulls) {
  Ref<PlayerVo> original = SamplePlayer();
  std::vector<uint8_t> bytes = Encode(original);
  Ref<PlayerVo> back = Decode(bytes);
  ASSERT_TRUE(back);

  // Every value: the record read back writes the very same stream.
  EXPECT_EQ(Encode(back), bytes);

  // One UserEquipVo held by the owned list and by the indexes stays one.
  ASSERT_EQ(back->equip->size(), 2u);
  auto b = back->typeByEquip->Get(EnemuType::ClotheQuality::B);
  ASSERT_TRUE(b);
  // Compares addresses: two equal copies would pass a comparison of values but fail here.
  EXPECT_EQ((*b)[1].get(), (*back->equip)[0].get());
  (*back->equip)[0]->iconName = "changed";
  // Follows from the sharing: a change made through the owned list is seen through the index.
  EXPECT_EQ((*b)[1]->iconName, "changed");
  EXPECT_EQ(back->suitByEquip->Get(302).get(), b.get());
  // An outfit's grouped slots are its slot records.
  auto outfit = back->DicOutfit->Get(1);
  EXPECT_EQ(outfit->dicEquipe->Get(Equipe::hat).get(), outfit->slot.get());
  EXPECT_EQ((*outfit->slot)[0].get(), (*back->slot)[0].get());

  // Dictionaries enumerate in the order they had.
  EXPECT_EQ(back->ItemDic->Keys(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(back->styleByEquip->Keys(), (std::vector<std::string>{"sweet", "cool"}));
  EXPECT_EQ(back->DicLevelList->Get(3)->Keys(), (std::vector<int>{9, 4}));
  EXPECT_EQ(back->Material->At(0).first, EnemuType::MaterialType::Stone);

  // Nulls stay null; values come back.
  EXPECT_FALSE(back->NoticePhoto);
  EXPECT_FALSE(back->AllFollowTask);
  EXPECT_FALSE(back->islander->Get(2)->WeekTimeList);
  EXPECT_EQ(back->StartTime, 1700000000123);
  EXPECT_EQ((*back->flower)[0]->flowerType, FlowerType::MATURE);
  EXPECT_EQ((*back->FollowTask)[0]->taskType, FollowTaskType::BOIL);
  EXPECT_EQ(back->RoomList->Get(1)->MatNum, (std::vector<int>{2, 5}));
  EXPECT_EQ(*back->dailyAttendanceTimer, (std::vector<SavedText>{"24", "03", "09"}));
  EXPECT_EQ(back->name, "小花");
}

// Our stream, edited as a graph and written back by the generic writer: a
// file as another writer (or an older version) might leave, without our
// digest.
std::vector<uint8_t> EditedPlayer(
    const Ref<PlayerVo>& vo,
    const std::function<void(nrbf::Graph&, std::vector<std::pair<std::string, nrbf::MemberType>>&,
                             std::vector<nrbf::Value>&)>& edit) {
  // The result owns the graph, and the node pointers below point into it, so it has to live until
  // the stream is written.
  nrbf::ReadResult r = nrbf::Read(Encode(vo));
  EXPECT_TRUE(r.ok()) << r.error;
  nrbf::Node* pairs = r.graph.root()->GetNode("KeyValuePairs");
  // The holder's first pair is the player: values()[0] is the key and values()[1] the record.
  nrbf::Node* pair = pairs->values()[0].node();
  const nrbf::Node* player = pair->values()[1].node();
  // Members and values are parallel lists. An edit that removes or adds an entry must do so at the
  // same index in both, or later values land under the wrong names.
  std::vector<std::pair<std::string, nrbf::MemberType>> members;
  for (size_t i = 0; i < player->info().memberNames.size(); ++i)
    members.emplace_back(player->info().memberNames[i], player->info().memberTypes[i]);
  std::vector<nrbf::Value> values = player->values();
  edit(r.graph, members, values);
  // The member list belongs to the class description, so a changed list needs a new node, which
  // then takes the old one's place in the pair.
  nrbf::Node* edited = r.graph.NewClass(nrbf::MakeClassInfo("PlayerVo", std::string(PlayerVoCodec::kLibrary), members));
  edited->values() = values;
  pair->values()[1] = nrbf::Value(edited);
  nrbf::WriteResult w = nrbf::Write(*r.graph.root());
  EXPECT_TRUE(w.ok()) << w.error;
  return w.bytes;
}

// Removes a member and its value together. An unknown name fails the test, since an edit that
// changed nothing would prove nothing.
void Drop(std::vector<std::pair<std::string, nrbf::MemberType>>& members, std::vector<nrbf::Value>& values,
          std::string_view name) {
  for (size_t i = 0; i < members.size(); ++i)
    if (members[i].first == name) {
      members.erase(members.begin() + static_cast<long>(i));
      values.erase(values.begin() + static_cast<long>(i));
      return;
    }
  ADD_FAILURE() << "no member " << name;
}

TEST(PlayerSaveStream, TheFileIsTheStreamItsDigestAndZeros) {
  PlayerHolder holder;
  holder.Add("playerVo", SamplePlayer());
  std::vector<uint8_t> bare;
  std::string err;
  ASSERT_TRUE(PlayerVoCodec::Encode(holder, bare, err));
  std::vector<uint8_t> file = PlayerData::Object2Bytes(holder);
  // The writer's whole buffer: the stream, "BWD1" and its 64-bit digest,
  // then zeros. Any reader of the format stops at the stream's end record.
  ASSERT_GE(file.size(), bare.size() + 12);
  // The file is filled up with zeros to a multiple of 256 bytes: a stream of 1000 bytes plus 12
  // for mark and digest takes 1024.
  EXPECT_EQ(file.size() % 256, 0u);
  EXPECT_TRUE(std::equal(bare.begin(), bare.end(), file.begin()));
  EXPECT_EQ(std::string(file.begin() + static_cast<long>(bare.size()), file.begin() + static_cast<long>(bare.size()) + 4),
            "BWD1");
  EXPECT_TRUE(std::all_of(file.begin() + static_cast<long>(bare.size()) + 12, file.end(), [](uint8_t c) { return c == 0; }));
  nrbf::ReadResult generic = nrbf::Read(file);
  EXPECT_TRUE(generic.ok()) << generic.error;
  // The generic reader stops at the end of the stream and does not take the digest or zeros for
  // content.
  EXPECT_EQ(generic.consumed, bare.size());

  PlayerVoCodec::Decoded withDigest = PlayerVoCodec::Decode(file);
  ASSERT_TRUE(withDigest.ok()) << withDigest.error;
  EXPECT_TRUE(withDigest.digest);
  EXPECT_EQ(Encode(withDigest.holder->Get("playerVo")), bare);

  // A file without the digest (an older one): the stream and zeros read alike.
  std::vector<uint8_t> old = bare;
  // Growing the vector appends zeros, which gives a file of the same length with no mark and no
  // digest.
  old.resize(file.size(), 0);
  PlayerVoCodec::Decoded without = PlayerVoCodec::Decode(old);
  ASSERT_TRUE(without.ok()) << without.error;
  EXPECT_FALSE(without.digest);
  EXPECT_EQ(Encode(without.holder->Get("playerVo")), bare);
}

// The shape check: a stream that decodes but lacks what the player record
// needs, or holds it under another type, is refused, naming the member.
TEST(PlayerSaveStream, AStreamOfAnotherShapeIsRefusedNamingTheMember) {
  using Members = std::vector<std::pair<std::string, nrbf::MemberType>>;
  using Values = std::vector<nrbf::Value>;
  struct Case {
    const char* name;
    // Gets copies of the player's members and values; what it leaves in them is written as the
    // edited record.
    std::function<void(nrbf::Graph&, Members&, Values&)> edit;
    // Only a part of the message, looked up with find, so text around it may vary.
    const char* error;
  };
  const Case cases[] = {
      {"no members", [](nrbf::Graph&, Members& m, Values& v) { m.clear(), v.clear(); },
       "PlayerVo.<TAID>k__BackingField: missing"},
      {"equip missing", [](nrbf::Graph&, Members& m, Values& v) { Drop(m, v, "equip"); }, "PlayerVo.equip: missing"},
      {"a flipped member name",
       [](nrbf::Graph&, Members& m, Values&) {
         // A name of equal length that is not in the record is reported as unknown, before the
         // absence of the real one.
         for (auto& [n, t] : m)
           if (n == "equip") n = "epuip";
       },
       "PlayerVo.epuip: a member this game does not know"},
      {"guid stored as a text",
       [](nrbf::Graph& g, Members& m, Values& v) {
         // Changes the declared type and the value together, so the stream stays well formed and
         // it is the shape check that refuses it.
         for (size_t i = 0; i < m.size(); ++i)
           if (m[i].first == "<guid>k__BackingField") m[i].second = nrbf::MemberType::String(), v[i] = g.Str("1013");
       },
       "PlayerVo.<guid>k__BackingField: stored as a text"},
      {"guid stored as a long",
       [](nrbf::Graph&, Members& m, Values& v) {
         for (size_t i = 0; i < m.size(); ++i)
           if (m[i].first == "<guid>k__BackingField") m[i].second = nrbf::MemberType::Int64(), v[i] = nrbf::Value::Int64(1013);
       },
       "PlayerVo.<guid>k__BackingField: stored as an Int64, not as an Int32"},
      {"a list where a dictionary is stored",
       [](nrbf::Graph&, Members& m, Values& v) {
         // Finds both members first, then lets the dictionary member refer to the list's node, so
         // one object is claimed as two kinds.
         size_t list = 0, dic = 0;
         for (size_t i = 0; i < m.size(); ++i) {
           if (m[i].first == "equip") list = i;
           if (m[i].first == "<ItemDic>k__BackingField") dic = i;
         }
         v[dic] = v[list];
       },
       "held as two different kinds"},
  };
  for (const Case& c : cases) {
    PlayerVoCodec::Decoded d = PlayerVoCodec::Decode(EditedPlayer(SamplePlayer(), c.edit));
    // Refusal may show as an error or as a missing holder; the message is checked separately.
    EXPECT_FALSE(d.ok() && d.holder) << c.name;
    EXPECT_NE(d.error.find(c.error), std::string::npos) << c.name << ": " << d.error;
  }

  // Only the members their owners make again may be missing; they read null.
  std::vector<uint8_t> older = EditedPlayer(SamplePlayer(), [](nrbf::Graph&, Members& m, Values& v) {
    Drop(m, v, "UsedCode");
    Drop(m, v, "SandOfTime");
    Drop(m, v, "DicNpcTopic");
  });
  Ref<PlayerVo> vo = Decode(older);
  ASSERT_TRUE(vo);
  EXPECT_FALSE(vo->UsedCode);
  EXPECT_FALSE(vo->SandOfTime);
  EXPECT_FALSE(vo->DicNpcTopic);
  EXPECT_EQ(vo->guid, 1013);
}

// A null text and an empty one are different values and must stay so in plain members, lists,
// arrays and dictionaries.
TEST(PlayerSaveStream, NullTextsStayNull) {
  Ref<PlayerVo> vo = SamplePlayer();
  vo->TAID = SavedText::Null();
  vo->pUid = "";
  (*vo->slot)[0]->imgName = SavedText::Null();
  // Null goes in first and the empty text second, so positions 0 and 1 below check one of each.
  vo->functionGuid->push_back(SavedText::Null());
  vo->functionGuid->push_back("");
  vo->dailyAttendanceTimer->push_back(SavedText::Null());
  vo->FlowerState->Add("FLOWERPOT_3", SavedText::Null());
  const std::vector<uint8_t> bytes = Encode(vo);
  Ref<PlayerVo> back = Decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->TAID.IsNull());
  EXPECT_FALSE(back->pUid.IsNull());
  EXPECT_TRUE((*back->slot)[0]->imgName.IsNull());
  EXPECT_TRUE(back->functionGuid->at(0).IsNull());
  EXPECT_FALSE(back->functionGuid->at(1).IsNull());
  EXPECT_TRUE(back->dailyAttendanceTimer->back().IsNull());
  EXPECT_TRUE(back->FlowerState->Find("FLOWERPOT_3")->IsNull());
  EXPECT_EQ(Encode(back), bytes);
  // Nulls are the stream's null records, as .NET writes a null string.
  nrbf::ReadResult r = nrbf::Read(bytes);
  const nrbf::Node* player = r.graph.root()->DictionaryPairs()[0].second.node();
  EXPECT_TRUE(player->Find("<TAID>k__BackingField")->IsNull());
  // An empty text is stored as a real string of length 0, whereas the null above has no string at
  // all.
  EXPECT_EQ(player->GetStringPtr("<pUid>k__BackingField")->size(), 0u);
  // A text written into a null is a text.
  back->TAID = "dev";
  EXPECT_FALSE(back->TAID.IsNull());
}

// A dictionary keeps .NET's counters through saves: a cleared one keeps its
// hash table and counts its changes.
TEST(PlayerSaveStream, DictionariesKeepTheirCounters) {
  Ref<PlayerVo> vo = SamplePlayer();
  vo->PbFlowerDictionary->Clear();
  // Each of the five adds counts one change, the Set makes six and the Clear after it seven. The
  // first Clear, on an empty dictionary, counts nothing. The fourth entry no longer fits 3
  // buckets, so the table grows to 7.
  for (int i = 0; i < 5; ++i) vo->PbFlowerDictionary->Add(100 + i, i);  // 3 buckets, then 7
  vo->PbFlowerDictionary->Set(100, 9);
  vo->PbFlowerDictionary->Clear();
  EXPECT_EQ(vo->PbFlowerDictionary->Version(), 7);
  EXPECT_EQ(vo->PbFlowerDictionary->HashSize(), 7);
  const std::vector<uint8_t> bytes = Encode(vo);
  nrbf::ReadResult r = nrbf::Read(bytes);
  const nrbf::Node* player = r.graph.root()->DictionaryPairs()[0].second.node();
  const nrbf::Node* dic = player->GetNode("PbFlowerDictionary");
  EXPECT_EQ(dic->GetInt("Version"), 7);
  EXPECT_EQ(dic->GetInt("HashSize"), 7);
  // The pairs are written as an empty array, not left out, because the cleared dictionary still
  // has its table.
  ASSERT_TRUE(dic->GetNode("KeyValuePairs"));
  EXPECT_EQ(dic->GetNode("KeyValuePairs")->values().size(), 0u);
  Ref<PlayerVo> back = Decode(bytes);
  EXPECT_EQ(back->PbFlowerDictionary->Version(), 7);
  EXPECT_EQ(back->PbFlowerDictionary->HashSize(), 7);
  EXPECT_EQ(Encode(back), bytes);
}

TEST(PlayerSaveStream, DamagedStreamsAreErrorsNotCrashes) {
  std::vector<uint8_t> bytes = Encode(SamplePlayer());
  // Cuts at nothing, within the first bytes, halfway and one byte short of the end; the last
  // leaves nearly the whole stream and still must not yield a player.
  for (size_t cut : {size_t{0}, size_t{1}, size_t{17}, bytes.size() / 2, bytes.size() - 1}) {
    auto d = PlayerVoCodec::Decode(std::span<const uint8_t>(bytes.data(), cut));
    EXPECT_FALSE(d.ok() && d.holder && d.holder->Get("playerVo")) << "cut at " << cut;
  }
  // A file of nothing but zeros has no stream to read, so null is returned instead of a holder.
  std::vector<uint8_t> zeros(4096, 0);
  EXPECT_FALSE(PlayerData::Bytes2Object(zeros));
}

// ---- The file on disk -------------------------------------------------------

class PlayerSaveFile : public TestWorld {
 protected:
  // A new player's first room is taken from table row "1", so without this row LoadPerson could
  // not create a player.
  PlayerSaveFile() {
    auto room = std::make_shared<RoomVo>();
    room->id = 1;
    room->name = "小屋";
    JsonDic::dicRoom.Add("1", room);
  }
  // The tables are static and outlive the fixture, so the row is cleared to keep it out of the
  // next test.
  ~PlayerSaveFile() override { JsonDic::Clear(); }

  // A new run: every store forgets, then start-up loads.
  void Restart() {
    // Nothing held in memory carries over, so what a test reads afterwards came from the files.
    bw::Resets::ResetAll();
    PlayerData::LoadPerson();
  }
  std::string File() const { return PlayerData::path(); }
  // What interrupted saves left in the data directory.
  std::vector<std::string> Temps() const {
    // Matches ".tmp" anywhere in the name, so it does not depend on what follows the mark.
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dataDir()))
      if (e.path().filename().string().find(".tmp") != std::string::npos) out.push_back(e.path().string());
    return out;
  }
};

TEST_F(PlayerSaveFile, FirstStartCreatesTheNewPlayerFile) {
  EXPECT_FALSE(SaveFile::Exists(File()));
  PlayerData::LoadPerson();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::NewPlayer);
  ASSERT_TRUE(SaveFile::Exists(File()));
  // Reads the file itself, to show that the new player was written and does not just exist in
  // memory.
  Ref<PlayerVo> stored = PlayerData::Bytes2Object(ReadFile(File()))->Get("playerVo");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->guid, 1001);
  EXPECT_EQ(*stored->ItemDic->Find(1), 2000);
  EXPECT_EQ(stored->ItemDic->Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(stored->level->level, 1);
  EXPECT_EQ((*stored->userSeed)[0]->id, "101");
  EXPECT_EQ(*stored->Material->Find(EnemuType::MaterialType::Wood), 2);
  EXPECT_TRUE(stored->FurnitureList->Get(1)->empty());
  EXPECT_FALSE(stored->SandOfTime);
  EXPECT_FALSE(stored->NoticePhoto);

  // The store works on the new player; its room is the table's row itself.
  EXPECT_EQ(PlayerDataUtil::Coins(), 2000);
  EXPECT_EQ(PlayerDataUtil::Diamont(), 10);
  EXPECT_EQ(PlayerDataUtil::ColorNum(), 20);
  // Compares pointers: the player's room shares the table's object, so a change to one is a change
  // to both.
  EXPECT_EQ(PlayerDataUtil::room()->Get(1).get(), JsonDic::dicRoom.Get("1").get());
}

TEST_F(PlayerSaveFile, RawSettersReachTheFileWithTheNextSave) {
  PlayerData::LoadPerson();
  // These setters change the store without saving, so the restart brings back 5 and 2000 from the
  // first start's file.
  PlayerDataUtil::power(2);
  PlayerDataUtil::Coins(1500);
  Restart();
  EXPECT_EQ(PlayerDataUtil::power(), 5);
  EXPECT_EQ(PlayerDataUtil::Coins(), 2000);

  PlayerDataUtil::power(2);
  // One saving setter writes the whole record, which carries the power set just before along with
  // it.
  PlayerDataUtil::IsMusic(false);  // saves everything
  Restart();
  EXPECT_EQ(PlayerDataUtil::power(), 2);
  EXPECT_FALSE(PlayerDataUtil::IsMusic());
}

TEST_F(PlayerSaveFile, CreatingGettersFillWhatAnOldFileLacks) {
  PlayerData::LoadPerson();
  // Writes straight into the record, past the getters, to imitate a file in which these members
  // are null.
  PlayerDataUtil::F().UsedCode = nullptr;
  PlayerDataUtil::F().DicNpcTopic = nullptr;
  PlayerDataUtil::IsSound(false);  // writes them through their getters
  Restart();
  ASSERT_TRUE(PersonData::Entry()->UsedCode);
  EXPECT_TRUE(PlayerDataUtil::UsedCode()->empty());
  EXPECT_TRUE(PlayerDataUtil::DicNpcTopic()->empty());

  // Other collections missing from a file are there, empty, once loaded;
  // what its owner makes at start-up stays null for it.
  PlayerDataUtil::F().equip = nullptr;
  PlayerDataUtil::F().ItemDic->Clear();
  PlayerDataUtil::F().FollowTask = nullptr;
  PlayerDataUtil::IsSound(true);
  Restart();
  // The raw record still holds null here; the empty list on the next lines comes from the getter.
  EXPECT_FALSE(PersonData::Entry()->equip);
  ASSERT_TRUE(PlayerDataUtil::EquipList());
  EXPECT_TRUE(PlayerDataUtil::EquipList()->empty());
  // With ItemDic empty there is no entry for coins, and the getter answers 0.
  EXPECT_EQ(PlayerDataUtil::Coins(), 0);
  EXPECT_FALSE(PlayerDataUtil::FollowTask());
  EXPECT_FALSE(PlayerDataUtil::TimeMachine());
}

// Name normally saves, but nothing was loaded here, so no file may appear. Writing an unfilled
// store could replace a player's real save with an empty one.
TEST_F(PlayerSaveFile, AStoreThatWasNeverFilledIsNotSaved) {
  PlayerDataUtil::Name("nobody");
  EXPECT_FALSE(SaveFile::Exists(File()));
}

// A save goes to a temporary file first and takes the real name by a rename at the end. Whatever
// stops it before the rename, the old file must still load.
TEST_F(PlayerSaveFile, AnInterruptedSaveLeavesThePreviousSaveLoadable) {
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("before");
  const size_t size = ReadFile(File()).size();
  struct Case {
    // How many bytes of the temporary file are written before the save stops; -1 sets no stop, for
    // the case where the rename fails.
    int64_t stopAfter;
    bool failRename;
  };
  // Stops at nothing, one byte, half and one byte short of the previous file's size, then a full
  // write whose rename fails. No case completes its save, so each starts again from "before".
  for (Case c : {Case{0, false}, Case{1, false}, Case{static_cast<int64_t>(size / 2), false},
                 Case{static_cast<int64_t>(size - 1), false}, Case{-1, true}}) {
    SCOPED_TRACE(testing::Message() << "stop after " << c.stopAfter << ", rename fails " << c.failRename);
    SaveFile::InjectedFaults().stopTempAfter = c.stopAfter;
    SaveFile::InjectedFaults().failRename = c.failRename;
    PlayerDataUtil::Name("after");
    // The unfinished file is still there; clearing it is the work of the next start, checked after
    // Restart.
    EXPECT_EQ(Temps().size(), 1u);
    Restart();  // also clears the injected faults
    EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::Loaded);
    EXPECT_EQ(PlayerDataUtil::Name(), "before");
    EXPECT_TRUE(Temps().empty());
  }
}

// The length of the stream in a save file (up to its end record).
size_t StreamLength(const std::vector<uint8_t>& file) {
  nrbf::ReadResult r = nrbf::Read(file);
  EXPECT_TRUE(r.ok()) << r.error;
  return r.consumed;
}

// Takes the bytes by value, so the caller's copy stays intact. A position outside the file throws
// through at() instead of writing beyond it; bit 0 is the lowest.
std::vector<uint8_t> FlipBit(std::vector<uint8_t> bytes, size_t at, int bit = 0) {
  bytes.at(at) ^= static_cast<uint8_t>(1u << bit);
  return bytes;
}

// Returns the size of the buffer when the text is absent, besides failing the test, so an offset
// added to it lies outside the file.
size_t Find(const std::vector<uint8_t>& bytes, std::string_view what) {
  auto it = std::search(bytes.begin(), bytes.end(), what.begin(), what.end());
  EXPECT_NE(it, bytes.end()) << what;
  return static_cast<size_t>(it - bytes.begin());
}

// Damaged save files: what loads, what is kept aside, what the backup holds.
// The last good save is "second", the one before it (the backup) "first".
TEST_F(PlayerSaveFile, DamagedFilesAreKeptAsideAndTheBackupLoaded) {
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>(const std::vector<uint8_t>&)> damage;
    bool loads;  // the damaged file is still taken (content unchanged)
  };
  // The names are stored behind a length byte, so "\x05" finds the member name itself, and + 2
  // turns its q into p. The literal is split because the e would otherwise be read as part of the
  // hex escape. After the stream, offsets 0 to 3 are the mark and 4 to 11 the digest, so + 7 hits
  // the digest and + 1 the mark.
  const Case cases[] = {
      {"a flipped bit in a member name",
       [](const std::vector<uint8_t>& f) { return FlipBit(f, Find(f, "\x05" "equip") + 2); }, false},
      {"a flipped bit in a value",
       [](const std::vector<uint8_t>& f) { return FlipBit(f, Find(f, "second") + 3, 1); }, false},
      {"a flipped bit in the digest",
       [](const std::vector<uint8_t>& f) { return FlipBit(f, StreamLength(f) + 7, 5); }, false},
      {"a flipped bit in the zeros after the digest",
       [](const std::vector<uint8_t>& f) { return FlipBit(f, f.size() - 1, 3); }, true},
      {"a flipped bit in the digest's mark",
       [](const std::vector<uint8_t>& f) { return FlipBit(f, StreamLength(f) + 1, 2); }, false},
      {"a truncated file",
       [](const std::vector<uint8_t>& f) { return std::vector<uint8_t>(f.begin(), f.begin() + static_cast<long>(f.size() / 2)); },
       false},
      {"a missing member, no digest",
       [](const std::vector<uint8_t>&) {
         // Ignores the file it is given and encodes a copy of the live record, so the result
         // differs from a good save in the edited member and the absent digest.
         auto vo = std::make_shared<PlayerVo>(*PersonData::Entry());
         return EditedPlayer(vo, [](nrbf::Graph&, auto& m, auto& v) { Drop(m, v, "equip"); });
       },
       false},
      {"a member of another type, no digest",
       [](const std::vector<uint8_t>&) {
         auto vo = std::make_shared<PlayerVo>(*PersonData::Entry());
         return EditedPlayer(vo, [](nrbf::Graph& g, auto& m, auto& v) {
           for (size_t i = 0; i < m.size(); ++i)
             if (m[i].first == "<guid>k__BackingField") m[i].second = nrbf::MemberType::String(), v[i] = g.Str("1");
         });
       },
       false},
      {"a foreign file without a digest",
       [](const std::vector<uint8_t>& f) {
         // Cuts the digest off and fills up with zeros to the old length; the content is whole, so
         // this file is accepted.
         std::vector<uint8_t> bare(f.begin(), f.begin() + static_cast<long>(StreamLength(f)));
         bare.resize(f.size(), 0);
         return bare;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture, so stores and directory are emptied here to keep files of the
    // last case out of this one.
    bw::Resets::ResetAll();
    std::filesystem::remove_all(dataDir());
    std::filesystem::create_directories(dataDir());
    PlayerData::LoadPerson();
    PlayerDataUtil::Name("first");
    // The save of "second" moves the file holding "first" to the backup, which gives the two
    // states told apart below.
    PlayerDataUtil::Name("second");
    // Read before the damage, to show later that falling back did not touch the backup.
    const std::vector<uint8_t> backup = ReadFile(PlayerData::BackupPath());
    const std::vector<uint8_t> damaged = c.damage(ReadFile(File()));
    WriteFile(File(), damaged);
    Restart();
    if (c.loads) {
      EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::Loaded);
      EXPECT_EQ(PlayerDataUtil::Name(), "second");
      EXPECT_TRUE(PlayerData::MovedAside().empty());
      PlayerDataUtil::Name("third");  // it passed the checks: it is the backup now
      EXPECT_EQ(ReadFile(PlayerData::BackupPath()), damaged);
      continue;
    }
    EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::LoadedBackup);
    EXPECT_EQ(PlayerDataUtil::Name(), "first");  // the last change is lost, no more
    // Fatal if not exactly one file was moved, since the next line reads entry 0.
    ASSERT_EQ(PlayerData::MovedAside().size(), 1u);
    EXPECT_EQ(ReadFile(PlayerData::MovedAside()[0]), damaged);
    // Loading the backup does not write a new save; the file comes back with the next one.
    EXPECT_FALSE(SaveFile::Exists(File()));
    EXPECT_EQ(ReadFile(PlayerData::BackupPath()), backup);
    // The damaged file never becomes the backup; saving goes on.
    PlayerDataUtil::Name("third");
    EXPECT_EQ(ReadFile(PlayerData::BackupPath()), backup);
    // The save of "third" found no current file to move, so the backup stayed. This one finds
    // "third" in place and makes it the backup.
    PlayerDataUtil::Name("fourth");
    EXPECT_EQ(PlayerData::Bytes2Object(ReadFile(PlayerData::BackupPath()))->Get("playerVo")->name, "third");
  }
}

TEST_F(PlayerSaveFile, AFallBackLosesAtMostTheLastChange) {
  PlayerData::LoadPerson();
  // Coins alone does not save; the Name call after it writes both, so save 4 holds coins 4 and
  // name "save 4".
  for (int i = 1; i <= 5; ++i) PlayerDataUtil::Coins(i), PlayerDataUtil::Name("save " + std::to_string(i));
  WriteFile(File(), FlipBit(ReadFile(File()), 100));
  Restart();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::LoadedBackup);
  EXPECT_EQ(PlayerDataUtil::Name(), "save 4");
  EXPECT_EQ(PlayerDataUtil::Coins(), 4);

  // With the backup damaged as well, a new player begins; both are kept.
  PlayerDataUtil::Name("save 6");
  PlayerDataUtil::Name("save 7");
  WriteFile(File(), FlipBit(ReadFile(File()), 100));
  WriteFile(PlayerData::BackupPath(), FlipBit(ReadFile(PlayerData::BackupPath()), 100));
  // The names of files kept aside end in the time in milliseconds, so the clock is set to make
  // them predictable.
  clock().SetUnixMs(1700000000000);
  Restart();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::NewPlayerAfterLoss);
  // The save is moved first and the backup second, and the list keeps that order.
  EXPECT_EQ(PlayerData::MovedAside(), (std::vector<std::string>{File() + ".corrupt-1700000000000",
                                                                 PlayerData::BackupPath() + ".corrupt-1700000000000"}));
  EXPECT_EQ(PlayerDataUtil::Guid(), 1001);
}

TEST_F(PlayerSaveFile, TheSaveIsTheOwnersAlone) {
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("private");
  // The mask keeps the read, write and execute bits of owner, group and others; exactly the
  // owner's read and write may be set.
  EXPECT_EQ(std::filesystem::status(File()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Both levels are new, so the check covers the parent directory created on the way as well as
  // the last one.
  bw::Paths::SetDataDir((dataDir() / "new" / "dir").string());
  ASSERT_TRUE(bw::Paths::EnsureDataDir());
  EXPECT_EQ(std::filesystem::status(dataDir() / "new").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_EQ(std::filesystem::status(dataDir() / "new" / "dir").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST_F(PlayerSaveFile, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
  PlayerData::LoadPerson();
  const std::string victim = (dataDir() / "victim").string();
  WriteFile(victim, {'k', 'e', 'e', 'p'});
  // NextTempPath names the file the coming save would write to, so the link has to be planted
  // before Name is called.
  std::filesystem::create_symlink(victim, SaveFile::NextTempPath(File()));
  PlayerDataUtil::Name("saved");
  EXPECT_EQ(ReadFile(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
  // The save has to end as a regular file; had the link been used and renamed, the save's name
  // would now point at the other file.
  EXPECT_FALSE(std::filesystem::is_symlink(File()));
  Restart();  // the planted link is removed, not followed
  EXPECT_EQ(PlayerDataUtil::Name(), "saved");
  EXPECT_EQ(ReadFile(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
  EXPECT_TRUE(Temps().empty());
}

// A write beyond the process's file size limit is an error the game
// reports and survives, not a signal that ends it.
TEST_F(PlayerSaveFile, ASaveTooLargeForTheFileSizeLimitFailsWithoutAKill) {
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("before");
  const std::vector<uint8_t> before = ReadFile(File());
  // The limit is set in a child process, because it cannot be raised again by an ordinary process
  // and would hinder later tests.
  const pid_t child = ::fork();
  if (child == 0) {
    // Both the soft and the hard limit are 1024 bytes, less than a save needs. By default the
    // system ends a process that writes past the limit with SIGXFSZ.
    rlimit limit{1024, 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    PlayerDataUtil::Name("after");  // several kilobytes
    // Asks for a save directly, because the setter above does not tell whether its own save
    // worked.
    const bool saved = PlayerData::SavePresonData(*PersonData::playerVo);
    ::_exit(saved ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Checked before the exit code, which has a meaning only if the child ended by itself. Code 0
  // stands for a save that failed as it should.
  EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The child shares the parent's data directory, so its failed saves would show here if they had
  // touched the file.
  EXPECT_EQ(ReadFile(File()), before);
}

TEST_F(PlayerSaveFile, WithoutTheRoomRowOneThereIsNoNewPlayer) {
  // Takes away the room row added by the constructor, the one thing a new player needs from the
  // tables.
  JsonDic::Clear();
  std::string error;
  EXPECT_FALSE(PlayerData::LoadPerson(&error));
  // The message has to name both the table and the missing row, so the cause can be found from the
  // text alone.
  EXPECT_NE(error.find("Confs/room"), std::string::npos) << error;
  EXPECT_NE(error.find("\"1\""), std::string::npos) << error;
  EXPECT_FALSE(SaveFile::Exists(File()));
}

TEST_F(PlayerSaveFile, SettersWithEffects) {
  InstallGame();
  PlayerData::LoadPerson();
  std::vector<std::string> events;
  // The sink keeps a reference to the local list above, which therefore has to outlive the calls
  // that report events.
  TAMgr::Instance().SetSink([&](const std::string& key, const TAMgr::Properties&) { events.push_back(key); });
  PlayerDataUtil::Guid(1005);
  EXPECT_EQ(events, (std::vector<std::string>{"guide_complete"}));
  PlayerDataUtil::Guid(2040);
  // The later step reports nothing more, so the count stays at one while the value is still saved.
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(PlayerData::Bytes2Object(ReadFile(File()))->Get("playerVo")->guid, 2040);

  auto islander = std::make_shared<IslanderDataScript::IslanderData>();
  // The dot depends on the level reaching this value: at 11 the islander is still locked, at 12 it
  // is unlocked.
  islander->unlockLev = 12;
  PlayerDataUtil::islanderList()->Add(1, islander);
  PlayerDataUtil::ChallengeLevel(11);
  EXPECT_FALSE(RedDotDate::Instance().IsAddressBookPlayerUnlockDot());
  PlayerDataUtil::ChallengeLevel(12);
  EXPECT_TRUE(RedDotDate::Instance().IsAddressBookPlayerUnlockDot());

  // Sets the flag to false first, so the true below is seen to switch the dot on and not to find
  // it lit.
  PlayerDataUtil::IsTodayShowLittleFairyRed(false);
  EXPECT_FALSE(RedDotDate::Instance().IsLittleFairyDot());
  PlayerDataUtil::IsTodayShowLittleFairyRed(true);
  EXPECT_TRUE(RedDotDate::Instance().IsLittleFairyDot());
}

}  // namespace
