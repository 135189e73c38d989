#pragma once
// The badge flags and the new-clothes lists, in memory only: all off and
// empty at launch. Plain flags are set by the features that raise and clear
// them; computed flags are recomputed from the player state by their
// setters without arguments. A writer follows its write with
// RedDotManager.NotifyAll of the badge type. The computed setters read the
// player state and are defined beside it (data/player/RedDotDateFlags.cpp).
#include <memory>
#include <vector>

#include "data/badges/RedDotType.h"

class RedDotDate {
 public:
  using IdList = std::shared_ptr<std::vector<int>>;

  static RedDotDate& Instance();

  // Plain flags ------------------------------------------------------------
  bool IsFurnishRedDot() const { return bFurnishRedDot; }
  void SetFurnishRedDot(bool on) { bFurnishRedDot = on; }
  bool IsBlindBoxRedDot() const { return bBlindBoxRedDot; }
  void SetBlindBoxRedDot(bool on) { bBlindBoxRedDot = on; }
  bool IsMagazineChallengeRedDot() const { return bMagazineChallengeRedDot; }
  void SetMagazineChallengeRedDot(bool on) { bMagazineChallengeRedDot = on; }
  bool IsAddressBookRedDot() const { return bAddressBookRedDot; }
  void SetAddressBookRedDot(bool on) { bAddressBookRedDot = on; }
  bool IsSeedBRedDot() const { return bSeedBRedDot; }
  void SetSeedBRedDot(bool on) { bSeedBRedDot = on; }
  bool IsSeedARedDot() const { return bSeedARedDot; }
  void SetSeedARedDot(bool on) { bSeedARedDot = on; }
  bool IsGardenPlantingDot() const { return bGardenPlantingDot; }
  void SetGardenPlantingDot(bool on) { bGardenPlantingDot = on; }
  bool IsBlindBoxReceiveDot() const { return bBlindBoxReceiveDot; }
  void SetBlindBoxReceiveDot(bool on) { bBlindBoxReceiveDot = on; }
  bool IsAddressBookPlayerUnlockDot() const { return bAddressBookPlayerUnlockDot; }
  void SetAddressBookPlayerUnlockDot(bool on) { bAddressBookPlayerUnlockDot = on; }

  // Computed flags ---------------------------------------------------------
  // Some task of today's list has reached its target.
  bool IsTaskDot() const { return bTaskDot; }
  void SetTaskDot();
  // Some achievement record has a reward to claim.
  bool IsAchievementDot() const { return bAchievementDot; }
  void SetAchievementDot();
  // Furnishing is open and there is stamina for the mini game.
  bool IsFurnishPowerDot() const { return bFurnishPowerDot; }
  void SetFurnishPowerDot();
  // An unowned room, or a missing piece of furniture of an owned room, is
  // affordable with the materials in stock.
  bool IsFurnishCreateDot() const { return bFurnishCreateDot; }
  void SetFurnishCreateDot();
  // Today's free seed-store offer is not taken yet.
  bool IsDailyStoreDot() const { return bDailyStoreDot; }
  void SetDailyStoreDot();
  // Some islander's album card can be made and is not owned yet.
  bool IsAddressBookCardMakeDot() const { return bAddressBookCardMakeDot; }
  void SetAddressBookCardMakeDot();
  // An islander can be called for today's reward, or has an open quiz
  // topic that its favour unlocks.
  bool IsAddressBookNPCTalkDot() const { return bAddressBookNPCTalkDot; }
  void SetAddressBookNPCTalkDot();
  bool CheckNpcDailyRed() const;
  // Copies PlayerDataUtil.IsTodayShowLittleFairyRed.
  bool IsLittleFairyDot() const { return bLittleFairyDot; }
  void SetLittleFairyDot();

  // New clothes per part: the id setters add (repeats kept) or remove one
  // occurrence, then the part's flag = the list is not empty.
#define BW_CLOTHE_PART(Part, List)                                          \
  bool IsClothe##Part##Dot() const { return clothes_[k##Part].on; }         \
  void SetClothe##Part##Id(int id, bool isAdd) { SetClotheId(k##Part, id, isAdd); } \
  void SetClothe##Part##Dot() { SetClotheDot(k##Part); }                    \
  IdList Get##List##IdList() const { return clothes_[k##Part].ids; }
  BW_CLOTHE_PART(Hair, Hair)
  BW_CLOTHE_PART(Hat, Hat)
  BW_CLOTHE_PART(Dress, Dress)
  BW_CLOTHE_PART(Coat, Coat)
  BW_CLOTHE_PART(Trousers, Trousers)
  BW_CLOTHE_PART(Bag, Bag)
  BW_CLOTHE_PART(Shoes, Shoes)
  BW_CLOTHE_PART(Necklace, Necklace)
  BW_CLOTHE_PART(Earrings, Earrings)
#undef BW_CLOTHE_PART

  // By badge type, for the types Clothe_Hair to Clothe_Earrings: the list
  // (null while never used) and the id setter; other types give null and
  // change nothing.
  IdList ClotheIdList(RedDotType type) const;
  void SetClotheIdOf(RedDotType type, int id, bool isAdd);

 private:
  enum Part { kHair, kHat, kDress, kCoat, kTrousers, kBag, kShoes, kNecklace, kEarrings, kParts };
  struct Clothes {
    IdList ids;
    bool on = false;
  };
  void SetClotheId(int part, int id, bool isAdd);
  void SetClotheDot(int part);

  bool bFurnishRedDot = false;
  bool bBlindBoxRedDot = false;
  bool bMagazineChallengeRedDot = false;
  bool bAddressBookRedDot = false;
  bool bSeedBRedDot = false;
  bool bSeedARedDot = false;
  bool bTaskDot = false;
  bool bAchievementDot = false;
  bool bGardenPlantingDot = false;
  bool bFurnishPowerDot = false;
  bool bFurnishCreateDot = false;
  bool bBlindBoxReceiveDot = false;
  bool bDailyStoreDot = false;
  bool bAddressBookPlayerUnlockDot = false;
  bool bAddressBookCardMakeDot = false;
  bool bAddressBookNPCTalkDot = false;
  bool bLittleFairyDot = false;
  Clothes clothes_[kParts];
};
