#pragma once
// One posted outfit photo: key, photo file path, Unix ms when posted, the
// copied look and the per-clothes like and collect gains.
#include <cstdint>
#include <string>

#include "data/player/SaveTypes.h"
#include "data/player/SlotVo.h"

struct NoticeData {
  int id = 0;
  SavedText spritePath;
  int64_t saveTime = 0;
  ListRef<Ref<SlotVo>> slot;
  DicRef<int, int> LikeClothesList;
  DicRef<int, int> CollectClothesList;
};
