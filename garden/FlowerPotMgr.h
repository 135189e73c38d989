#pragma once
// The flower pots of the plots and their levels.
#include <memory>
#include <string>

#include "app/core/MonoSingleton.h"
#include "data/player/SaveTypes.h"
#include "data/tables/FlowerPotVo.h"

class FlowerPotMgr : public MonoSingleton<FlowerPotMgr> {
 public:
  // Start-up: keeps the saved pot levels and the flower-pot table.
  void InitFlowerPot();
  // The level of plot `index`'s pot; 1 for a pot never upgraded.
  int GetFlowerPotLevel(int index) const;
  // The flower-pot record of that level; null when there is none.
  std::shared_ptr<FlowerPotVo> GetFlowerPotVo(int level) const;
  // The family icon of a seed (its material row's keshuPIC); "" for a seed
  // without a row.
  static std::string FamilyAndGenus(int seedId);
  // One level up for plot `index`'s pot: a pot never upgraded stores 2,
  // any other its level + 1 (the screens stop at the top level). Saves.
  void UpFlowerPotLevel(int index);

 private:
  DicRef<int, int> m_PotLevel;
};
