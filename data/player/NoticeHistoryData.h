#pragma once
// One expired post: key, photo file path, Unix ms when it entered the
// history.
#include <cstdint>
#include <string>

struct NoticeHistoryData {
  int id = 0;
  std::string spritePath;
  int64_t saveTime = 0;
};
