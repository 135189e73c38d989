/*
 * Gathers everything the player-state store keeps, from profile, items and tasks to garden,
 * wardrobe and rooms, in one plain struct without methods. The PlayerDataUtil operations change it
 * in place and then usually save it, and they, not the struct, keep rules such as one record per
 * id. Containers and nested records are held through handles that can be null, so code that writes
 * to one makes it first when it is missing. Several members depend on each other, such as the
 * owned clothes and their three indexes, and must be changed together.
 */
#pragma once
// The one saved record of the game: the whole player state. Members are
// stored, and listed here, in declaration order; a new record holds the
// values below (the save file's reader does not run them: a member missing
// from a file reads 0, false or null).
#include <cstdint>
#include <string>

#include "app/core/EnemuType.h"
#include "data/player/FlowerVo.h"
#include "data/player/FollowTaskData.h"
#include "data/player/IslanderData.h"
#include "data/player/NoticeData.h"
#include "data/player/NoticeHistoryData.h"
#include "data/player/OutfitData.h"
#include "data/player/Plevel.h"
#include "data/player/SaveTypes.h"
#include "data/player/SlotVo.h"
#include "data/player/TimeMachine.h"
#include "data/player/UserColorVo.h"
#include "data/player/UserCompleteAchievement.h"
#include "data/player/UserEquipVo.h"
#include "data/player/UserRookieTask.h"
#include "data/player/UserSeedVo.h"
#include "data/player/UsermakeUp.h"
#include "data/player/dailyAttendance.h"
#include "data/player/dailyStore.h"
#include "data/tables/DailyTaskVo.h"
#include "data/tables/FurnitureVo.h"
#include "data/tables/RoomVo.h"

// The number beside a member is its place in the stored order, 1 to 86. Inserting or moving a
// member shifts the place of those after it.
struct PlayerVo {
  using ClotheQuality = EnemuType::ClotheQuality;
  using MaterialType = EnemuType::MaterialType;

  SavedText TAID;                                                          // 1
  SavedText name;                                                          // 2
  SavedText pUid;                                                          // 3
  bool isAdult = false;                                                    // 4
  bool isProtocol = false;                                                 // 5
  // Made at once for a new record, but it can be null after loading, so readers such as
  // expect-player test it and take 0 instead.
  Ref<Plevel> level = std::make_shared<Plevel>();                          // 6
  // Counts by item id. An id without an entry means none are held.
  DicRef<int, int> ItemDic = NewDic<int, int>();                           // 7
  int64_t StartTime = 0;                                                   // 8
  // Starts at 3 in a new record but reads 0 from a file that lacks it. Other members with a
  // starting value other than 0 or false differ in the same way, so code cannot count on the value
  // given here after a load.
  int BlindBoxTime = 3;                                                    // 9
  int64_t BlindBoxUpdateTime = 0;                                          // 10
  bool IsMusic = true;                                                     // 11
  bool IsSound = true;                                                     // 12
  // Sign-ins in the current cycle. It rests between 0 and 6, because the seventh starts a new
  // cycle and sets it to 0.
  int dailyAttendanceCount = 0;                                            // 13
  int power = 5;                                                           // 14
  int64_t RecoverPowerTime = 0;                                            // 15
  int CoinStoreConvertNum = 0;                                             // 16
  int ChallengeLevel = 0;                                                  // 17
  int DaliyTaskDay = 0;                                                    // 18
  int guid = 0;                                                            // 19
  ListRef<SavedText> functionGuid = NewList<SavedText>();             // 20
  ListRef<Ref<UserEquipVo>> equip = NewList<Ref<UserEquipVo>>();          // 21
  // Index from a clothes rank to the first owned piece of each part. It shares its records with
  // the owned list, so a change to a piece shows in both.
  DicRef<ClotheQuality, ListRef<Ref<UserEquipVo>>> typeByEquip =
      NewDic<ClotheQuality, ListRef<Ref<UserEquipVo>>>();                  // 22
  // Index from suit id to the owned pieces of that suit, with no id twice.
  DicRef<int, ListRef<Ref<UserEquipVo>>> suitByEquip = NewDic<int, ListRef<Ref<UserEquipVo>>>();  // 23
  // Index from a style tag to owned pieces, the first of each part. A piece with several tags can
  // stand under more than one key.
  DicRef<std::string, ListRef<Ref<UserEquipVo>>> styleByEquip =
      NewDic<std::string, ListRef<Ref<UserEquipVo>>>();                    // 24
  // One entry for each slot name; wearing something else in the slot rewrites the entry.
  ListRef<Ref<SlotVo>> slot = NewList<Ref<SlotVo>>();                     // 25
  // One stack for each seed id. A stack taken down to 0 or less is removed, so no empty stacks are
  // left by UpdateUserSeed.
  ListRef<Ref<UserSeedVo>> userSeed = NewList<Ref<UserSeedVo>>();         // 26
  ListRef<Ref<FlowerVo>> flower = NewList<Ref<FlowerVo>>();               // 27
  // Tasks still open to the player; UpdateDailyTask raises nowCount in place or erases the entry.
  ListRef<Ref<DailyTaskVo>> dailyTask = NewList<Ref<DailyTaskVo>>();      // 28
  // Owned colour variants, each with its own worn flag. Which variants exclude each other is not
  // stored here: the caller passes that group to AddEquipColor.
  ListRef<Ref<UserColorVo>> userClothesColor = NewList<Ref<UserColorVo>>();  // 29
  DicRef<int, Ref<IslanderData>> islander = NewDic<int, Ref<IslanderData>>();  // 30
  ListRef<Ref<UserCompleteAchievement>> userCompleteAchievement =
      NewList<Ref<UserCompleteAchievement>>();                             // 31
  DicRef<MaterialType, int> Material = NewDic<MaterialType, int>();        // 32
  // Rooms by id; the first record for an id is kept. Adding a room also makes sure that
  // FurnitureList has a list under the same id.
  DicRef<int, Ref<RoomVo>> RoomList = NewDic<int, Ref<RoomVo>>();         // 33
  // Owned furniture, keyed by each piece's home, which is a room id. A piece appears once in its
  // list, which lets the list's size be compared with the table's rows.
  DicRef<int, ListRef<Ref<FurnitureVo>>> FurnitureList = NewDic<int, ListRef<Ref<FurnitureVo>>>();  // 34
  int ChooseRoomId = 1;                                                    // 35
  ListRef<Ref<dailyStore>> dailyStroe = NewList<Ref<dailyStore>>();       // 36
  // Empty in a new record; GetAttendances fills it from the sign-in table when it is first asked
  // for.
  ListRef<Ref<dailyAttendance>> DailyAttendances = NewList<Ref<dailyAttendance>>();  // 37
  // Either empty or the three texts written by UpdateAttendanceTimer: year, month and day, two
  // digits each.
  TextArray dailyAttendanceTimer = NewList<SavedText>();                 // 38
  DicRef<int, int> PbFlowerDictionary = NewDic<int, int>();                // 39
  ListRef<int> PhotoFrame = NewList<int>();                                // 40
  ListRef<int> PhotoStickers = NewList<int>();                             // 41
  int UseChallengeColorNum = 0;                                            // 42
  int UseChallengeCharmNum = 0;                                            // 43
  int UseChallengeCharmChangeNum = 0;                                      // 44
  // Successes by challenge id. Clearing one sets it to 0 and leaves its entry in place.
  DicRef<int, int> ChallengeCharmSuccess = NewDic<int, int>();             // 45
  // Challenge id, then level id, then state: 0 is not yet won and 1 is won. A level must be
  // entered at 0 before a win can be recorded.
  DicRef<int, DicRef<int, int>> DicLevelList = NewDic<int, DicRef<int, int>>();  // 46
  DicRef<std::string, int> DailyVideoCount = NewDic<std::string, int>();   // 47
  DicRef<std::string, int> PreserVideoCount = NewDic<std::string, int>();  // 48
  DicRef<std::string, int> VideoCount = NewDic<std::string, int>();        // 49
  DicRef<std::string, SavedText> FlowerState = NewDic<std::string, SavedText>();  // 50
  // Card id to the time it was first got. Getting the card again does not move the time; the
  // badges below work the same way.
  DicRef<int, int64_t> HaveAlbumCardList = NewDic<int, int64_t>();         // 51
  DicRef<int, int64_t> HaveAlbumBadgeList = NewDic<int, int64_t>();        // 52
  ListRef<int> ShareAlbumCardList = NewList<int>();                        // 53
  ListRef<int> ShareAlbumBadgeList = NewList<int>();                       // 54
  // Guarantee counter by suit id. It rises by one for each UpdateClotheGuaranteed call and does
  // not fall below 0 when the suit's BaodiNum is taken off.
  DicRef<int, int> ClotheGuaranteedDic = NewDic<int, int>();               // 55
  int userFaceID = 1;                                                      // 56
  int userEyeID = 5;                                                       // 57
  int userEyeColorID = 1;                                                  // 58
  // Unlocked makeup. The key joins type and id, so one type can have many entries.
  DicRef<std::string, Ref<UsermakeUp>> userMakeUp = NewDic<std::string, Ref<UsermakeUp>>();  // 59
  int RookieLevel = 1;                                                     // 60
  bool IsStartElf = false;                                                 // 61
  int StartElfType = 0;                                                    // 62
  int64_t ElfStartTime = 0;                                                // 63
  int64_t ElfSettlementTime = 0;                                           // 64
  DicRef<int, Ref<OutfitData>> DicOutfit = NewDic<int, Ref<OutfitData>>();  // 65
  // One type for each NPC; a later one does not replace it while the entry stands.
  DicRef<int, int> DicNpcDailyReward = NewDic<int, int>();                 // 66
  // NPC id, then topic id, then the latest type. The inner dictionary is made when an NPC's first
  // topic is recorded.
  DicRef<int, DicRef<int, int>> DicNpcTopic = NewDic<int, DicRef<int, int>>();  // 67
  bool IsTodayShowPopup = true;                                            // 68
  // Null even in a new record, unlike most handles here, so it needs a null test before use
  // however the record came about.
  Ref<TimeMachine> SandOfTime;                                             // 69
  bool isShowSandOfTime = true;                                            // 70
  ListRef<Ref<UserRookieTask>> UserRookieTest = NewList<Ref<UserRookieTask>>();  // 71
  bool IsTodayShowLittleFairyRed = true;                                   // 72
  ListRef<SavedText> rookieIdList = NewList<SavedText>();              // 73
  DicRef<int, int> userFlowerPotLevel = NewDic<int, int>();                // 74
  DicRef<int, int> makeSeedDic = NewDic<int, int>();                       // 75
  int FansNum = 0;                                                         // 76
  int64_t HangUpTime = 0;                                                  // 77
  int popularityLevel = 1;                                                 // 78
  // This and the two members after it also start as null and not as empty containers, so a new
  // record needs the same test as a loaded one.
  DicRef<int, Ref<NoticeData>> NoticePhoto;                                // 79
  DicRef<int, Ref<NoticeHistoryData>> NoticeHistoryPhoto;                  // 80
  ListRef<Ref<FollowTaskData>> AllFollowTask;                              // 81
  ListRef<Ref<FollowTaskData>> FollowTask = NewList<Ref<FollowTaskData>>();  // 82
  int FollowTag = 0;                                                       // 83
  int FollowTaskNum = 0;                                                   // 84
  // Names of events already reported. isTa treats a missing list as empty, and addTa makes it.
  ListRef<SavedText> TAStr = NewList<SavedText>();                     // 85
  // Codes the player has used. CheckCode adds to it, and an entry here is what makes a later
  // attempt with that code fail.
  ListRef<SavedText> UsedCode = NewList<SavedText>();                  // 86
};
