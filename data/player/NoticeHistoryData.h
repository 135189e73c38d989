#pragma once
// One expired post: key, photo file path, Unix ms when it entered the
// history.
#include <cstdint>
#include <string>

#include "data/player/SaveTypes.h"

struct NoticeHistoryData {
  int id = 0;
  SavedText spritePath;
  int64_t saveTime = 0;
};
