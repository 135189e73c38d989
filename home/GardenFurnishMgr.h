#pragma once
// The garden furnishings: the manager keeps its data manager, made on
// "MgrObj" on first use.
#include "app/core/MonoSingleton.h"

class GardenFurnishData : public MonoSingleton<GardenFurnishData> {};

class GardenFurnishMgr : public MonoSingleton<GardenFurnishMgr> {
 public:
  GardenFurnishData* gardenFurnishData = nullptr;
  void InitGardenFurnishMgr() { gardenFurnishData = GardenFurnishData::Instance(); }
};
