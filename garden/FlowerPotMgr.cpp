/*
 * Reads and raises pot levels in the player's saved dictionary, where a missing entry means level
 * 1. InitFlowerPot keeps that dictionary in m_PotLevel; the level methods fetch it from the player
 * data while the member is null.
 */
#include "garden/FlowerPotMgr.h"

#include "data/player/PlayerDataUtil.h"
#include "data/tables/JsonDic.h"
#include "engine/core/Log.h"

void FlowerPotMgr::InitFlowerPot() {
  bw::Log::Info("flower pots: ", JsonDic::dicFlowerPot.size(), " levels");
  m_PotLevel = PlayerDataUtil::UserFlowerPotLevel();
}

int FlowerPotMgr::GetFlowerPotLevel(int index) const {
  DicRef<int, int> levels = m_PotLevel ? m_PotLevel : PlayerDataUtil::UserFlowerPotLevel();
  const int* level = levels ? levels->Find(index) : nullptr;
  return level ? *level : 1;
}

std::shared_ptr<FlowerPotVo> FlowerPotMgr::GetFlowerPotVo(int level) const { return JsonDic::dicFlowerPot.Get(level); }

std::string FlowerPotMgr::FamilyAndGenus(int seedId) {
  const auto* row = JsonDic::dicSeedMaterial.Find(seedId);
  return row && *row ? (*row)->keshuPIC : std::string();
}

void FlowerPotMgr::UpFlowerPotLevel(int index) {
  DicRef<int, int> levels = m_PotLevel ? m_PotLevel : PlayerDataUtil::UserFlowerPotLevel();
  if (!levels) levels = NewDic<int, int>();
  if (int* level = levels->Find(index)) {
    ++*level;
  } else {
    // A pot without an entry stood at level 1, so its first upgrade stores 2. No top level is
    // checked here; the caller has to do that.
    levels->Add(index, 2);
  }
  m_PotLevel = levels;
  PlayerDataUtil::UserFlowerPotLevel(levels);
}
