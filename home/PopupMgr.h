#pragma once
// The pop-up scheduler: offers and reminders shown at fixed points (the
// garden opening, the phone, the challenge reminder). Started at start-up
// with its counters and bus listeners; the offers it shows come with the
// shops.
#include "app/core/Message.h"
#include "app/core/MonoSingleton.h"

class PopupMgr : public MonoSingleton<PopupMgr> {
 public:
  int changeType = 0;
  int gardenVisitCount = 3;
  bool isTodayShowPopup = false;

  void InitPopupMgr();
  void DestroyPopupMgr();
  // True when the magazine challenge is open to the player and the wardrobe
  // meets the next level's requirements. Not yet: the challenge is not built.
  bool CheckChallengeLevel() const { return false; }

  void OnChageType(const Message& msg);
  void OnOpenPhone(const Message& msg);
  void OnShowChallenge(const Message& msg);
};
