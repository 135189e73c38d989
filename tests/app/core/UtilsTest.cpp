/*
 * Checks the Utils helpers for time and number texts, MD5, look-ups and random draws, mostly as
 * tables of inputs and exact results. For the random ones SeedLog can replace the world's random
 * facility: it records the seeds asked for and plays back scripted draws, which makes seeding and
 * the handling of repeats exact too. Where nothing is scripted, the checks keep to range, size and
 * distinct values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Utils.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

using UtilsTest = TestWorld;

TEST_F(UtilsTest, TimeFormatters) {
  // full shows hours, minute lets minutes run past 59, and little drops whole hours: 3725 s gives
  // 01:02:05, 62:05 and 02:05. Two digits are a minimum width, so 360000 s gives 100:00:00.
  struct Case {
    int seconds;
    const char* full;
    const char* minute;
    const char* little;
  } cases[] = {
      {0, "00:00:00", "00:00", "00:00"},
      {59, "00:00:59", "00:59", "00:59"},
      {600, "00:10:00", "10:00", "10:00"},
      {3600, "01:00:00", "60:00", "00:00"},
      {3725, "01:02:05", "62:05", "02:05"},
      {35999, "09:59:59", "599:59", "59:59"},
      {36000, "10:00:00", "600:00", "00:00"},
      {360000, "100:00:00", "6000:00", "00:00"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Utils::ConversionTime(c.seconds), c.full) << c.seconds;
    EXPECT_EQ(Utils::ConversionTimeMinute(c.seconds), c.minute) << c.seconds;
    EXPECT_EQ(Utils::ConversionTimeLittle(c.seconds), c.little) << c.seconds;
  }
}

TEST_F(UtilsTest, NumberFormat) {
  // From 10000 up the value is divided by 10000 and shown with one decimal: 123456 becomes 12.3
  // and 99999 rounds up to 10.0, each followed by the unit. Large negative values are not
  // shortened.
  struct Case {
    float num;
    const char* text;
  } cases[] = {
      {0, "0"},         {9999, "9999"},       {12.5f, "12.5"},      {-123456, "-123456"},
      {10000, "1.0万"}, {123456, "12.3万"},   {99999, "10.0万"},    {10050, "1.0万"},
      {15000, "1.5万"}, {1234567, "123.5万"},
      // Plain text, never an exponent form.
      {-100000, "-100000"}, {0.0001f, "0.0001"}, {-2.5e-5f, "-0.000025"}, {1e-10f, "0.0000000001"},
  };
  for (auto& c : cases) EXPECT_EQ(Utils::Format(c.num), c.text) << c.num;
}

TEST_F(UtilsTest, Md5OfRfcVectors) {
  struct Case {
    const char* in;
    const char* md5;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // With padding, the last two inputs (62 and 80 characters) take a second 64-byte block, and the
  // empty one consists of padding alone.
  for (auto& c : cases) EXPECT_EQ(Utils::Md5Sum(c.in), c.md5) << c.in;
}

TEST_F(UtilsTest, LookUpsAndFixedTexts) {
  EXPECT_EQ(Utils::Get_Type("earing"), 8);
  // Names have to match exactly, in spelling and in case; a miss gives -1.
  EXPECT_EQ(Utils::Get_Type("earring"), -1);
  EXPECT_EQ(Utils::Get_Type("NULL"), 11);
  EXPECT_EQ(Utils::Get_Type("hair"), 0);
  EXPECT_EQ(Utils::Get_Type("Hair"), -1);
  EXPECT_EQ(Utils::Get_Type(""), -1);
  for (auto [in, out] : {std::pair{0, 1}, {7, 1}, {5, 5}, {1, 1}, {6, 6}, {-3, 1}}) EXPECT_EQ(Utils::GetRank(in), out);
  EXPECT_STREQ(Utils::NumberToString(7), "七");
  // A number without a text gives a null pointer, not an empty string, so callers have to check
  // before using it.
  EXPECT_EQ(Utils::NumberToString(10), nullptr);
  EXPECT_STREQ(Utils::NameToWeather(Weather::Snow), "雪");
  EXPECT_EQ(Utils::NameToWeather(static_cast<Weather>(9)), nullptr);
  EXPECT_STREQ(Utils::SeasonToImagePath(EnemuType::Season::Autumn), "phone_autumn");
  EXPECT_STREQ(Utils::NameToSeason(EnemuType::Season::Spring), "春");
}

namespace {
// Records the seeds asked for and answers scripted draws.
class SeedLog : public bw::RandomFacility {
 public:
  struct Scripted : bw::Rng {
    std::vector<int> draws;
    size_t next = 0;
    // Draws are played back whatever range is asked for. After the last one min comes back each
    // time, so a test that needs distinct values has to script enough of them.
    int Range(int min, int) override { return next < draws.size() ? draws[next++] : min; }
    double Next01() override { return 0; }
  };
  std::unique_ptr<bw::Rng> Make(int32_t seed) override {
    seeds.push_back(seed);
    auto r = std::make_unique<Scripted>();
    // Each generator gets its own copy and starts at the first draw, which is why all three
    // RandomNum calls below return 17.
    r->draws = draws;
    return r;
  }
  std::vector<int32_t> seeds;
  std::vector<int> draws;
};
}  // namespace

TEST_F(UtilsTest, RandomNumIsSeededByTimeOfDayAndSalt) {
  auto log = std::make_unique<SeedLog>();
  // The world takes over the log below, so a plain pointer is kept for reading the seeds
  // afterwards.
  SeedLog* seeds = log.get();
  seeds->draws = {17};
  world().SetRandom(std::move(log));
  // 13:05:09.042 UTC (tests run with TZ=UTC).
  clock().SetUnixMs(1767225600000LL + ((13 * 60 + 5) * 60 + 9) * 1000LL + 42);
  EXPECT_EQ(Utils::RandomNum(0, 1000000, 0), 17);  // the first draw of the fresh generator
  EXPECT_EQ(Utils::RandomNum(0, 1000000, 5), 17);
  EXPECT_EQ(Utils::RandomNum(0, 1000000, INT32_MAX), 17);
  // The seed is the time of day written as HHMMSSmmm plus the salt: 130509042 + 5 is 130509047.
  // With INT32_MAX the sum passes the int range and wraps, so the expected value is worked out
  // unsigned, where wrapping is defined.
  EXPECT_EQ(seeds->seeds, (std::vector<int32_t>{130509042, 130509047, int32_t(130509042u + uint32_t(INT32_MAX))}));
}

TEST_F(UtilsTest, RandomNumStaysInItsRange) {
  // An empty range gives its lower bound; otherwise the upper bound is excluded, as the loop below
  // checks.
  EXPECT_EQ(Utils::RandomNum(4, 4, 3), 4);
  for (int i = 0; i < 50; ++i) {
    int v = Utils::RandomNum(0, 4, i);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 4);
  }
}

TEST_F(UtilsTest, RandomArrayDrawsAgainForARepeatAndNeedsNoTableOfTheRange) {
  auto log = std::make_unique<SeedLog>();
  log->draws = {7, 7, 3, 7, 3, 9};
  world().SetRandom(std::move(log));
  // 7 is kept, the second 7 is a repeat, 3 is kept, 7 and 3 are repeats again, and 9 completes the
  // three. All six draws must come from one generator, as a fresh one would start the script over
  // at 7.
  EXPECT_EQ(Utils::GetRandomArray(3, 0, 10), (std::vector<int>{7, 3, 9}));
  // Two values from the whole int range: memory and time follow the count.
  world().SetRandom(std::make_unique<bw::RandomFacility>());
  // The width of this range, 4294967295, does not fit a 32-bit int.
  auto two = Utils::GetRandomArray(2, INT32_MIN, INT32_MAX);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_NE(two[0], two[1]);
}

TEST_F(UtilsTest, RandomArrayGivesDistinctValuesAndNeverLoops) {
  auto all = Utils::GetRandomArray(3, 0, 3);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(Utils::GetRandomArray(0, 0, 10).empty());
  EXPECT_TRUE(Utils::GetRandomArray(-2, 0, 10).empty());
  auto over = Utils::GetRandomArray(10, 5, 8);  // only 3 exist
  std::sort(over.begin(), over.end());
  EXPECT_EQ(over, (std::vector<int>{5, 6, 7}));
  EXPECT_TRUE(Utils::GetRandomArray(2, 4, 4).empty());
  auto some = Utils::GetRandomArray(5, -10, 10);
  EXPECT_EQ(some.size(), 5u);
  std::sort(some.begin(), some.end());
  // After sorting, equal values would be neighbours, so finding no equal pair means there are no
  // duplicates.
  EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
}
