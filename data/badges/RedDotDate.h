#pragma once
// The badge flags, in memory only: all off at launch. The two flags read
// from the player state are defined in data/player/RedDotDateFlags.cpp.
class RedDotDate {
 public:
  static RedDotDate& Instance();

  bool IsAddressBookPlayerUnlockDot() const { return bAddressBookPlayerUnlockDot; }
  void SetAddressBookPlayerUnlockDot(bool on) { bAddressBookPlayerUnlockDot = on; }
  // Some achievement record has a reward to claim.
  bool IsAchievementDot() const { return bAchievementDot; }
  void SetAchievementDot();
  // Copies PlayerDataUtil.IsTodayShowLittleFairyRed.
  bool IsLittleFairyDot() const { return bLittleFairyDot; }
  void SetLittleFairyDot();

 private:
  bool bAddressBookPlayerUnlockDot = false;
  bool bAchievementDot = false;
  bool bLittleFairyDot = false;
};
