#include "app/gate/SensitiveHelper.h"

#include <gtest/gtest.h>

#include "support/TestWorld.h"

using SensitiveHelperTest = TestWorld;

TEST_F(SensitiveHelperTest, NoListAcceptsEveryName) {
  SensitiveHelper::LoadTxtInfo(std::nullopt);
  SensitiveHelper::LoadTxtInfo(std::string());
  EXPECT_EQ(SensitiveHelper::Filter(), nullptr);
  EXPECT_FALSE(SensitiveHelper::IsStringHasSensitive("坏蛋"));
  EXPECT_TRUE(SensitiveHelper::FindStringHasSensitive("坏蛋").empty());
}

TEST_F(SensitiveHelperTest, CrlfAndBlankLinesNeitherEndNorBreakTheList) {
  // Read line by line up to the first empty line, "坏蛋\r" would never
  // match and "笨蛋" after the blank line would be lost.
  SensitiveHelper::LoadTxtInfo(std::string("\xEF\xBB\xBF坏蛋\r\n\r\n  \r\n笨蛋\r\n讨厌鬼"));
  ASSERT_NE(SensitiveHelper::Filter(), nullptr);
  EXPECT_EQ(SensitiveHelper::Filter()->WordCount(), 3u);
  for (const char* name : {"大坏蛋", "笨蛋猫", "讨厌鬼"}) EXPECT_TRUE(SensitiveHelper::IsStringHasSensitive(name)) << name;
  // Blank lines add no word that every text with a blank would contain.
  EXPECT_FALSE(SensitiveHelper::IsStringHasSensitive("小 花"));
}

TEST_F(SensitiveHelperTest, ShippedListLoadsAtStartUp) {
  SensitiveHelper::InitSensitiveWord();
  ASSERT_NE(SensitiveHelper::Filter(), nullptr);
  EXPECT_GT(SensitiveHelper::Filter()->WordCount(), 50u);
  EXPECT_TRUE(SensitiveHelper::IsStringHasSensitive("我是管理员"));
  EXPECT_FALSE(SensitiveHelper::IsStringHasSensitive("花间小雨"));
}
