/*
 * Holds the game's content tables in memory as static dictionaries that other code reads directly
 * through the class name, with no instance to create or pass around. Four aliases fix the shapes:
 * text key to record, int key to record, int key to a list of records, and part name to style id
 * to a list of clothes. Values are shared pointers to non-const records, so a write through one
 * pointer is seen by each holder of that record. Emptying a dictionary drops only its own
 * references; a record lives on while someone else holds it.
 */
#pragma once
// Every content dictionary, filled once at start-up by JsonUtils in load
// order and read-only afterwards. Dictionaries keep file order; records are
// shared: a dictionary and every user hold the same record.
#include <memory>
#include <string>
#include <vector>

#include "data/tables/AchievementVo.h"
#include "data/tables/AlbumBadgeVo.h"
#include "data/tables/AlbumCardVo.h"
#include "data/tables/BlindBoxVo.h"
#include "data/tables/BrandVo.h"
#include "data/tables/ChallengeCharmVo.h"
#include "data/tables/ChallengeLevelVo.h"
#include "data/tables/ChallengeStoryVo.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/CodeVo.h"
#include "data/tables/DailyTaskVo.h"
#include "data/tables/FlowerPotVo.h"
#include "data/tables/FollowTagVo.h"
#include "data/tables/FollowTaskVo.h"
#include "data/tables/FollowVo.h"
#include "data/tables/FriendVo.h"
#include "data/tables/FurnitureVo.h"
#include "data/tables/GiftVo.h"
#include "data/tables/GoTargetVo.h"
#include "data/tables/GuidVo.h"
#include "data/tables/ItemVo.h"
#include "data/tables/LandVo.h"
#include "data/tables/LevelVo.h"
#include "data/tables/LittlefairyVo.h"
#include "data/tables/MakeVo.h"
#include "data/tables/MaterialVo.h"
#include "data/tables/NPCStoryVo.h"
#include "data/tables/NameVo.h"
#include "data/tables/NpcLongTalkVo.h"
#include "data/tables/NpcTalkVo.h"
#include "data/tables/PartsVo.h"
#include "data/tables/PhotoFrameVo.h"
#include "data/tables/PhotoStickersVo.h"
#include "data/tables/PicIconVo.h"
#include "data/tables/RookieRewardVo.h"
#include "data/tables/RookieTaskVo.h"
#include "data/tables/RoomVo.h"
#include "data/tables/SeedMaterialVo.h"
#include "data/tables/SeedVo.h"
#include "data/tables/SuitVo.h"
#include "data/tables/Temetag.h"
#include "data/tables/TimemachineVo.h"
#include "data/tables/UnlockVo.h"
#include "data/tables/clothescolorVo.h"
#include "data/tables/coinStoreVo.h"
#include "data/tables/dailyStoreVo.h"
#include "data/tables/eyeVo.h"
#include "data/tables/faceVo.h"
#include "data/tables/signVo.h"
#include "data/tables/OrderedDic.h"

// Keyed by the root member name (text) or by the record's text key field.
template <class T>
using TextDic = OrderedDic<std::string, std::shared_ptr<T>>;
// Keyed by an int field of the record.
template <class T>
using IntDic = OrderedDic<int, std::shared_ptr<T>>;
// Grouped by an int field: the records of each value in file order.
template <class T>
using GroupDic = OrderedDic<int, std::vector<std::shared_ptr<T>>>;
// Part name -> style id -> the clothes of that part carrying that style.
using LabelClothesDic = OrderedDic<std::string, OrderedDic<int, std::vector<std::shared_ptr<ClothesVo>>>>;

// The members are static inline, so this header can be included in many source files and they all
// still use one set of dictionaries.
class JsonDic {
 public:
  static inline TextDic<PartsVo> dicParts;
  // Keys are text although ClothesVo.id is an int: piece 10001 is found under "10001", so a
  // numeric id must be turned into decimal text first.
  static inline TextDic<ClothesVo> dicClothes;
  // Derived from ClothesVo.style: a coat with style "3,7" is listed under "coat" at both 3 and 7,
  // as the same record. Changing a record's style later does not move it between lists.
  static inline LabelClothesDic dicLabelClothes;
  static inline TextDic<LandVo> dicLand;
  static inline TextDic<SeedVo> dicSeed;
  static inline TextDic<PicIconVo> dicPic;
  // Key order matters here, since the islander order of the game is the table order.
  static inline TextDic<FriendVo> dicFrend;
  static inline TextDic<Temetag> dicTemeTag;
  static inline TextDic<BlindBoxVo> dicBlindBox;
  // The rows also carry today's progress (nowCount, IsOnce), so writing those through a shared
  // pointer changes the row held here.
  static inline TextDic<DailyTaskVo> dicDailyTask;
  static inline TextDic<AchievementVo> dicAchievement;
  static inline TextDic<clothescolorVo> dicColthesColor;
  static inline TextDic<MaterialVo> dicMaterial;
  static inline TextDic<RoomVo> dicRoom;
  static inline GroupDic<FurnitureVo> dicFurniture;
  static inline TextDic<LevelVo> dicPlevel;
  static inline TextDic<dailyStoreVo> dicDailyStore;
  static inline TextDic<coinStoreVo> dicCoinStore;
  static inline IntDic<ChallengeLevelVo> dicChallengeLevel;
  // The order inside a group matters: lines are told in that order, and Position is read from the
  // first one.
  static inline GroupDic<ChallengeStoryVo> dicChallengeStory;
  static inline IntDic<GiftVo> dicGift;
  static inline TextDic<signVo> dicSign;
  static inline IntDic<NameVo> dicName;
  static inline IntDic<SuitVo> dicSuit;
  static inline IntDic<GuidVo> dicGuid;
  static inline IntDic<UnlockVo> dicUnlock;
  static inline IntDic<PhotoFrameVo> dicPhotoFrame;
  static inline IntDic<PhotoStickersVo> dicPhotoStickers;
  // A run draws ids from 1 to the table's size, so a gap in the ids would let it draw a key that
  // has no row.
  static inline IntDic<GoTargetVo> dicGoTarget;
  static inline IntDic<ChallengeCharmVo> dicChallengeCharm;
  static inline IntDic<BrandVo> dicBrand;
  static inline IntDic<ItemVo> dicItem;
  static inline GroupDic<AlbumBadgeVo> dicAlbumBadge;
  static inline GroupDic<AlbumCardVo> dicAlbumCard;
  static inline IntDic<faceVo> dicFace;
  static inline IntDic<eyeVo> dicEyes;
  static inline IntDic<LittlefairyVo> dicLittlefairy;
  static inline GroupDic<NpcTalkVo> dicNpcTalk;
  static inline GroupDic<NpcLongTalkVo> dicNpcLongTalk;
  static inline IntDic<TimemachineVo> dicTimemachine;
  static inline GroupDic<NPCStoryVo> dicNPCStory;
  static inline IntDic<RookieRewardVo> dicRookieReward;
  static inline IntDic<RookieTaskVo> dicRookieTask;
  static inline IntDic<FlowerPotVo> dicFlowerPot;
  static inline IntDic<SeedMaterialVo> dicSeedMaterial;
  static inline GroupDic<MakeVo> dicMake;
  static inline IntDic<FollowVo> dicFollow;
  static inline IntDic<FollowTaskVo> dicFollowTask;
  // Holds task ids rather than records, so an id drawn from a type's list still has to be looked
  // up in dicFollowTask.
  static inline OrderedDic<int, std::vector<int>> dicFollowTaskByType;
  static inline IntDic<FollowTagVo> dicFollowTag;
  // The key is the code as typed by the player, hence text.
  static inline TextDic<CodeVo> dicCode;

  // Empties every dictionary (a fresh world in tests).
  static void Clear();
};
