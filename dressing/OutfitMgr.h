#pragma once
// The saved outfits: up to four looks of the main character under the keys
// 1 to 4, saved from the HUD's outfit button, worn again, renamed and
// deleted from the pictorial book. A manager on "MgrObj", started in its
// slot of the start-up order. Its dictionary is the player store's own
// (PlayerDataUtil::DicOutfit): changed in place, then stored through the
// saving setter.
#include <string>

#include "app/core/MonoSingleton.h"
#include "data/player/OutfitData.h"

class OutfitMgr : public MonoSingleton<OutfitMgr> {
 public:
  static constexpr int kMaxOutfits = 4;

  DicRef<int, Ref<OutfitData>> dicOutfit;

  // Start-up: adopts the store's dictionary; a save without one gets an
  // empty one, saved at once.
  void InitOutfitMgr();
  // Saves the current look under the smallest free key, named "我的穿搭"
  // and the key; refused with a toast when the look is the default one or
  // all four keys are taken.
  void SetOutfit();
  DicRef<int, Ref<OutfitData>> GetOutfitData();
  // Removes outfit id, saves, sends "OutfitDelete".
  void DeleteOutfitData(int id);
  // Renames outfit id, saves, sends "OutfitChangeName".
  void ChangeName(int id, const std::string& name);
  // Puts outfit id on: the current face and eyes stay, every clothing piece
  // comes from the outfit; saves, sends "OutfitReplaceClothes" and closes
  // the book.
  void ReplaceOutfit(int id);
  // True when the worn look, face and eyes left aside, holds a clothes id
  // other than the default pieces "10001", "10002" and "10003" (a bare
  // limb "0" counts as a piece).
  static bool CheckIsDefult();

  // The default name of the outfit under that key.
  static std::string DefaultName(int key);

 private:
  // The dictionary, adopted from the store when start-up has not run.
  DicRef<int, Ref<OutfitData>>& Outfits();
  void Store();
};
