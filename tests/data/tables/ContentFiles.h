#pragma once
// A throw-away asset root for content-table tests: write tables as JSON
// text, point the loader at the root, and start from empty dictionaries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "data/tables/JsonDic.h"
#include "data/tables/JsonUtils.h"
#include "engine/core/Singletons.h"
#include "engine/res/Resources.h"

class ContentFiles : public ::testing::Test {
 protected:
  ContentFiles() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() /
            ("bloomwear-confs-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(root_ / "Confs");
    oldRoot_ = bw::Resources::Root();
    bw::Resources::SetRoot(root_.string());
    bw::Resets::ResetAll();
    JsonDic::Clear();
  }
  ~ContentFiles() override {
    bw::Resources::SetRoot(oldRoot_);
    bw::Resets::ResetAll();
    JsonDic::Clear();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Writes Confs/<name>.json.
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "Confs" / (name + ".json"), std::ios::binary) << json;
  }
  // Loads one table; returns the error text, empty on success.
  std::string Load(JsonUtils::DataType type) {
    std::string error;
    bool ok = JsonUtils::LoadData(type, &error);
    EXPECT_EQ(ok, error.empty()) << error;
    return error;
  }

 private:
  std::filesystem::path root_;
  std::string oldRoot_;
};
