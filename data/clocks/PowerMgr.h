#pragma once
// Stamina for the mini game: at most 5 points, one point regained per 600
// real seconds. Full (5): no timer, recoverPowerTime 0 (after a refill while
// away) or the time of the last point. Regenerating (0 to 4): the named
// timer "power" fires when the running window ends, then every 600000 ms;
// recoverPowerTime is the start of the running window. Time away is
// settled from that stamp at start-up and on every return from the
// background.
#include <cstdint>

#include "app/core/MonoSingleton.h"

class Message;

class PowerMgr : public MonoSingleton<PowerMgr> {
 public:
  static constexpr int seconds = 600;  // one regeneration window
  static constexpr int maxPower = 5;

  // Start-up: settles the time away and starts the countdown when stamina
  // is not full; recomputes the Furnish_Power badge.
  void InitPowerMgr();
  int GetPlayerPower() const;
  int64_t GetPlayerRePowerTime() const;
  // Stores the window start (saves).
  void SetPlayerRePowerTime(int64_t ms);
  // The only writer of stamina (saves): a decrease needs 0 <= num <= 5 and
  // stamina of at least 1; any other change needs 1 <= num <= 5, stamina of
  // at most 4 and num != stamina. Anything else is ignored. The badge is
  // recomputed either way.
  void SetPlayerPower(int num);
  // Starts the countdown (not again while it runs).
  void StartPower();
  void ClearPowerCountdown();
  // One window ended: a point more, a new window; the timer stops at 5.
  void PowerCountdown();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void CheckOnlineTime();
  void StartPowerCountdown();
  void FirstExpiry();
  void OnResume(const Message&);
  void RefreshBadge();
};
