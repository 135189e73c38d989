#pragma once
// The player-state store: the live player state for the whole run, one field
// per member of PlayerVo, filled from the loaded record at its first use and
// written back by SaveJSON. Screens and managers read the state through the
// properties below and change it through them or through the operations.
//
// Property families:
// - saving setters store the value and save;
// - setters with further effects (PopularityLevel, Guid, ChallengeLevel,
//   IsTodayShowLittleFairyRed, FansNum, DailyTaskTimer) do more, then save;
// - raw setters store without saving (the change reaches the file with the
//   next save of anything);
// - creating getters (UsedCode, MakeSeedDic, DicNpcDailyReward, DicNpcTopic)
//   first make an empty collection while the field is null.
// Getters hand out the store's own collections: a caller may change one in
// place and then hand it to its saving setter.
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/DalityTaskEnum.h"
#include "data/player/PlayerVo.h"
#include "data/player/SaveTypes.h"
#include "data/tables/RankEnum.h"

class AchievementVo;
class ClothesVo;
class GuidVo;
class SuitVo;

#define BW_SAVING(Prop, member, ...)                 \
  static __VA_ARGS__ Prop() { return F().member; } \
  static void Prop(__VA_ARGS__ v) {                \
    F().member = std::move(v);              \
    SaveJSON();                             \
  }
#define BW_RAW(Prop, member, ...)                    \
  static __VA_ARGS__ Prop() { return F().member; } \
  static void Prop(__VA_ARGS__ v) { F().member = std::move(v); }

class PlayerDataUtil {
 public:
  using ClotheQuality = EnemuType::ClotheQuality;
  using MaterialType = EnemuType::MaterialType;
  using EquipListT = ListRef<Ref<UserEquipVo>>;

  // The fields, for code that reads them directly (TAStr has no property).
  // The first use fills the store from the holder's entry "playerVo".
  static PlayerVo& F();
  // False until the store has been filled from a loaded or new record.
  static bool IsFilled();
  // Copies every field into a new PlayerVo, makes it the holder's entry
  // "playerVo" and rewrites the save file. Refused (logged) while the store
  // was never filled, so that an empty state never replaces a save.
  static void SaveJSON();
  // While a batch is open, saves are held back; the outermost batch writes
  // once when it closes, if anything asked to save. A bulk change (the
  // garden settling every plot at once) so costs one save and reaches the
  // file whole or not at all.
  class SaveBatch {
   public:
    SaveBatch();
    ~SaveBatch();
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;
  };

  // The two daily-task draw pools (memory only): rows with dailyNum 5, and
  // all the others.
  static ListRef<Ref<DailyTaskVo>>& DailyTaskFivePool();
  static ListRef<Ref<DailyTaskVo>>& DailyTaskOtherPool();

  // Saving setters ---------------------------------------------------------
  BW_SAVING(TAID, TAID, std::string)
  BW_SAVING(Name, name, std::string)
  BW_SAVING(pUid, pUid, std::string)
  BW_SAVING(isAdult, isAdult, bool)
  BW_SAVING(isProtocol, isProtocol, bool)
  BW_SAVING(IsMusic, IsMusic, bool)
  BW_SAVING(IsSound, IsSound, bool)
  BW_SAVING(BlindBoxTime, BlindBoxTime, int)
  BW_SAVING(BlindBoxUpdateTime, BlindBoxUpdateTime, int64_t)
  BW_SAVING(dailyAttendanceCount, dailyAttendanceCount, int)
  BW_SAVING(coinStoreConvertNum, CoinStoreConvertNum, int)
  BW_SAVING(FunctionGuid, functionGuid, ListRef<SavedText>)
  BW_SAVING(SlotLsit, slot, ListRef<Ref<SlotVo>>)
  BW_SAVING(userColorList, userClothesColor, ListRef<Ref<UserColorVo>>)
  BW_SAVING(DailyStore, dailyStroe, ListRef<Ref<::dailyStore>>)
  BW_SAVING(dailyTask, dailyTask, ListRef<Ref<DailyTaskVo>>)
  BW_SAVING(userCompleteAchievement, userCompleteAchievement, ListRef<Ref<UserCompleteAchievement>>)
  BW_SAVING(dailyAttendance, DailyAttendances, ListRef<Ref<::dailyAttendance>>)
  BW_SAVING(dailyAttendanceTimer, dailyAttendanceTimer, TextArray)
  BW_SAVING(UseChallengeColorNum, UseChallengeColorNum, int)
  BW_SAVING(UseChallengeCharmNum, UseChallengeCharmNum, int)
  BW_SAVING(UseChallengeCharmChangeNum, UseChallengeCharmChangeNum, int)
  BW_SAVING(DailyVideoCount, DailyVideoCount, DicRef<std::string, int>)
  BW_SAVING(PreserVideoCount, PreserVideoCount, DicRef<std::string, int>)
  BW_SAVING(VideoCount, VideoCount, DicRef<std::string, int>)
  BW_SAVING(FlowerState, FlowerState, DicRef<std::string, SavedText>)
  BW_SAVING(UserFaceID, userFaceID, int)
  BW_SAVING(UserEyeID, userEyeID, int)
  BW_SAVING(UserEyesColorID, userEyeColorID, int)
  BW_SAVING(UserMakeUp, userMakeUp, DicRef<std::string, Ref<UsermakeUp>>)
  BW_SAVING(RookieLevel, RookieLevel, int)
  BW_SAVING(IsStartElf, IsStartElf, bool)
  BW_SAVING(StartElfType, StartElfType, int)
  BW_SAVING(ElfStartTime, ElfStartTime, int64_t)
  BW_SAVING(ElfSettlementTime, ElfSettlementTime, int64_t)
  BW_SAVING(DicOutfit, DicOutfit, DicRef<int, Ref<OutfitData>>)
  BW_SAVING(IsTodayShowPopup, IsTodayShowPopup, bool)
  BW_SAVING(TimeMachine, SandOfTime, Ref<::TimeMachine>)
  BW_SAVING(IsShowSandOfTime, isShowSandOfTime, bool)
  BW_SAVING(UserRookieTasks, UserRookieTest, ListRef<Ref<UserRookieTask>>)
  BW_SAVING(RookieIdList, rookieIdList, ListRef<SavedText>)
  BW_SAVING(UserFlowerPotLevel, userFlowerPotLevel, DicRef<int, int>)
  BW_SAVING(HangUpTime, HangUpTime, int64_t)
  BW_SAVING(NoticePhoto, NoticePhoto, DicRef<int, Ref<NoticeData>>)
  BW_SAVING(NoticeHistoryPhoto, NoticeHistoryPhoto, DicRef<int, Ref<NoticeHistoryData>>)
  BW_SAVING(AllFollowTask, AllFollowTask, ListRef<Ref<FollowTaskData>>)
  BW_SAVING(FollowTask, FollowTask, ListRef<Ref<FollowTaskData>>)
  BW_SAVING(FollowTag, FollowTag, int)
  BW_SAVING(FollowTaskNum, FollowTaskNum, int)

  // Saving setters with further effects ------------------------------------
  // (the effects above data/ go through PlayerDataHooks)
  // Popularity level: reopens "AlertFansLevelUp", then saves.
  static int PopularityLevel() { return F().popularityLevel; }
  static void PopularityLevel(int v);
  // Tutorial step: reported to analytics, then saved.
  static int Guid() { return F().guid; }
  static void Guid(int v);
  // The magazine level just passed: achievements "7" (and "9" at 12, 30,
  // 40), the islander badge, rookie progress at 8, 12 and 20; saves.
  static int ChallengeLevel() { return F().ChallengeLevel; }
  static void ChallengeLevel(int v);
  // Daily little-fairy reminder: copied into its badge, then saved.
  static bool IsTodayShowLittleFairyRed() { return F().IsTodayShowLittleFairyRed; }
  static void IsTodayShowLittleFairyRed(bool v);
  // Fan count: the popularity level follows it; saves.
  static int FansNum() { return F().FansNum; }
  static void FansNum(int v);
  // Day of the month of the last daily reset: a new day resets the daily
  // store, the daily tasks and the daily video counts; saves.
  static int DailyTaskTimer() { return F().DaliyTaskDay; }
  static void DailyTaskTimer(int day);

  // Raw setters ------------------------------------------------------------
  BW_RAW(Level, level, Ref<Plevel>)
  BW_RAW(ItemDic, ItemDic, DicRef<int, int>)
  BW_RAW(StartTime, StartTime, int64_t)
  BW_RAW(EquipList, equip, EquipListT)
  BW_RAW(TypeByEquip, typeByEquip, DicRef<ClotheQuality, EquipListT>)
  BW_RAW(SuitByEquip, suitByEquip, DicRef<int, EquipListT>)
  BW_RAW(StyleByEquip, styleByEquip, DicRef<std::string, EquipListT>)
  BW_RAW(UserSeedList, userSeed, ListRef<Ref<UserSeedVo>>)
  BW_RAW(flowerlist, flower, ListRef<Ref<FlowerVo>>)
  BW_RAW(islanderList, islander, DicRef<int, Ref<IslanderData>>)
  BW_RAW(power, power, int)
  BW_RAW(recoverPowerTime, RecoverPowerTime, int64_t)
  BW_RAW(material, Material, DicRef<MaterialType, int>)
  BW_RAW(room, RoomList, DicRef<int, Ref<RoomVo>>)
  BW_RAW(furniture, FurnitureList, DicRef<int, ListRef<Ref<FurnitureVo>>>)
  BW_RAW(chooseRoomId, ChooseRoomId, int)
  BW_RAW(DicPBFlower, PbFlowerDictionary, DicRef<int, int>)
  BW_RAW(PhotoFrame, PhotoFrame, ListRef<int>)
  BW_RAW(PhotoSticker, PhotoStickers, ListRef<int>)
  BW_RAW(ChallengeCharmSuccess, ChallengeCharmSuccess, DicRef<int, int>)
  BW_RAW(DicLevelList, DicLevelList, DicRef<int, DicRef<int, int>>)
  BW_RAW(HaveAlbumCardList, HaveAlbumCardList, DicRef<int, int64_t>)
  BW_RAW(HaveAlbumBadgeList, HaveAlbumBadgeList, DicRef<int, int64_t>)
  BW_RAW(ShareAlbumCardList, ShareAlbumCardList, ListRef<int>)
  BW_RAW(ShareAlbumBadgeList, ShareAlbumBadgeList, ListRef<int>)
  BW_RAW(ClotheGuaranteedDic, ClotheGuaranteedDic, DicRef<int, int>)

  // Creating getters (raw setters) -----------------------------------------
  static ListRef<SavedText> UsedCode();
  static void UsedCode(ListRef<SavedText> v) { F().UsedCode = std::move(v); }
  static DicRef<int, int> MakeSeedDic();
  static void MakeSeedDic(DicRef<int, int> v) { F().makeSeedDic = std::move(v); }
  static DicRef<int, int> DicNpcDailyReward();
  static void DicNpcDailyReward(DicRef<int, int> v) { F().DicNpcDailyReward = std::move(v); }
  static DicRef<int, DicRef<int, int>> DicNpcTopic();
  static void DicNpcTopic(DicRef<int, DicRef<int, int>> v) { F().DicNpcTopic = std::move(v); }

  // Item counts: items 1 (coins), 2 (diamonds) and 3 (dye) of ItemDic.
  // The setters do not save; the currency operations use them.
  static int Coins() { return Item(1); }
  static void Coins(int v) { SetItem(1, v); }
  static int Diamont() { return Item(2); }
  static void Diamont(int v) { SetItem(2, v); }
  static int ColorNum() { return Item(3); }
  static void ColorNum(int v) { SetItem(3, v); }

  // Currencies, items and level --------------------------------------------
  // (data/player/PlayerDataUtilCurrency.cpp)
  // An update adds `num` when the flag is true and spends it otherwise. A
  // spend larger than the balance is refused and answers false, as is a
  // negative amount (it would turn a spend into a gain); refused calls
  // change nothing unless said. Balances never pass the int range.
  //
  // Coins: a gain reports "gold_get"; a spend advances achievement "8" by
  // the amount; both send "UpdateLevelMoney" and save. Refused silently.
  static bool UpdateCoins(int num, bool type);
  // Diamonds: a gain reports "gem_get"; "UpdateLevelMoney"; saves.
  static bool UpdateDiamont(int num, bool type);
  // Dye: saves; no message, no event.
  static bool UpdateColorNum(int num, bool type);
  // Items: a refused spend shows the toast "道具不足", sends "ItemUpdate"
  // and saves with the count unchanged. The album-card materials (items 30,
  // 100, 200, 400) recompute their badge.
  static bool UpdateItem(int itemId, int num, bool isAdd);
  // Building materials: spends are not tested (the count may go below 0;
  // callers check the stock); recomputes the Furnish_Create badge; saves.
  static bool UpdateMaterial(MaterialType type, int num, bool isAdd);
  // Adds experience: at most one level per call, the surplus kept; nothing
  // at level 30, or while the level table has no row for the current or the
  // next level. A level-up reports its events, advances achievements "1"
  // (and "2" at 3, 10, 15, 20), refreshes the features it opens with their
  // badges, hands the level-up to the chain of pop-ups (PlayerDataHooks)
  // and sends "UpLevel". Saves only through the achievement.
  static void AddEXP(int exp);
  // Close callback of "AlertUnlock" in the level-up chain: the chain
  // (progression) places the guide hand and goes on with the next level-up.
  static void CallBack(const std::string& Pra);

  // Wardrobe and makeup state ----------------------------------------------
  // (data/player/PlayerDataUtilWardrobe.cpp)
  // The one way a clothes item becomes owned: appended to EquipList (no
  // duplicate test: callers test Utils::isUserHave first), marked new for
  // its part's badge, filed in the three indexes; saves. An id that is not
  // in the clothes table is refused (logged).
  static void UpdateEquip(Equipe type, const std::string& iconName, const std::string& id);
  // The indexes (no save): per quality and per style tag the first piece of
  // each part; per suit every piece once.
  static void UpdateTypeByEquip(const Ref<UserEquipVo>& piece);
  static void UpdateSuitByEquip(const Ref<UserEquipVo>& piece);
  static void UpdateStyleByEquip(const Ref<UserEquipVo>& piece);
  // Overwrites the worn slot of that name in place or appends one; `type`
  // is a part name (-1 when it names none); saves through SlotLsit.
  static void UpdateSlot(const std::string& slotName, const std::string& imgName, const std::string& type,
                         const std::string& id);
  static Ref<SlotVo> SelectSlot(const std::string& slotName);
  // Removes the worn slots of that name; does not save.
  static void RemoveSlot(const std::string& slotName);
  // The part of the first worn slot showing that clothes id, NONE when the
  // piece is not worn.
  static Equipe uninstallEquip(const std::string& id);
  static bool isEquip(const std::string& id);
  // Marks the colour variant worn (bl) or not, owning it first (then
  // "AddColorEquip" with the id); the other owned variants of the same
  // clothes (colorList) are taken off. No save.
  static void AddEquipColor(int id, const std::vector<std::string>& colorList, bool bl);
  static Ref<UserColorVo> isColorEquip(int id);
  static void ChangeEquip(int id, const std::vector<std::string>& colorList);
  // The unlocked makeup item stored under the key type (kind name + id).
  static Ref<UsermakeUp> GetMakeUp(const std::string& type);
  // Unlocks makeup item id of that kind under the key type + id; saves. An
  // item already unlocked is kept as it is.
  static void UnlockMakeUp(const std::string& type, int id);
  // The summon guarantee counter of a suit: one more (the dictionary made
  // when missing); saves.
  static void UpdateClotheGuaranteed(int suitId);
  // Takes the suit's BaodiNum off its counter (not below 0; a suit without
  // a counter gets one of 0); saves. Nothing while the dictionary is null.
  static void ClearnClotheGuaranteed(const SuitVo& suit);
  static void ClearnClotheGuaranteed(const ClothesVo& clothes);

  // Garden state operations -------------------------------------------------
  // (data/player/PlayerDataUtilGarden.cpp)
  // Seeds: true adds seedCount to the stack of seedId (a new stack is
  // appended at the end) and sends "UpdateUserSeedCount" with it; false
  // takes seedCount from an existing stack, removes it at 0 or below and
  // sends "ReduceSeedCount" with it (the removed stack shows its count);
  // taking from a missing stack changes nothing and sends nothing. The body
  // is the stack (Ref<UserSeedVo>). Saves in every case.
  static void UpdateUserSeed(const std::string& seedId, const std::string& rank, int seedCount,
                             const std::string& iconName, bool isBool);
  // The first stack of that seed id, or null.
  static Ref<UserSeedVo> SelectUserSeedVo(const std::string& seedId);
  // The RankEnum value named by the text ("C" ... "L"); C for any other.
  static RankEnum GetRank(const std::string& rank);
  // Overwrites the plot's record in place or appends one; saves.
  static void UpdateFlower(const std::string& id, const std::string& seedId, int64_t time, FlowerType type,
                           StageTyope sType);
  // The first record with that plot id, or null.
  static Ref<FlowerVo> SelectUserFlower(const std::string& id);
  // Removes the plot's record when present; saves.
  static void RemoveFlowerInfo(const std::string& id);
  // Records a plot opened by videos (key -> plot id) through the saving
  // setter; a key already present is left as it is.
  static void AddFlowerState(const std::string& key, const std::string& id);
  // The flower handbook's count of that seed + num (a new entry starts at
  // num); saves.
  static void UpdatePBFlower(int seedId, int num);
  // The workshop's count of seeds made of that kind + num (a new entry
  // starts at num); saves.
  static void UpdateMakeSeedNum(int seedId, int num);
  // Adds an unowned room with an empty furniture list (saves); an owned
  // room is left as it is (no save).
  static void UpdateRoom(const Ref<RoomVo>& dataRoomVo);
  // Adds a furniture piece to its room's list unless it is there (no save
  // then); a room whose every table piece is owned advances achievement
  // "11"; saves.
  static void UpdateFurniture(const Ref<FurnitureVo>& data);
  // The room shown at home; the blind-box video draws left today. Save.
  static void UpdateChooseRoomId(int id);
  static void UpdateBlindBoxTime(int num);
  // Stamina (no range check here: PowerMgr checks), the start of its
  // regeneration window, the calendar origin; each saves.
  static void UpdatePower(int num);
  static void UpdateRecoverPower(int64_t num);
  static void UpdateStartTime(int64_t num);

  // Daily cycle and progress operations ------------------------------------
  // Draws today's seed-store offers, stores them (saves) and returns them.
  static ListRef<Ref<::dailyStore>> CreateNewDailyStore();
  // Draws today's four daily tasks (does not store them).
  static ListRef<Ref<DailyTaskVo>> GetIdLsit();
  // Empties DailyVideoCount and saves.
  static void ResetDailyAdCount();
  // (data/player/PlayerDataUtilVideo.cpp) With bl, the first task of
  // today's list with that id counts one more (nothing when it is not
  // listed today); without, that task leaves the list. Either way the task
  // badge is recomputed and the state saved.
  static void UpdateDailyTask(DalityTaskEnum id, bool bl);
  // Video counters under "<AdKeys name>_<index>": each adds 1 (a new key
  // starts at 1) to DailyVideoCount, PreserVideoCount or VideoCount and
  // saves; ResetVoideCount sets an existing VideoCount key to 0 and saves.
  static void AddDailyAdCount(const std::string& key);
  static void AddPreserVideoCount(const std::string& key);
  static void AddVideoCount(const std::string& key);
  static void ResetVoideCount(const std::string& key);
  // The once-only attribution events already reported (TAStr); addTa
  // records one and saves.
  static bool isTa(const std::string& ta);
  static void addTa(const std::string& ta);
  // Today's offers, drawn (and saved) first when the list is empty.
  static ListRef<Ref<::dailyStore>> GetDailyStoreVos();
  // Advances achievement `id` by num (0 counts as one), recomputes its badge
  // and saves.
  static void UpdateUserAchievement(const std::string& id, int num);
  static Ref<UserCompleteAchievement> GetUserCompleteAchievementById(int id);
  // Target of the collection achievements "3" to "6"; 0 for any other id.
  static int GetEquipNum(const std::string& id);
  // Records one claim of an achievement's reward: the next tier's threshold,
  // or nothing more to claim; sends "UpdateAchievement" with the record,
  // recomputes its badge, saves. A record with nothing to claim (or none)
  // is left alone.
  static void GetAchievementReward(int id);
  // Refreshes the target of a collection achievement; saves.
  static void UpdateAchievement(const std::string& id);
  // The achievement table row with that id, or null.
  static Ref<AchievementVo> GetAcchievementById(int id);

  static Ref<DailyTaskVo> GetDailyTaskVoById(int id);
  // Inserts a replacement task at index (kept within the list); saves.
  static void AddDailyTask(int index, const Ref<DailyTaskVo>& task);
  // The daily-task table row under that key, or null.
  static Ref<DailyTaskVo> GetDailyTaskVo(const std::string& id);
  // One taking of today's offer id: its count grows by the row's priceNum;
  // saves and answers the offer, or null (no save) when there is none.
  static Ref<::dailyStore> ChangeDailyStoreCount(int id);

  // The seven-day sign-in cycle (data/player/PlayerDataUtilRecords.cpp).
  // The current cycle, a new one stored first when it is empty.
  static ListRef<Ref<::dailyAttendance>> GetAttendances();
  // Empties the cycle in place, sets the count to 0 (saves) and fills it
  // from the sign-in table; the same list.
  static ListRef<Ref<::dailyAttendance>> NEWAttendances();
  // Marks day id claimed and counts the claim.
  static void UpdateAttendance(int id);
  // One claim more (saves); the seventh starts a new cycle.
  static void UpdateDailyAttendanceCount();
  static TextArray GetAttendanceTimer();
  // Today's local date as {yy, MM, dd}; saves.
  static void UpdateAttendanceTimer();
  // "" for "", else one entry of the comma list drawn at random.
  static std::string GetGoodsID(const std::string& goods);

  // Small records (data/player/PlayerDataUtilRecords.cpp) -----------------
  // False for a code used before; else records it (saves) and answers true.
  static bool CheckCode(const std::string& id);
  // Today's call reward of an islander, unless one is recorded; saves.
  static void UpdateNpcDailyReward(int npcId, int type);
  // A quiz topic's state (0 open, 1 wrong, 2 right); saves.
  static void UpdateNpcTopic(int npcId, int topicId, int type);
  // Stores the islander record under its ID; saves.
  static void UpdateIslander(const Ref<IslanderData>& data);
  // Charm-contest wins of an islander: num more; set to 0; saves.
  static void UpdateChallengeCharm(int id, int num);
  static void UpdateChallengeDeleteCharm(int id);
  // Today's contest levels of an islander (level id -> 0 open, 1 passed),
  // replacing an earlier set; saves.
  static void UpdateChallengeCharmLevel(int id, const DicRef<int, int>& levelDictionary);
  // A listed open level becomes passed (saves only then).
  static void UpdateChallengeCharmLevelSuccess(int id, int levelId);
  // Empties today's contest levels (the daily reset); no save.
  static void ClearChallengeCharmLevel();
  // Owned album cards and badges with the time they were got (first time
  // only); shared ones; owned photo frames and stickers. Each saves.
  static void UpdateAlbumCard(int id);
  static void UpdateAlbumBadge(int id);
  static void UpdateShareCard(int id);
  static void UpdateShareBadge(int id);
  static void UpdatePhotoFrame(int id);
  static void UpdatePhotoSticker(int id);
  // The guide-step text row, or null; whether a guide marker is stored.
  static Ref<GuidVo> GetGuidVo(int id);
  static bool IsGuid(const std::string& id);

 private:
  static int Item(int key);
  static void SetItem(int key, int v);
};

#undef BW_SAVING
#undef BW_RAW
