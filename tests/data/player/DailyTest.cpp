// The daily reset, today's tasks and offers, achievements, the sign-in
// cycle and the small progress records.
#include <gtest/gtest.h>

#include <set>

#include "data/badges/RedDotDate.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/AchievementVo.h"
#include "data/tables/JsonDic.h"
#include "support/GameWorld.h"

namespace {

// Exercises the day-based and small progress records by calling PlayerDataUtil's static functions
// and reading the results back through its getters. The fixture adds helpers that rebuild the
// daily-task table, reduce a drawn list to ids and look up an achievement record. Lists and
// records are shared references, so a handle taken before a call shows what that call changed.
// Order matters inside a test, because later expectations rest on the counts and stamps left by
// earlier calls.
class DailyTest : public GameWorld {
 public:
  // A daily-task table of `five` rows with dailyNum 5 (ids 100...) and
  // `other` rows (ids 1...).
  static void Tasks(int five, int other) {
    // Starts from an empty table, so rows of the loaded data or of the previous case cannot join
    // the draw.
    JsonDic::dicDailyTask = {};
    // nowCount starts at 9 so that a later reading of 0 proves the draw reset it rather than found
    // it so.
    auto add = [](int id, int dailyNum) {
      auto t = std::make_shared<DailyTaskVo>();
      t->id = id;
      t->num = 2;
      t->dailyNum = dailyNum;
      t->nowCount = 9;
      JsonDic::dicDailyTask.Add(std::to_string(id), t);
    };
    // The other rows go in first, which puts id 1 at position 0 of the table; the draw test relies
    // on that. Tasks(2, 7) gives ids 1 to 7, then 100 and 101.
    for (int i = 0; i < other; ++i) add(1 + i, 1);
    for (int i = 0; i < five; ++i) add(100 + i, 5);
  }
  static std::vector<int> Ids(const ListRef<Ref<DailyTaskVo>>& list) {
    std::vector<int> ids;
    for (const auto& t : *list) ids.push_back(t->id);
    return ids;
  }
  // Null when the player has no such record, so a caller that dereferences the result must have
  // created it first.
  static Ref<UserCompleteAchievement> Achievement(int id) { return PlayerDataUtil::GetUserCompleteAchievementById(id); }
};

}  // namespace

// Pins how a draw is made up: at most one row with dailyNum 5, put first, then up to three others.
// With five or more others, position 0 is left out; with four or fewer, the first ones are taken
// in table order.
TEST_F(DailyTest, DailyTaskDrawShapes) {
  struct Case {
    int five, other;
    size_t drawn;
    bool firstThreeOthers;  // the other rows are the first three, in order
  };
  // For {2, 7}, one of the two five rows and three of the seven others make 4. For {3, 0}, a
  // single five row is drawn although three exist, so the list has 1.
  const Case cases[] = {
      {2, 7, 4, false}, {1, 5, 4, false}, {1, 4, 4, true},
      // Pools smaller than the draw asks for: what there is, no crash.
      {1, 2, 3, true}, {0, 4, 3, true}, {0, 0, 0, true}, {3, 0, 1, true},
  };
  for (const Case& c : cases) {
    Tasks(c.five, c.other);
    for (int draw = 0; draw < 3; ++draw) {  // repeated draws see the same pools
      auto list = PlayerDataUtil::GetIdLsit();
      const std::vector<int> ids = Ids(list);
      const std::string what = std::to_string(c.five) + "+" + std::to_string(c.other);
      // Fatal on a mismatch, because ids[0] below would read past the end of a list that came out
      // too short.
      ASSERT_EQ(ids.size(), c.drawn) << what;
      EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << what;
      if (c.five > 0) {
        EXPECT_GE(ids[0], 100) << what;
      }
      // Skips the five row at the head when there is one. For {1, 4}, i = 1 must hold id 1 and i =
      // 3 must hold id 3.
      const size_t others = c.five > 0 ? 1 : 0;
      for (size_t i = others; i < ids.size(); ++i) {
        EXPECT_LT(ids[i], 100) << what;
        if (c.firstThreeOthers) {
          EXPECT_EQ(ids[i], static_cast<int>(i - others) + 1) << what;
        } else {
          EXPECT_NE(ids[i], 1) << what;  // position 0 is never drawn
        }
      }
      for (const auto& t : *list) {
        EXPECT_EQ(t->nowCount, 0);
        EXPECT_TRUE(t->IsOnce);
      }
    }
  }
}

// With an argument DailyTaskTimer stores the day of the month and, if it differs from the stored
// one, rebuilds the daily state; without one it reads the day back.
TEST_F(DailyTest, ANewDayOfTheMonthResetsTheDailyState) {
  // Leaves something to clear, so that the empty check below means a reset took place.
  PlayerDataUtil::DailyVideoCount()->Set("CALL_1", 2);
  PlayerDataUtil::DailyTaskTimer(5);
  EXPECT_EQ(PlayerDataUtil::DailyTaskTimer(), 5);
  EXPECT_EQ(PlayerDataUtil::dailyTask()->size(), 4u);
  EXPECT_EQ(PlayerDataUtil::DailyStore()->size(), JsonDic::dicDailyStore.size());
  EXPECT_TRUE(PlayerDataUtil::DailyVideoCount()->empty());
  // The same day of the month again (a month later, say) is no new day.
  PlayerDataUtil::DailyVideoCount()->Set("CALL_1", 1);
  // The count of 1 set just before must survive this call, which the next line checks.
  EXPECT_FALSE(Saves([] { PlayerDataUtil::DailyTaskTimer(5); }));
  EXPECT_EQ(PlayerDataUtil::DailyVideoCount()->size(), 1u);
}

TEST_F(DailyTest, TodaysTasksCountAndClaim) {
  PlayerDataUtil::DailyTaskTimer(3);
  auto list = PlayerDataUtil::dailyTask();
  // Holding the record keeps it readable after it is taken off the list further down.
  auto task = list->at(1);
  const auto id = static_cast<DalityTaskEnum>(task->id);
  // Goes two past the goal: a task with num 3 is counted five times and must read 5.
  for (int i = 0; i < task->num + 2; ++i) PlayerDataUtil::UpdateDailyTask(id, true);
  EXPECT_EQ(task->nowCount, task->num + 2);  // no cap
  EXPECT_TRUE(RedDotDate::Instance().IsTaskDot());
  // A task not listed today is not counted, but the call still saves.
  int unlisted = 1;
  while (PlayerDataUtil::GetDailyTaskVoById(unlisted)) ++unlisted;
  // The loop above walks up from 1 to the first id whose lookup is null, so the id is unlisted
  // whichever tasks were drawn.
  EXPECT_TRUE(Saves([&] { PlayerDataUtil::UpdateDailyTask(static_cast<DalityTaskEnum>(unlisted), true); }));
  // Passing false takes the task off the list, which shrinks from 4 to 3.
  PlayerDataUtil::UpdateDailyTask(id, false);
  EXPECT_EQ(PlayerDataUtil::GetDailyTaskVoById(task->id), nullptr);
  EXPECT_EQ(list->size(), 3u);
  // A new object with equal contents, so the comparison with back() tests identity and not values.
  auto replacement = std::make_shared<DailyTaskVo>(*task);
  PlayerDataUtil::AddDailyTask(99, replacement);  // past the end: appended
  EXPECT_EQ(list->back(), replacement);
}

TEST_F(DailyTest, AchievementLadders) {
  // A new record starts at 0 whatever the step (ids 1 and 9 at 1).
  PlayerDataUtil::UpdateUserAchievement("12", 5);
  // The step of 5 is dropped for both new records: 12 starts at 0 and 9 at 1.
  PlayerDataUtil::UpdateUserAchievement("9", 5);
  EXPECT_EQ(Achievement(12)->completeCount, 0);
  EXPECT_EQ(Achievement(9)->completeCount, 1);
  // Achievement 12: tiers of 5 up to 50, i.e. ten claims.
  PlayerDataUtil::UpdateUserAchievement("12", 60);
  auto a = Achievement(12);
  EXPECT_EQ(a->completeCount, 60);
  EXPECT_TRUE(a->isOver);
  EXPECT_TRUE(RedDotDate::Instance().IsAchievementDot());
  // Listening starts after the updates, so the count of 10 checked below stands for the ten
  // claims.
  Listen({"UpdateAchievement"});
  int claims = 0;
  // The bound of 20 ends the loop if isOver were never cleared; ten claims are expected.
  while (a->isOver && claims < 20) {
    PlayerDataUtil::GetAchievementReward(12);
    ++claims;
  }
  EXPECT_EQ(claims, 10);
  EXPECT_EQ(a->GetCount, 10);
  EXPECT_FALSE(RedDotDate::Instance().IsAchievementDot());
  // Nothing more to claim, a record that does not exist, an id without a
  // row: nothing happens.
  PlayerDataUtil::GetAchievementReward(12);
  PlayerDataUtil::GetAchievementReward(777);
  PlayerDataUtil::UpdateUserAchievement("777", 1);
  EXPECT_EQ(a->GetCount, 10);
  // Still 10 after the refused claims and the unknown id, so those calls sent no message.
  EXPECT_EQ(SentCount("UpdateAchievement"), 10);
  EXPECT_EQ(Achievement(777), nullptr);
  // A full record advances no further.
  PlayerDataUtil::UpdateUserAchievement("12", 1);
  EXPECT_EQ(a->completeCount, 60);
}

TEST_F(DailyTest, ATierAtATime) {
  // Creates the record, since a first update drops its step; the 7 below is then really added.
  PlayerDataUtil::UpdateUserAchievement("12", 0);
  auto a = Achievement(12);
  PlayerDataUtil::UpdateUserAchievement("12", 7);  // one tier (min 5) reached
  PlayerDataUtil::GetAchievementReward(12);
  // The claim moves the goal from 5 to 10, and as 7 is below 10 the record is no longer claimable.
  EXPECT_EQ(a->min, 10);
  EXPECT_FALSE(a->isOver);
  PlayerDataUtil::GetAchievementReward(12);  // not claimable: kept as it is
  EXPECT_EQ(a->GetCount, 1);
  EXPECT_EQ(a->min, 10);
}

TEST_F(DailyTest, DailyStoreOffers) {
  auto offers = PlayerDataUtil::GetDailyStoreVos();
  ASSERT_FALSE(offers->empty());
  EXPECT_TRUE(Saves([&] { PlayerDataUtil::ChangeDailyStoreCount(offers->front()->id); }));
  EXPECT_EQ(offers->front()->priceNum, JsonDic::dicDailyStore.At(0).second->priceNum);
  // Declared outside because Saves hands back whether a save happened, not the result of the call.
  Ref<dailyStore> none;
  EXPECT_FALSE(Saves([&] { none = PlayerDataUtil::ChangeDailyStoreCount(4242); }));
  EXPECT_EQ(none, nullptr);
}

TEST_F(DailyTest, TheSeventhSignInStartsANewCycle) {
  auto cycle = PlayerDataUtil::GetAttendances();
  ASSERT_EQ(cycle->size(), 7u);
  EXPECT_EQ(cycle->at(0)->goodsID, "");
  const std::string drawn = cycle->at(1)->goodsID;
  EXPECT_TRUE(drawn == "101" || drawn == "102" || drawn == "103") << drawn;
  // Days count from 1 and the list from 0, so day 6 marks entry 5.
  for (int day = 1; day <= 6; ++day) PlayerDataUtil::UpdateAttendance(day);
  EXPECT_EQ(PlayerDataUtil::dailyAttendanceCount(), 6);
  EXPECT_TRUE(cycle->at(5)->isReward);
  PlayerDataUtil::UpdateAttendance(7);
  EXPECT_EQ(PlayerDataUtil::dailyAttendanceCount(), 0);
  EXPECT_EQ(PlayerDataUtil::GetAttendances(), cycle);  // the same list, refilled
  ASSERT_EQ(cycle->size(), 7u);
  for (const auto& d : *cycle) EXPECT_FALSE(d->isReward);
  PlayerDataUtil::UpdateAttendanceTimer();
  // The stamp is three two-digit texts in the order year, month, day; a date in March 2024 starts
  // with "24", "03".
  const bw::LocalTime t = clock().Local();
  char want[3][8];
  std::snprintf(want[0], sizeof want[0], "%02d", t.year % 100);
  std::snprintf(want[1], sizeof want[1], "%02d", t.month);
  std::snprintf(want[2], sizeof want[2], "%02d", t.day);
  EXPECT_EQ(*PlayerDataUtil::GetAttendanceTimer(), (std::vector<SavedText>{want[0], want[1], want[2]}));
}

TEST_F(DailyTest, SmallRecords) {
  EXPECT_TRUE(PlayerDataUtil::CheckCode("SPRING24"));
  // The inner check covers the refusal of a used code, the outer one that refusing it writes no
  // save.
  EXPECT_FALSE(Saves([] { EXPECT_FALSE(PlayerDataUtil::CheckCode("SPRING24")); }));
  PlayerDataUtil::UpdateNpcDailyReward(2, 1);
  PlayerDataUtil::UpdateNpcDailyReward(2, 3);
  // The first value stays: the later 3 does not replace the 1. Topics below behave the other way,
  // the last value wins.
  EXPECT_EQ(*PlayerDataUtil::DicNpcDailyReward()->Find(2), 1);
  PlayerDataUtil::UpdateNpcTopic(2, 201, 1);
  PlayerDataUtil::UpdateNpcTopic(2, 201, 2);
  EXPECT_EQ(*PlayerDataUtil::DicNpcTopic()->Get(2)->Find(201), 2);
  PlayerDataUtil::UpdateChallengeCharm(3, 2);
  PlayerDataUtil::UpdateChallengeCharm(3, 1);
  // Successes add up, 2 + 1 = 3. The delete below sets the entry to 0 but keeps its key, so Find
  // still returns a value.
  EXPECT_EQ(*PlayerDataUtil::ChallengeCharmSuccess()->Find(3), 3);
  PlayerDataUtil::UpdateChallengeDeleteCharm(3);
  EXPECT_EQ(*PlayerDataUtil::ChallengeCharmSuccess()->Find(3), 0);
  auto levels = NewDic<int, int>();
  levels->Add(11, 0);
  levels->Add(12, 1);
  PlayerDataUtil::UpdateChallengeCharmLevel(3, levels);
  // Level 11 goes from 0 to 1 and is saved. Level 12 is already 1 and level 13 is not listed, so
  // neither causes a save.
  EXPECT_TRUE(Saves([] { PlayerDataUtil::UpdateChallengeCharmLevelSuccess(3, 11); }));
  EXPECT_FALSE(Saves([] { PlayerDataUtil::UpdateChallengeCharmLevelSuccess(3, 12); }));
  EXPECT_FALSE(Saves([] { PlayerDataUtil::UpdateChallengeCharmLevelSuccess(3, 13); }));
  // Read through the local handle: the store kept this very dictionary and not a copy.
  EXPECT_EQ(*levels->Find(11), 1);
  PlayerDataUtil::ClearChallengeCharmLevel();
  EXPECT_TRUE(PlayerDataUtil::DicLevelList()->empty());
  PlayerDataUtil::UpdateAlbumCard(1001);
  const int64_t got = *PlayerDataUtil::HaveAlbumCardList()->Find(1001);
  // Lets time pass, so a stamp taken again for the same card would differ from the first.
  Frame(5000);
  PlayerDataUtil::UpdateAlbumCard(1001);
  EXPECT_EQ(*PlayerDataUtil::HaveAlbumCardList()->Find(1001), got);
  for (int i = 0; i < 2; ++i) {
    PlayerDataUtil::UpdatePhotoFrame(4);
    PlayerDataUtil::UpdateShareBadge(9);
  }
  EXPECT_EQ(std::count(PlayerDataUtil::PhotoFrame()->begin(), PlayerDataUtil::PhotoFrame()->end(), 4), 1);
  EXPECT_EQ(PlayerDataUtil::ShareAlbumBadgeList()->size(), 1u);
  EXPECT_FALSE(PlayerDataUtil::isTa("event_5"));
  PlayerDataUtil::addTa("event_5");
  EXPECT_TRUE(PlayerDataUtil::isTa("event_5"));
  PlayerDataUtil::AddVideoCount("FLOWERPOT_3");
  PlayerDataUtil::AddVideoCount("FLOWERPOT_3");
  EXPECT_EQ(*PlayerDataUtil::VideoCount()->Find("FLOWERPOT_3"), 2);
  PlayerDataUtil::ResetVoideCount("FLOWERPOT_3");
  EXPECT_EQ(*PlayerDataUtil::VideoCount()->Find("FLOWERPOT_3"), 0);
  EXPECT_FALSE(PlayerDataUtil::IsGuid("OpenAnim"));
  // FunctionGuid returns the live list, so an entry pushed here is seen by IsGuid at once.
  PlayerDataUtil::FunctionGuid()->push_back("OpenAnim");
  EXPECT_TRUE(PlayerDataUtil::IsGuid("OpenAnim"));
}
