// Stamina: 5 points at most, one per 600 s, the time away settled from the
// start of the running window.
#include <gtest/gtest.h>

#include "app/core/PureSingleton.h"
#include "app/core/TimerManager.h"
#include "data/clocks/PowerMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "support/GameWorld.h"

namespace {

class StaminaTest : public GameWorld {
 public:
  StaminaTest() { Listen({"UpdatePlayerPower"}); }
  PowerMgr& mgr() { return *PowerMgr::Instance(); }
  int64_t now() { return world().clock().UnixMs(); }
  bool ticking() { return PureSingleton<TimerManager>::instance().IsRunning("power"); }
  // The saved state at a start, the window begun `ago` seconds before.
  void Start(int power, int64_t ago) {
    mgr().ClearPowerCountdown();
    PlayerDataUtil::power(power);
    PlayerDataUtil::recoverPowerTime(now() - ago * 1000);
    mgr().InitPowerMgr();
  }
  void Minutes(double m) {
    for (int i = 0; i < static_cast<int>(m * 60); ++i) Frame(1000);
  }
};

}  // namespace

TEST_F(StaminaTest, TimeAwayIsSettledAtStartUp) {
  Start(1, 1500);
  EXPECT_EQ(PlayerDataUtil::power(), 3);
  EXPECT_EQ(PlayerDataUtil::recoverPowerTime(), now() - 300000);  // moved on by 1200 s
  EXPECT_TRUE(ticking());
  Minutes(5);  // the fourth point 300 s after start-up
  EXPECT_EQ(PlayerDataUtil::power(), 4);
  EXPECT_EQ(PlayerDataUtil::recoverPowerTime(), now());
  Minutes(9.9);
  EXPECT_EQ(PlayerDataUtil::power(), 4);
  Minutes(0.1);  // the fifth 600 s later, which ends the countdown
  EXPECT_EQ(PlayerDataUtil::power(), 5);
  EXPECT_FALSE(ticking());
  EXPECT_EQ(SentCount("UpdatePlayerPower"), 2);
}

TEST_F(StaminaTest, EnoughTimeAwayFillsStaminaWithoutATimer) {
  Start(3, 1200);
  EXPECT_EQ(PlayerDataUtil::power(), 5);
  EXPECT_EQ(PlayerDataUtil::recoverPowerTime(), 0);
  EXPECT_FALSE(ticking());
  Start(5, 99999);  // full stays full
  EXPECT_FALSE(ticking());
}

TEST_F(StaminaTest, AWindowAlreadyOverKeepsRegenerating) {
  mgr().ClearPowerCountdown();
  PlayerDataUtil::power(2);
  mgr().SetPlayerRePowerTime(now() - 700000);
  mgr().StartPower();  // its first expiry is due at once
  EXPECT_EQ(PlayerDataUtil::power(), 3);
  EXPECT_TRUE(ticking());
  Minutes(10);
  EXPECT_EQ(PlayerDataUtil::power(), 4);
}

TEST_F(StaminaTest, AStampInTheFutureStartsTheWindowNow) {
  Start(2, -3600);  // the device clock was set back an hour
  EXPECT_EQ(PlayerDataUtil::power(), 2);
  EXPECT_EQ(PlayerDataUtil::recoverPowerTime(), now());
  Minutes(10);
  EXPECT_EQ(PlayerDataUtil::power(), 3);
}

TEST_F(StaminaTest, TimeInTheBackgroundIsSettledOnReturn) {
  Start(1, 0);
  const int64_t window = PlayerDataUtil::recoverPowerTime();
  world().SetApplicationPaused(true);
  Frame();
  clock().AdvanceMs(1500000);
  world().SetApplicationPaused(false);
  Frame();
  EXPECT_EQ(PlayerDataUtil::power(), 3);
  EXPECT_EQ(PlayerDataUtil::recoverPowerTime(), window + 1200000);
  EXPECT_TRUE(ticking());
}

TEST_F(StaminaTest, OnlyLegalValuesAreWritten) {
  struct Case {
    int power, num, after;
  };
  const Case cases[] = {
      {5, 6, 5}, {5, -1, 5}, {5, 5, 5}, {5, 4, 4}, {1, 0, 0}, {0, 0, 0}, {0, -1, 0},
      {0, 1, 1}, {4, 5, 5},  {3, 3, 3}, {0, 6, 0}, {2, 5, 5}, {5, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerDataUtil::power(c.power);
    const bool saved = Saves([&] { mgr().SetPlayerPower(c.num); });
    EXPECT_EQ(PlayerDataUtil::power(), c.after) << c.power << " -> " << c.num;
    EXPECT_EQ(saved, c.after != c.power) << c.power << " -> " << c.num;
  }
}
