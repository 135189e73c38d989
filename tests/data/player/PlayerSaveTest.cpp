// The save file: the stream's round trip, old files, the first start, and
// saves that are interrupted or files that are damaged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/GameSetup.h"
#include "app/services/TAMgr.h"
#include "data/badges/RedDotDate.h"
#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/SaveFile.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Singletons.h"
#include "engine/serial/Nrbf.h"
#include "island/IslanderDataScript.h"
#include "support/TestWorld.h"

namespace {

namespace nrbf = bw::nrbf;

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Encode(const Ref<PlayerVo>& vo) {
  PlayerHolder holder;
  holder.Add("playerVo", vo);
  std::vector<uint8_t> bytes;
  std::string err;
  EXPECT_TRUE(PlayerVoCodec::Encode(holder, bytes, err)) << err;
  return bytes;
}

Ref<PlayerVo> Decode(std::span<const uint8_t> bytes) {
  auto d = PlayerVoCodec::Decode(bytes);
  EXPECT_TRUE(d.ok()) << d.error;
  return d.holder ? d.holder->Get("playerVo") : nullptr;
}

Ref<UserEquipVo> Equip(Equipe part, std::string id) {
  auto e = std::make_shared<UserEquipVo>();
  e->type = part;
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
  vo->ItemDic->Add(3, 20);
  vo->ItemDic->Add(1, 2000);
  vo->ItemDic->Add(2, 10);
  vo->StartTime = 1700000000123;
  auto hat = Equip(Equipe::hat, "20417");
  auto dress = Equip(Equipe::dress, "30102");
  vo->equip->push_back(hat);
  vo->equip->push_back(dress);
  auto b = NewList<Ref<UserEquipVo>>();
  b->push_back(dress);
  b->push_back(hat);
  vo->typeByEquip->Add(EnemuType::ClotheQuality::B, b);
  vo->suitByEquip->Add(302, b);  // the same list object twice
  vo->styleByEquip->Add("sweet", NewList<Ref<UserEquipVo>>());
  vo->styleByEquip->Add("cool", b);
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
  outfit->dicEquipe->Add(Equipe::hat, outfit->slot);
  vo->DicOutfit->Add(1, outfit);
  auto flower = std::make_shared<FlowerVo>();
  flower->id = "3";
  flower->seedId = "101";
  flower->time = 1700000000999;
  flower->flowerType = FlowerType::MATURE;
  flower->stageType = StageTyope::HARVEST;
  vo->flower->push_back(flower);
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
  vo->dailyAttendanceTimer = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"24", "03", "09"});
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
  vo->NoticePhoto = nullptr;
  vo->AllFollowTask = nullptr;
  vo->guid = 1013;
  return vo;
}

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
  EXPECT_EQ((*b)[1].get(), (*back->equip)[0].get());
  (*back->equip)[0]->iconName = "changed";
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
  EXPECT_EQ(*back->dailyAttendanceTimer, (std::vector<std::string>{"24", "03", "09"}));
  EXPECT_EQ(back->name, "小花");
}

TEST(PlayerSaveStream, TrailingZerosReadLikeTheBareStream) {
  PlayerHolder holder;
  holder.Add("playerVo", SamplePlayer());
  std::vector<uint8_t> bare;
  std::string err;
  ASSERT_TRUE(PlayerVoCodec::Encode(holder, bare, err));
  std::vector<uint8_t> file = PlayerData::Object2Bytes(holder);
  // The file is the writer's whole buffer: the stream, then zeros.
  ASSERT_GE(file.size(), bare.size());
  EXPECT_EQ(file.size() % 256, 0u);
  EXPECT_TRUE(std::equal(bare.begin(), bare.end(), file.begin()));
  EXPECT_TRUE(std::all_of(file.begin() + static_cast<long>(bare.size()), file.end(), [](uint8_t c) { return c == 0; }));
  EXPECT_EQ(Encode(Decode(file)), bare);
}

TEST(PlayerSaveStream, AFileWithoutSomeMembersReadsThemAsZeroFalseNull) {
  const std::string lib(PlayerVoCodec::kLibrary);
  nrbf::Graph g;
  auto info = nrbf::MakeClassInfo(
      "PlayerVo", lib,
      {{"<guid>k__BackingField", nrbf::MemberType::Int32()},
       {"<ItemDic>k__BackingField", nrbf::MemberType::SystemClass(nrbf::Graph::DictionaryTypeName(
                                        nrbf::MemberType::Int32(), nrbf::MemberType::Int32()))}});
  nrbf::Node* p = g.NewClass(info);
  p->Set("<guid>k__BackingField", nrbf::Value::Int32(1040));
  p->Set("<ItemDic>k__BackingField",
         nrbf::Value(g.NewDictionary(nrbf::MemberType::Int32(), nrbf::MemberType::Int32(),
                                     {{nrbf::Value::Int32(1), nrbf::Value::Int32(77)}})));
  nrbf::Node* root = g.NewDictionary(nrbf::MemberType::String(), nrbf::MemberType::Class("PlayerVo", lib),
                                     {{g.Str("playerVo"), nrbf::Value(p)}});
  nrbf::WriteResult w = nrbf::Write(*root);
  ASSERT_TRUE(w.ok()) << w.error;

  Ref<PlayerVo> vo = Decode(w.bytes);
  ASSERT_TRUE(vo);
  EXPECT_EQ(vo->guid, 1040);
  EXPECT_EQ(*vo->ItemDic->Find(1), 77);
  EXPECT_EQ(vo->BlindBoxTime, 0);  // a new record would say 3
  EXPECT_FALSE(vo->IsMusic);
  EXPECT_EQ(vo->TAID, "");
  EXPECT_FALSE(vo->level);
  EXPECT_FALSE(vo->UsedCode);
  EXPECT_FALSE(vo->dailyAttendanceTimer);
}

TEST(PlayerSaveStream, DamagedStreamsAreErrorsNotCrashes) {
  std::vector<uint8_t> bytes = Encode(SamplePlayer());
  for (size_t cut : {size_t{0}, size_t{1}, size_t{17}, bytes.size() / 2, bytes.size() - 1}) {
    auto d = PlayerVoCodec::Decode(std::span<const uint8_t>(bytes.data(), cut));
    EXPECT_FALSE(d.ok() && d.holder && d.holder->Get("playerVo")) << "cut at " << cut;
  }
  std::vector<uint8_t> zeros(4096, 0);
  EXPECT_FALSE(PlayerData::Bytes2Object(zeros));
}

// ---- The file on disk -------------------------------------------------------

class PlayerSaveFile : public TestWorld {
 protected:
  PlayerSaveFile() {
    auto room = std::make_shared<RoomVo>();
    room->id = 1;
    room->name = "小屋";
    JsonDic::dicRoom.Add("1", room);
  }
  ~PlayerSaveFile() override { JsonDic::Clear(); }

  // A new run: every store forgets, then start-up loads.
  void Restart() {
    bw::Resets::ResetAll();
    PlayerData::LoadPerson();
  }
  std::string File() const { return PlayerData::path(); }
};

TEST_F(PlayerSaveFile, FirstStartCreatesTheNewPlayerFile) {
  EXPECT_FALSE(SaveFile::Exists(File()));
  PlayerData::LoadPerson();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::NewPlayer);
  ASSERT_TRUE(SaveFile::Exists(File()));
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
  EXPECT_EQ(PlayerDataUtil::room()->Get(1).get(), JsonDic::dicRoom.Get("1").get());
}

TEST_F(PlayerSaveFile, RawSettersReachTheFileWithTheNextSave) {
  PlayerData::LoadPerson();
  PlayerDataUtil::power(2);
  PlayerDataUtil::Coins(1500);
  Restart();
  EXPECT_EQ(PlayerDataUtil::power(), 5);
  EXPECT_EQ(PlayerDataUtil::Coins(), 2000);

  PlayerDataUtil::power(2);
  PlayerDataUtil::IsMusic(false);  // saves everything
  Restart();
  EXPECT_EQ(PlayerDataUtil::power(), 2);
  EXPECT_FALSE(PlayerDataUtil::IsMusic());
}

TEST_F(PlayerSaveFile, CreatingGettersFillWhatAnOldFileLacks) {
  PlayerData::LoadPerson();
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
  EXPECT_FALSE(PersonData::Entry()->equip);
  ASSERT_TRUE(PlayerDataUtil::EquipList());
  EXPECT_TRUE(PlayerDataUtil::EquipList()->empty());
  EXPECT_EQ(PlayerDataUtil::Coins(), 0);
  EXPECT_FALSE(PlayerDataUtil::FollowTask());
  EXPECT_FALSE(PlayerDataUtil::TimeMachine());
}

TEST_F(PlayerSaveFile, AStoreThatWasNeverFilledIsNotSaved) {
  PlayerDataUtil::Name("nobody");
  EXPECT_FALSE(SaveFile::Exists(File()));
}

TEST_F(PlayerSaveFile, AnInterruptedSaveLeavesThePreviousSaveLoadable) {
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("before");
  const size_t size = ReadFile(File()).size();
  struct Case {
    int64_t stopAfter;
    bool failRename;
  };
  for (Case c : {Case{0, false}, Case{1, false}, Case{static_cast<int64_t>(size / 2), false},
                 Case{static_cast<int64_t>(size - 1), false}, Case{-1, true}}) {
    SCOPED_TRACE(testing::Message() << "stop after " << c.stopAfter << ", rename fails " << c.failRename);
    SaveFile::InjectedFaults().stopTempAfter = c.stopAfter;
    SaveFile::InjectedFaults().failRename = c.failRename;
    PlayerDataUtil::Name("after");
    EXPECT_TRUE(SaveFile::Exists(SaveFile::TempPath(File())));
    Restart();  // also clears the injected faults
    EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::Loaded);
    EXPECT_EQ(PlayerDataUtil::Name(), "before");
    EXPECT_FALSE(SaveFile::Exists(SaveFile::TempPath(File())));
  }
}

TEST_F(PlayerSaveFile, ACorruptFileIsKeptAsideAndTheCopyLoaded) {
  PlayerData::LoadPerson();
  PlayerDataUtil::Name("kept");
  Restart();  // a good load: the copy now holds "kept"
  PlayerDataUtil::Name("lost with the file");

  std::vector<uint8_t> garbage = ReadFile(File());
  garbage.resize(garbage.size() / 3);
  WriteFile(File(), garbage);
  clock().SetUnixMs(1700000000000);
  Restart();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::LoadedBackup);
  EXPECT_EQ(PlayerDataUtil::Name(), "kept");
  ASSERT_EQ(PlayerData::MovedAside().size(), 1u);
  EXPECT_EQ(PlayerData::MovedAside()[0], File() + ".corrupt-1700000000000");
  EXPECT_EQ(ReadFile(PlayerData::MovedAside()[0]), garbage);
  EXPECT_EQ(ReadFile(File()), ReadFile(PlayerData::BackupPath()));

  // The same damage again at the same instant: a second name, nothing
  // overwritten; with no good copy either, a new player begins.
  WriteFile(File(), garbage);
  WriteFile(PlayerData::BackupPath(), garbage);
  Restart();
  EXPECT_EQ(PlayerData::LastOutcome(), PlayerData::LoadOutcome::NewPlayerAfterLoss);
  EXPECT_EQ(PlayerData::MovedAside(), (std::vector<std::string>{File() + ".corrupt-1700000000000-1",
                                                                 PlayerData::BackupPath() + ".corrupt-1700000000000"}));
  EXPECT_EQ(ReadFile(File() + ".corrupt-1700000000000"), garbage);
  EXPECT_EQ(PlayerDataUtil::Guid(), 1001);
  EXPECT_TRUE(SaveFile::Exists(File()));
}

TEST_F(PlayerSaveFile, SettersWithEffects) {
  InstallGame();
  PlayerData::LoadPerson();
  std::vector<std::string> events;
  TAMgr::Instance().SetSink([&](const std::string& key, const TAMgr::Properties&) { events.push_back(key); });
  PlayerDataUtil::Guid(1005);
  EXPECT_EQ(events, (std::vector<std::string>{"guide_complete"}));
  PlayerDataUtil::Guid(2040);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(PlayerData::Bytes2Object(ReadFile(File()))->Get("playerVo")->guid, 2040);

  auto islander = std::make_shared<IslanderDataScript::IslanderData>();
  islander->unlockLev = 12;
  PlayerDataUtil::islanderList()->Add(1, islander);
  PlayerDataUtil::ChallengeLevel(11);
  EXPECT_FALSE(RedDotDate::Instance().IsAddressBookPlayerUnlockDot());
  PlayerDataUtil::ChallengeLevel(12);
  EXPECT_TRUE(RedDotDate::Instance().IsAddressBookPlayerUnlockDot());

  PlayerDataUtil::IsTodayShowLittleFairyRed(false);
  EXPECT_FALSE(RedDotDate::Instance().IsLittleFairyDot());
  PlayerDataUtil::IsTodayShowLittleFairyRed(true);
  EXPECT_TRUE(RedDotDate::Instance().IsLittleFairyDot());
}

}  // namespace
