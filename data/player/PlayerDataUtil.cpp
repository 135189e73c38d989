/*
 * Holds the live player state in one static Store and carries it to and from the holder in
 * PersonData. F() fills the store on first access after a load, replacing null collections on the
 * way; SaveJSON puts a new record in the holder and has PlayerData write it. An open SaveBatch
 * turns the writes asked for meanwhile into one at its end. Setters with further effects store the
 * new value first, then call PlayerDataHooks or the badge classes.
 */
#include "data/player/PlayerDataUtil.h"

#include "data/badges/RedDotDate.h"
#include "data/badges/RedDotManager.h"
#include "data/player/PersonData.h"
#include "data/player/PlayerData.h"
#include "data/player/PlayerDataHooks.h"
#include "data/player/SaveSchema.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace {

struct Store {
  PlayerVo fields;
  bool filled = false;
  ListRef<Ref<DailyTaskVo>> fivePool;
  ListRef<Ref<DailyTaskVo>> otherPool;
  int batchDepth = 0;
  bool batchPending = false;
};

Store& S() {
  static Store s;
  return s;
}

const bool kRegistered = [] {
  bw::Resets::Register([] { S() = Store{}; });
  return true;
}();

// A file written before a member existed leaves it null. The members that
// their owners make again stay null for them; every other collection or
// record is given its new-record value, so no caller meets a null list.
struct FillMissing {
  template <class T>
  void operator()(const char* name, T& member) {
    // Having element_type marks a member as a smart pointer; plain numbers, flags and text are
    // passed over at compile time.
    if constexpr (requires { typename T::element_type; }) {
      if (!member && !MadeAgainWhenMissing(name)) member = std::make_shared<typename T::element_type>();
    }
  }
  void TextArray(const char*, ::TextArray& a) {
    if (!a) a = std::make_shared<std::vector<SavedText>>();
  }
};

// Copying the record copies its pointers, not the collections behind them. The fill must come
// before the item loop, which uses ItemDic without a null test.
void FillFromRecord(Store& s, const PlayerVo& entry) {
  s.fields = entry;
  FillMissing fill;
  SaveMembers(s.fields, fill);
  // Coins, diamonds and dye are always there.
  for (int key : {1, 2, 3})
    if (!s.fields.ItemDic->ContainsKey(key)) s.fields.ItemDic->Add(key, 0);
  s.filled = true;
  s.fivePool = NewList<Ref<DailyTaskVo>>();
  s.otherPool = NewList<Ref<DailyTaskVo>>();
}

}  // namespace

PlayerVo& PlayerDataUtil::F() {
  Store& s = S();
  // Without an entry in the holder this stays false: callers get default fields and the next call
  // tries again.
  if (!s.filled) {
    // Filled at the first use after the load; the store and the loaded
    // record share their collections and records.
    if (Ref<PlayerVo> entry = PersonData::Entry()) FillFromRecord(s, *entry);
  }
  return s.fields;
}

PlayerDataUtil::SaveBatch::SaveBatch() { ++S().batchDepth; }

PlayerDataUtil::SaveBatch::~SaveBatch() {
  Store& s = S();
  // Two nested batches go 2, 1, 0 and only the last step writes. The test for a depth above 0
  // keeps the count from going negative when a reset replaced the store while a batch was open.
  if (s.batchDepth > 0 && --s.batchDepth == 0 && s.batchPending) {
    s.batchPending = false;
    SaveJSON();
  }
}

bool PlayerDataUtil::IsFilled() {
  F();
  return S().filled;
}

ListRef<Ref<DailyTaskVo>>& PlayerDataUtil::DailyTaskFivePool() {
  F();
  return S().fivePool;
}
ListRef<Ref<DailyTaskVo>>& PlayerDataUtil::DailyTaskOtherPool() {
  F();
  return S().otherPool;
}

void PlayerDataUtil::SaveJSON() {
  (void)kRegistered;
  if (!IsFilled()) {
    bw::Log::Error("Not saved: the player state was never loaded.");
    return;
  }
  if (S().batchDepth > 0) {
    S().batchPending = true;
    return;
  }
  // These four are read through their creating getters.
  DicNpcDailyReward();
  DicNpcTopic();
  MakeSeedDic();
  UsedCode();
  // The new record shares its collections with the store, so a later change made in place shows in
  // the holder before the next save.
  auto vo = std::make_shared<PlayerVo>(S().fields);
  if (!PersonData::playerVo) PersonData::playerVo = NewDic<std::string, Ref<PlayerVo>>();
  PersonData::playerVo->Set("playerVo", vo);
  PlayerData::SavePresonData(*PersonData::playerVo);
}

// Setters with further effects ----------------------------------------------

void PlayerDataUtil::PopularityLevel(int v) {
  F().popularityLevel = v;
  if (const auto& hook = PlayerDataHooks::Current().popularityLevelChanged) hook(v);
  SaveJSON();
}

void PlayerDataUtil::Guid(int v) {
  F().guid = v;
  if (const auto& hook = PlayerDataHooks::Current().guideStepChanged) hook(v);
  SaveJSON();
}

// UpdateUserAchievement saves by itself, so one call can rewrite the file more than once unless a
// batch is open.
void PlayerDataUtil::ChallengeLevel(int v) {
  F().ChallengeLevel = v;
  UpdateUserAchievement("7", 0);
  if (auto islanders = F().islander) {
    for (const auto& [id, data] : *islanders) {
      // Islanders opened at earlier levels pass this test too, so the badge is set again for each
      // one that qualifies.
      if (data && data->unlockLev <= v) {
        RedDotDate::Instance().SetAddressBookPlayerUnlockDot(true);
        if (auto* badges = RedDotManager::Instance()) badges->NotifyAll(RedDotType::AddressBook_PlayerUnlock);
      }
    }
  }
  if (v == 8 || v == 12 || v == 20)
    if (const auto& hook = PlayerDataHooks::Current().magazineLevelReached) hook(v);
  // Level 12 is in both lists: it calls the hook above and also advances achievement "9".
  if (v == 12 || v == 30 || v == 40) UpdateUserAchievement("9", 0);
  SaveJSON();
}

void PlayerDataUtil::IsTodayShowLittleFairyRed(bool v) {
  F().IsTodayShowLittleFairyRed = v;
  // Takes no argument, so the field has to be stored before this call.
  RedDotDate::Instance().SetLittleFairyDot();
  if (auto* badges = RedDotManager::Instance()) badges->NotifyAll(RedDotType::LittleFairy_Red);
  SaveJSON();
}

void PlayerDataUtil::FansNum(int v) {
  F().FansNum = v;
  if (const auto& hook = PlayerDataHooks::Current().fansChanged) hook(v);
  SaveJSON();
}

void PlayerDataUtil::DailyTaskTimer(int day) {
  // Setting the same day again neither redraws the tasks nor saves.
  if (F().DaliyTaskDay == day) return;
  F().DaliyTaskDay = day;
  DailyStore(CreateNewDailyStore());
  dailyTask(GetIdLsit());
  ResetDailyAdCount();
  SaveJSON();
}

// Creating getters ------------------------------------------------------------

ListRef<SavedText> PlayerDataUtil::UsedCode() {
  if (!F().UsedCode) F().UsedCode = NewList<SavedText>();
  return F().UsedCode;
}
DicRef<int, int> PlayerDataUtil::MakeSeedDic() {
  if (!F().makeSeedDic) F().makeSeedDic = NewDic<int, int>();
  return F().makeSeedDic;
}
DicRef<int, int> PlayerDataUtil::DicNpcDailyReward() {
  if (!F().DicNpcDailyReward) F().DicNpcDailyReward = NewDic<int, int>();
  return F().DicNpcDailyReward;
}
DicRef<int, DicRef<int, int>> PlayerDataUtil::DicNpcTopic() {
  if (!F().DicNpcTopic) F().DicNpcTopic = NewDic<int, DicRef<int, int>>();
  return F().DicNpcTopic;
}

// Item counts -----------------------------------------------------------------

int PlayerDataUtil::Item(int key) {
  const auto& items = F().ItemDic;
  const int* v = items ? items->Find(key) : nullptr;
  // Reading a missing key does not add it to the dictionary.
  if (!v) {
    bw::Log::Error("The player's items lack key ", key, "; read as 0.");
    return 0;
  }
  return *v;
}

void PlayerDataUtil::SetItem(int key, int v) {
  if (!F().ItemDic) F().ItemDic = NewDic<int, int>();
  F().ItemDic->Set(key, v);
}
