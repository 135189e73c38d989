/*
 * Turns a level and its experience into the bar's text and fill.
 */
#include "app/hud/LevelProgress.h"

#include <algorithm>

#include "app/core/Utils.h"
#include "data/player/Plevel.h"
#include "data/tables/LevelVo.h"

LevelProgress LevelProgress::Of(const Plevel& level) {
  if (level.level >= kMaxLevel) return {"已满级", 1.0f};
  const std::string exp = std::to_string(level.EXP);
  auto row = Utils::LevelData(std::to_string(level.level));
  if (!row) return {exp, 0.0f};
  const std::string text = exp + "/" + std::to_string(row->need_EXP);
  if (row->need_EXP <= 0) return {text, 1.0f};
  // With 50 of 200 the fill is 0.25; 250 of 200 is clamped to 1 while the text still reads
  // 250/200.
  return {text, std::clamp((1.0f / static_cast<float>(row->need_EXP)) * static_cast<float>(level.EXP), 0.0f, 1.0f)};
}
