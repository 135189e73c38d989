#pragma once
// One planted plot: plot id, seed id, Unix ms at which the current growth
// period began, growth state and stage.
#include <cstdint>
#include <string>

#include "data/player/SaveTypes.h"

#include "data/player/FlowerType.h"
#include "data/player/StageTyope.h"

struct FlowerVo {
  SavedText id;
  SavedText seedId;
  int64_t time = 0;
  FlowerType flowerType = FlowerType::EMPTY;
  StageTyope stageType = StageTyope::NONE;
};
