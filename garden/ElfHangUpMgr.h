#pragma once
// The little fairy: hired for a video, it works the plots (they water and
// collect by themselves while it works) for the minutes of its level, and
// can be levelled up twice during one hire, each level adding its minutes.
// The manager keeps the hire (saved in the player state), runs the end
// timer "ElfHangUpClock", and when the garden opens has the plots settle
// the periods it worked while nobody watched; the counters below are what
// the work report shows.
#include <cstdint>

#include "app/core/Message.h"
#include "app/core/MonoSingleton.h"

class ElfHangUpMgr : public MonoSingleton<ElfHangUpMgr> {
 public:
  static constexpr int kMaxLevel = 3;
  static constexpr const char* kClockTimer = "ElfHangUpClock";

  bool isStart = false;        // the fairy is working
  int StartType = 0;           // fairy level while working, 0 idle
  int64_t StartTime = 0;       // Unix ms the work began; 0 idle
  int64_t SettlementTime = 0;  // Unix ms up to which the plots settle; 0 nothing pending
  // What the fairy did since the last report (memory only).
  int wateringNum = 0;
  int AddExp = 0;
  int AddCoin = 0;

  // Seconds a fairy of that level works in one hire: the minutes of the
  // levels 1 to level added up.
  static int64_t WorkSeconds(int level);

  // Start-up: copies the saved hire; a running one goes on, or ends where
  // its time ran out while the game was closed.
  void InitElfHangUpMgr();
  void StartElfHangUpClockByOnline(int level);
  // Restarts the end timer with the time left of the current hire.
  void StartElfHangUpClock();
  // The end timer: the work ends now.
  void SettlementElf();
  // The player stopped the fairy.
  void StopElf();
  // The garden opens: the plots settle the fairy's work up to now (a
  // running hire) or up to its end (a finished one), then the report shows.
  void SettlementFlower();

  // Store and save.
  void SetIsStart(bool start, int level);
  // One level more; refused (a log line) at the top level.
  void SetLevelUp();
  void SetStartTime(int64_t ms);
  void SetSettlementTime(int64_t ms);

  void AddWaterNum(int n) { wateringNum += n; }
  void AddExpNum(int n) { AddExp += n; }
  void AddCoinNum(int n) { AddCoin += n; }
  void ClearnWaterNum() { wateringNum = 0; }
  void ClearnExpNum() { AddExp = 0; }
  void ClearnCoinNum() { AddCoin = 0; }

  // Seconds of work left now (may be 0 or less once it is over).
  int64_t SecondsLeft() const;

 protected:
  void OnDestroy() override;

 private:
  // The work ends at `at` (Unix ms): idle, the end kept for the plots'
  // settlement, "ElfEND".
  void EndWork(int64_t at);
  // Back from the background: game time stood still, so the end timer is
  // set again from the wall clock.
  void OnResume(const Message& m);
  bool listening_ = false;
};
