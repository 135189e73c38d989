/*
 * Puts the flag getters of RedDotDate behind one virtual call, so that RedDotManager can keep them
 * in a map by badge type and ask any of them the same way. The classes hold no state: the getter
 * runs at each call, so an answer is as fresh as the last write to the flag. Nothing here
 * recomputes a flag, so a writer must set it before it calls NotifyAll.
 */
#pragma once
// Badge conditions: one per badge type, each answering the flag of its type
// in RedDotDate (the arguments are not read).
#include <any>
#include <vector>

#include "data/badges/RedDotDate.h"

class RedDotBase {
 public:
  // Virtual because RedDotManager owns the conditions as unique_ptr<RedDotBase> and deletes them
  // through it.
  virtual ~RedDotBase() = default;
  virtual bool ShowRedDot(const std::vector<std::any>& /*objs*/) const { return false; }
};

// Reader is pasted in as a call on RedDotDate: RedDot_Task with IsTaskDot answers
// RedDotDate::Instance().IsTaskDot().
#define BW_RED_DOT_CONDITION(Name, Reader)                                      \
  class Name : public RedDotBase {                                              \
   public:                                                                      \
    bool ShowRedDot(const std::vector<std::any>&) const override { return RedDotDate::Instance().Reader(); } \
  };

// The order here is free: a class gets its badge type from its place in the table of
// RedDotManager::Initilize.
BW_RED_DOT_CONDITION(RedDot_FurnishUnLock, IsFurnishRedDot)
BW_RED_DOT_CONDITION(RedDot_BlindBoxUnLock, IsBlindBoxRedDot)
BW_RED_DOT_CONDITION(RedDot_SeedBLevelUnLock, IsSeedBRedDot)
BW_RED_DOT_CONDITION(RedDot_SeedALevelUnLock, IsSeedARedDot)
BW_RED_DOT_CONDITION(RedDot_AddressBookUnLock, IsAddressBookRedDot)
BW_RED_DOT_CONDITION(RedDot_DressUpChallengeUnLock, IsMagazineChallengeRedDot)
BW_RED_DOT_CONDITION(RedDot_Task, IsTaskDot)
BW_RED_DOT_CONDITION(RedDot_Achievement, IsAchievementDot)
BW_RED_DOT_CONDITION(RedDot_GardenPlanting, IsGardenPlantingDot)
BW_RED_DOT_CONDITION(RedDot_ClotheHair, IsClotheHairDot)
BW_RED_DOT_CONDITION(RedDot_ClotheHat, IsClotheHatDot)
BW_RED_DOT_CONDITION(RedDot_ClotheDress, IsClotheDressDot)
BW_RED_DOT_CONDITION(RedDot_ClotheCoat, IsClotheCoatDot)
BW_RED_DOT_CONDITION(RedDot_ClotheTrousers, IsClotheTrousersDot)
BW_RED_DOT_CONDITION(RedDot_ClotheBag, IsClotheBagDot)
BW_RED_DOT_CONDITION(RedDot_ClotheShoes, IsClotheShoesDot)
BW_RED_DOT_CONDITION(RedDot_ClotheNecklace, IsClotheNecklaceDot)
BW_RED_DOT_CONDITION(RedDot_ClotheEarrings, IsClotheEarringsDot)
BW_RED_DOT_CONDITION(RedDot_FurnishPower, IsFurnishPowerDot)
BW_RED_DOT_CONDITION(RedDot_FurnishCreate, IsFurnishCreateDot)
BW_RED_DOT_CONDITION(RedDot_BlindBoxReceive, IsBlindBoxReceiveDot)
BW_RED_DOT_CONDITION(RedDot_DailyStore, IsDailyStoreDot)
BW_RED_DOT_CONDITION(RedDot_AddressBookPlayerUnlock, IsAddressBookPlayerUnlockDot)
BW_RED_DOT_CONDITION(RedDot_AddressBookCardMake, IsAddressBookCardMakeDot)
BW_RED_DOT_CONDITION(RedDot_AddressBookNPCTalk, IsAddressBookNPCTalkDot)
BW_RED_DOT_CONDITION(RedDot_LittleFairy, IsLittleFairyDot)

#undef BW_RED_DOT_CONDITION
