/*
 * Checks that values loaded from a JSON object win over the caller's defaults, and that a missing
 * or mistyped one yields the default instead. Settings is reached through static calls, so the
 * fixture clears it around each test and removes the temporary file.
 */
#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { bw::Settings::Clear(); }
  void TearDown() override {
    bw::Settings::Clear();
    std::filesystem::remove(path_);
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Load opens it.
  void Write(const std::string& text) { std::ofstream(path_) << text; }
  std::string path_ = (std::filesystem::temp_directory_path() / "bw-settings-test.json").string();
};

TEST_F(SettingsTest, FileValuesOverrideDefaultsAndMissingKeysKeepThem) {
  Write(R"({"verify.host": "http://127.0.0.1:8123", "ads.debug": true, "ads.retries": 3})");
  ASSERT_TRUE(bw::Settings::Load(path_));
  EXPECT_EQ(bw::Settings::GetString("verify.host", "https://x"), "http://127.0.0.1:8123");
  EXPECT_TRUE(bw::Settings::GetBool("ads.debug", false));
  EXPECT_EQ(bw::Settings::GetInt("ads.retries", 1), 3);
  EXPECT_EQ(bw::Settings::GetString("verify.salt", "dflt"), "dflt");
}

TEST_F(SettingsTest, UnreadableOrMistypedValuesFallBackToDefaults) {
  EXPECT_FALSE(bw::Settings::Load(path_ + ".missing"));
  // Valid JSON, but not an object of keys, so Load must report failure.
  Write("[1, 2]");
  EXPECT_FALSE(bw::Settings::Load(path_));
  Write(R"({"n": "twelve", "b": "maybe"})");
  ASSERT_TRUE(bw::Settings::Load(path_));
  EXPECT_EQ(bw::Settings::GetInt("n", 7), 7);
  EXPECT_TRUE(bw::Settings::GetBool("b", true));
}

}  // namespace
