/*
 * Ties each saved type to the exact strings that stand for it in the save file, without reading or
 * writing anything itself. SaveClass gives the class name at compile time, and the SaveMembers
 * overload chosen by the record's type hands the visitor one name and one member at a time. The
 * members are passed by non-const reference, so the same walk can serve a visitor that fills a
 * record and one that reads it. A walk goes one level deep: entering a nested record, list or
 * dictionary is left to the visitor. MadeAgainWhenMissing answers whether a name may be absent
 * from a loaded file.
 */
#pragma once
// The stored form of every saved record: its class name in the save file and
// its members in stored order under their stored names (a member that is a
// property is stored under "<name>k__BackingField"). A visitor v is called
// as v(storedName, member) for each member, and as v.TextArray(storedName,
// member) for a text array.
#include <string_view>

#include "data/player/PlayerVo.h"

// The save file's class name of each record and enumeration.
template <class T>
struct SaveClass;

// The general SaveClass is declared but has no body, so asking for the name of a type without an
// entry below fails to compile instead of yielding a wrong name. The macro omits the closing
// semicolon, which each use supplies.
#define BW_SAVE_CLASS(T, N)                          \
  template <>                                        \
  struct SaveClass<T> {                              \
    static constexpr std::string_view name = N;      \
  }

BW_SAVE_CLASS(PlayerVo, "PlayerVo");
BW_SAVE_CLASS(Plevel, "Plevel");
BW_SAVE_CLASS(FlowerVo, "FlowerVo");
BW_SAVE_CLASS(SlotVo, "SlotVo");
BW_SAVE_CLASS(UserEquipVo, "UserEquipVo");
BW_SAVE_CLASS(UserSeedVo, "UserSeedVo");
BW_SAVE_CLASS(UserColorVo, "UserColorVo");
BW_SAVE_CLASS(UsermakeUp, "UsermakeUp");
BW_SAVE_CLASS(UserCompleteAchievement, "UserCompleteAchievement");
BW_SAVE_CLASS(UserRookieTask, "UserRookieTask");
BW_SAVE_CLASS(TimeMachine, "TimeMachine");
BW_SAVE_CLASS(dailyStore, "dailyStore");
BW_SAVE_CLASS(dailyAttendance, "dailyAttendance");
BW_SAVE_CLASS(OutfitData, "OutfitData");
BW_SAVE_CLASS(NoticeData, "NoticeData");
BW_SAVE_CLASS(NoticeHistoryData, "NoticeHistoryData");
BW_SAVE_CLASS(FollowTaskData, "FollowTaskData");
BW_SAVE_CLASS(RoomVo, "RoomVo");
BW_SAVE_CLASS(FurnitureVo, "FurnitureVo");
BW_SAVE_CLASS(DailyTaskVo, "DailyTaskVo");
// Nested types are joined by "+" in the file where C++ writes "::", and the outer class is part of
// the name. The string therefore cannot be derived from the C++ type, which has no
// IslanderDataScript around it.
BW_SAVE_CLASS(IslanderData, "IslanderDataScript+IslanderData");
BW_SAVE_CLASS(IslanderData::shopState, "IslanderDataScript+IslanderData+shopState");
// From here on the entries are enumerations. They have a class name but no SaveMembers overload,
// so a visitor must handle their values itself.
BW_SAVE_CLASS(Equipe, "Equipe");
BW_SAVE_CLASS(EnemuType::ClotheQuality, "EnemuType+ClotheQuality");
BW_SAVE_CLASS(EnemuType::MaterialType, "EnemuType+MaterialType");
BW_SAVE_CLASS(FlowerType, "FlowerType");
BW_SAVE_CLASS(StageTyope, "StageTyope");
BW_SAVE_CLASS(FollowTaskType, "FollowTaskType");

#undef BW_SAVE_CLASS

// The members of PlayerVo that their owners make again when a loaded file
// lacks them (a file written before they existed): the only members of any
// saved record that a file may leave out. Every other member must be there.
inline bool MadeAgainWhenMissing(std::string_view storedName) {
  // The comparison covers the whole name and its case: "FollowTask" matches, "FollowTaskNum" does
  // not. These names are bare because PlayerVo stores them without the property wrapper; if one
  // became a property, its entry here would stop matching until it was wrapped too.
  for (std::string_view n : {"SandOfTime", "NoticePhoto", "NoticeHistoryPhoto", "AllFollowTask", "FollowTask",
                             "DicOutfit", "UsedCode", "makeSeedDic", "DicNpcDailyReward", "DicNpcTopic",
                             "ClotheGuaranteedDic"})
    if (storedName == n) return true;
  return false;
}

// The stored name of a property's hidden member.
#define BW_PROP(N) "<" N ">k__BackingField"

template <class V>
void SaveMembers(Plevel& r, V& v) {
  v("level", r.level);
  v("EXP", r.EXP);
}

template <class V>
void SaveMembers(FlowerVo& r, V& v) {
  // The macro joins adjacent string literals, so this name becomes "<id>k__BackingField". Its
  // argument must be a literal; a variable would not compile.
  v(BW_PROP("id"), r.id);
  v(BW_PROP("seedId"), r.seedId);
  v(BW_PROP("time"), r.time);
  v(BW_PROP("flowerType"), r.flowerType);
  v(BW_PROP("stageType"), r.stageType);
}

// The three texts reach the visitor as SavedText, not as plain strings. A visitor has to ask
// IsNull() to tell a null from "", since both compare equal as strings.
template <class V>
void SaveMembers(SlotVo& r, V& v) {
  v(BW_PROP("slotName"), r.slotName);
  v(BW_PROP("imgName"), r.imgName);
  v(BW_PROP("type"), r.type);
  v(BW_PROP("equipID"), r.equipID);
}

template <class V>
void SaveMembers(UserEquipVo& r, V& v) {
  v(BW_PROP("type"), r.type);
  v(BW_PROP("iconName"), r.iconName);
  v(BW_PROP("id"), r.id);
}

template <class V>
void SaveMembers(UserSeedVo& r, V& v) {
  v(BW_PROP("id"), r.id);
  v(BW_PROP("seedCount"), r.seedCount);
  v(BW_PROP("iconName"), r.iconName);
  v(BW_PROP("rank"), r.rank);
}

template <class V>
void SaveMembers(UserColorVo& r, V& v) {
  v("id", r.id);
  v("isEquip", r.isEquip);
}

template <class V>
void SaveMembers(UsermakeUp& r, V& v) {
  v("type", r.type);
  v("id", r.id);
}

// Name and member are paired by hand, and the compiler cannot check the pair. Since max and min
// are both int, crossing them would still compile, and a final target of 100 with a tier target of
// 20 would be filled in as 20 and 100.
template <class V>
void SaveMembers(UserCompleteAchievement& r, V& v) {
  v("id", r.id);
  v("completeCount", r.completeCount);
  v("GetCount", r.GetCount);
  v("isOver", r.isOver);
  v("type", r.type);
  v("max", r.max);
  v("min", r.min);
}

template <class V>
void SaveMembers(UserRookieTask& r, V& v) {
  v("id", r.id);
  v("stage", r.stage);
  v("count", r.count);
  v("isReward", r.isReward);
}

template <class V>
void SaveMembers(TimeMachine& r, V& v) {
  v("level", r.level);
  v("freeTime", r.freeTime);
  v("videoTime", r.videoTime);
}

template <class V>
void SaveMembers(dailyStore& r, V& v) {
  v("id", r.id);
  v("seedID", r.seedID);
  v("num", r.num);
  v("buyType", r.buyType);
  v("priceNum", r.priceNum);
}

template <class V>
void SaveMembers(dailyAttendance& r, V& v) {
  v("id", r.id);
  v("num", r.num);
  v("rewardType", r.rewardType);
  v("goodsID", r.goodsID);
  v("isReward", r.isReward);
}

template <class V>
void SaveMembers(OutfitData& r, V& v) {
  v("id", r.id);
  v("name", r.name);
  v("slot", r.slot);
  v("dicEquipe", r.dicEquipe);
}

template <class V>
void SaveMembers(NoticeData& r, V& v) {
  v("id", r.id);
  v("spritePath", r.spritePath);
  v("saveTime", r.saveTime);
  v("slot", r.slot);
  v("LikeClothesList", r.LikeClothesList);
  v("CollectClothesList", r.CollectClothesList);
}

// The names match the first three of NoticeData, but the record has its own class name and lacks
// the slot and clothes lists, so the two overloads cannot stand in for each other.
template <class V>
void SaveMembers(NoticeHistoryData& r, V& v) {
  v("id", r.id);
  v("spritePath", r.spritePath);
  v("saveTime", r.saveTime);
}

template <class V>
void SaveMembers(FollowTaskData& r, V& v) {
  v("id", r.id);
  v("word", r.word);
  v("taskType", r.taskType);
  v("isFinish", r.isFinish);
}

// Content rows kept in the player state; their lists are stored as lists.
template <class V>
void SaveMembers(RoomVo& r, V& v) {
  v(BW_PROP("id"), r.id);
  v(BW_PROP("name"), r.name);
  v(BW_PROP("PicRes"), r.PicRes);
  v(BW_PROP("MatType"), r.MatType);
  v(BW_PROP("MatNum"), r.MatNum);
}

template <class V>
void SaveMembers(FurnitureVo& r, V& v) {
  v(BW_PROP("id"), r.id);
  v(BW_PROP("name"), r.name);
  v(BW_PROP("home"), r.home);
  v(BW_PROP("IconRes"), r.IconRes);
  v(BW_PROP("PicRes"), r.PicRes);
  v(BW_PROP("MatType"), r.MatType);
  v(BW_PROP("MatNum"), r.MatNum);
}

template <class V>
void SaveMembers(DailyTaskVo& r, V& v) {
  v("id", r.id);
  v("name", r.name);
  v("icon", r.icon);
  v("type", r.type);
  v("num", r.num);
  v("rewardType", r.rewardType);
  v("rewardNum", r.rewardNum);
  v("dailyNum", r.dailyNum);
  v("nowCount", r.nowCount);
  v("IsOnce", r.IsOnce);
}

// OnlyId is the one bare name here; the rest are wrapped. Wrapping it for uniformity would change
// the stored name, and existing files would then lack a required member.
template <class V>
void SaveMembers(IslanderData::shopState& r, V& v) {
  v("OnlyId", r.OnlyId);
  v(BW_PROP("Id"), r.Id);
  v(BW_PROP("Num"), r.Num);
  v(BW_PROP("BuyType"), r.BuyType);
  v(BW_PROP("BuyNum"), r.BuyNum);
  v(BW_PROP("IsLock"), r.IsLock);
  v(BW_PROP("isBuy"), r.isBuy);
  v(BW_PROP("needFavo"), r.needFavo);
}

// Stored names need to be unique only within one record: BuyNum also occurs in shopState, where it
// is a separate member. Case matters as well, with "ID" here and "Id" there.
template <class V>
void SaveMembers(IslanderData& r, V& v) {
  v("ID", r.ID);
  v(BW_PROP("name"), r.name);
  v(BW_PROP("head"), r.head);
  v(BW_PROP("QIconRes"), r.QIconRes);
  v(BW_PROP("QPicRES"), r.QPicRES);
  v(BW_PROP("describe"), r.describe);
  v(BW_PROP("textStr"), r.textStr);
  v(BW_PROP("textStr1"), r.textStr1);
  v(BW_PROP("unlockLev"), r.unlockLev);
  v(BW_PROP("shopType"), r.shopType);
  v(BW_PROP("DayTimeList"), r.DayTimeList);
  v(BW_PROP("WeekTimeList"), r.WeekTimeList);
  v(BW_PROP("ShopByGemcoiinList"), r.ShopByGemcoiinList);
  v(BW_PROP("ShopByVideoList"), r.ShopByVideoList);
  v(BW_PROP("isSignIn"), r.isSignIn);
  v(BW_PROP("Favorability"), r.Favorability);
  v(BW_PROP("shopList"), r.shopList);
  v(BW_PROP("LanderTime"), r.LanderTime);
  v(BW_PROP("LanderIndex"), r.LanderIndex);
  v(BW_PROP("Time"), r.Time);
  v(BW_PROP("isClick"), r.isClick);
  v(BW_PROP("isNormalSingle"), r.isNormalSingle);
  v(BW_PROP("isClickSingle"), r.isClickSingle);
  v(BW_PROP("BuyNum"), r.BuyNum);
}

// A member added here is absent from files written earlier. It therefore needs an entry in
// MadeAgainWhenMissing and an owner that creates it, or those files no longer meet the rule that
// every other member is present.
template <class V>
void SaveMembers(PlayerVo& r, V& v) {
  v(BW_PROP("TAID"), r.TAID);
  v(BW_PROP("name"), r.name);
  v(BW_PROP("pUid"), r.pUid);
  v(BW_PROP("isAdult"), r.isAdult);
  v(BW_PROP("isProtocol"), r.isProtocol);
  v(BW_PROP("level"), r.level);
  v(BW_PROP("ItemDic"), r.ItemDic);
  v(BW_PROP("StartTime"), r.StartTime);
  v(BW_PROP("BlindBoxTime"), r.BlindBoxTime);
  v(BW_PROP("BlindBoxUpdateTime"), r.BlindBoxUpdateTime);
  v(BW_PROP("IsMusic"), r.IsMusic);
  v(BW_PROP("IsSound"), r.IsSound);
  v(BW_PROP("dailyAttendanceCount"), r.dailyAttendanceCount);
  v(BW_PROP("power"), r.power);
  v(BW_PROP("RecoverPowerTime"), r.RecoverPowerTime);
  v(BW_PROP("CoinStoreConvertNum"), r.CoinStoreConvertNum);
  v(BW_PROP("ChallengeLevel"), r.ChallengeLevel);
  v(BW_PROP("DaliyTaskDay"), r.DaliyTaskDay);
  v(BW_PROP("guid"), r.guid);
  v(BW_PROP("functionGuid"), r.functionGuid);
  // The owned list comes before the indexes over it, whose entries are handles to the same
  // records. A visitor that made separate copies for the indexes would break that sharing, and a
  // later change to a record through the list would not show in them.
  v("equip", r.equip);
  v("typeByEquip", r.typeByEquip);
  v("suitByEquip", r.suitByEquip);
  v("styleByEquip", r.styleByEquip);
  v("slot", r.slot);
  v("userSeed", r.userSeed);
  v("flower", r.flower);
  v("dailyTask", r.dailyTask);
  v("userClothesColor", r.userClothesColor);
  v("islander", r.islander);
  v("userCompleteAchievement", r.userCompleteAchievement);
  // Four wrapped names stand among bare ones, because the stored order does not group properties
  // together.
  v(BW_PROP("Material"), r.Material);
  v(BW_PROP("RoomList"), r.RoomList);
  v(BW_PROP("FurnitureList"), r.FurnitureList);
  v(BW_PROP("ChooseRoomId"), r.ChooseRoomId);
  // The spelling differs from the record's class name, dailyStore. Both strings are part of the
  // stored form, so correcting either would break the match with existing files.
  v("dailyStroe", r.dailyStroe);
  v("DailyAttendances", r.DailyAttendances);
  // TextArray and ListRef<SavedText> are the same C++ type, a shared vector of SavedText. An
  // ordinary v call could not tell an array from a list, so the separate method carries that
  // difference.
  v.TextArray("dailyAttendanceTimer", r.dailyAttendanceTimer);
  v("PbFlowerDictionary", r.PbFlowerDictionary);
  v("PhotoFrame", r.PhotoFrame);
  v("PhotoStickers", r.PhotoStickers);
  v("UseChallengeColorNum", r.UseChallengeColorNum);
  v("UseChallengeCharmNum", r.UseChallengeCharmNum);
  v("UseChallengeCharmChangeNum", r.UseChallengeCharmChangeNum);
  v("ChallengeCharmSuccess", r.ChallengeCharmSuccess);
  v("DicLevelList", r.DicLevelList);
  v("DailyVideoCount", r.DailyVideoCount);
  v("PreserVideoCount", r.PreserVideoCount);
  v("VideoCount", r.VideoCount);
  v("FlowerState", r.FlowerState);
  v("HaveAlbumCardList", r.HaveAlbumCardList);
  v("HaveAlbumBadgeList", r.HaveAlbumBadgeList);
  v("ShareAlbumCardList", r.ShareAlbumCardList);
  v("ShareAlbumBadgeList", r.ShareAlbumBadgeList);
  v("ClotheGuaranteedDic", r.ClotheGuaranteedDic);
  v("userFaceID", r.userFaceID);
  v("userEyeID", r.userEyeID);
  v("userEyeColorID", r.userEyeColorID);
  v("userMakeUp", r.userMakeUp);
  v("RookieLevel", r.RookieLevel);
  v("IsStartElf", r.IsStartElf);
  v("StartElfType", r.StartElfType);
  v("ElfStartTime", r.ElfStartTime);
  v("ElfSettlementTime", r.ElfSettlementTime);
  v("DicOutfit", r.DicOutfit);
  v("DicNpcDailyReward", r.DicNpcDailyReward);
  v("DicNpcTopic", r.DicNpcTopic);
  v("IsTodayShowPopup", r.IsTodayShowPopup);
  // This member may be missing from a file, yet isShowSandOfTime on the next line may not: the
  // allowance goes by exact name, not by feature.
  v("SandOfTime", r.SandOfTime);
  v("isShowSandOfTime", r.isShowSandOfTime);
  v("UserRookieTest", r.UserRookieTest);
  v("IsTodayShowLittleFairyRed", r.IsTodayShowLittleFairyRed);
  v("rookieIdList", r.rookieIdList);
  v("userFlowerPotLevel", r.userFlowerPotLevel);
  v("makeSeedDic", r.makeSeedDic);
  v("FansNum", r.FansNum);
  v("HangUpTime", r.HangUpTime);
  v("popularityLevel", r.popularityLevel);
  // This and the next three members may be missing, while FollowTag and FollowTaskNum after them
  // are required. A visitor has to check each name rather than treat the end of the record as
  // optional.
  v("NoticePhoto", r.NoticePhoto);
  v("NoticeHistoryPhoto", r.NoticeHistoryPhoto);
  v("AllFollowTask", r.AllFollowTask);
  v("FollowTask", r.FollowTask);
  v("FollowTag", r.FollowTag);
  v("FollowTaskNum", r.FollowTaskNum);
  v("TAStr", r.TAStr);
  v("UsedCode", r.UsedCode);
}

#undef BW_PROP
