/*
 * Keeps the player's saved outfits in a dictionary shared with the player data and swaps them with
 * the worn look. Outfits() fetches or creates the dictionary on first use, and each change is
 * followed by Store(). Makeup slots are left out when saving and kept when an outfit is put on.
 */
#include "dressing/OutfitMgr.h"

#include <algorithm>
#include <array>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Tips.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "dressing/DressingHooks.h"
#include "engine/core/Log.h"

namespace {

constexpr std::array<std::string_view, 3> kDefaultPieces = {"10001", "10002", "10003"};
// The rookie task of saving a look (RookieMgr's numbering).
constexpr int kRookieSaveWear = 15;

bool IsMakeup(Equipe part) { return part == Equipe::face || part == Equipe::eyes; }

// A separate slot object, so a saved outfit and the worn look never share one and a later change
// to either leaves the other alone.
Ref<SlotVo> CopyOf(const SlotVo& s) {
  auto c = std::make_shared<SlotVo>();
  c->equipID = s.equipID;
  c->imgName = s.imgName;
  c->slotName = s.slotName;
  c->type = s.type;
  return c;
}

}  // namespace

std::string OutfitMgr::DefaultName(int key) { return "我的穿搭" + std::to_string(key); }

DicRef<int, Ref<OutfitData>>& OutfitMgr::Outfits() {
  if (!dicOutfit) dicOutfit = PlayerDataUtil::DicOutfit();
  if (!dicOutfit) InitOutfitMgr();
  return dicOutfit;
}

void OutfitMgr::Store() { PlayerDataUtil::DicOutfit(dicOutfit); }

void OutfitMgr::InitOutfitMgr() {
  dicOutfit = PlayerDataUtil::DicOutfit();
  if (!dicOutfit) {
    dicOutfit = NewDic<int, Ref<OutfitData>>();
    Store();
  }
}

DicRef<int, Ref<OutfitData>> OutfitMgr::GetOutfitData() { return Outfits(); }

// True when at least one worn piece is neither makeup nor one of the three defaults, which is what
// SetOutfit requires. A look of 10001, 10002 and makeup gives false, as does a missing slot list.
bool OutfitMgr::CheckIsDefult() {
  auto worn = PlayerDataUtil::SlotLsit();
  if (!worn) return false;
  for (const auto& s : *worn) {
    if (!s || IsMakeup(s->type)) continue;
    if (std::find(kDefaultPieces.begin(), kDefaultPieces.end(), std::string_view(s->equipID)) == kDefaultPieces.end())
      return true;
  }
  return false;
}

void OutfitMgr::SetOutfit() {
  if (!CheckIsDefult()) {
    Tips::Show("暂无可保存穿搭");
    return;
  }
  auto& outfits = Outfits();
  if (static_cast<int>(outfits->Count()) >= kMaxOutfits) {
    Tips::Show("衣柜已满，暂时无法保存新的穿搭");
    return;
  }
  // Takes the smallest free key, so deleted numbers are used again: with 1, 2 and 4 taken, the new
  // outfit gets 3 and a name ending in 3.
  int key = 1;
  while (outfits->ContainsKey(key)) ++key;
  auto slots = NewList<Ref<SlotVo>>();
  if (auto worn = PlayerDataUtil::SlotLsit())
    for (const auto& s : *worn)
      if (s && !IsMakeup(s->type)) slots->push_back(CopyOf(*s));
  outfits->Add(key, std::make_shared<OutfitData>(key, DefaultName(key), slots));
  Store();
  PlayerDataUtil::UpdateDailyTask(DalityTaskEnum::WEARANDMATCH, true);
  Tips::Show("保存当前穿搭成功，请到图鉴中查看");
  if (const auto& rookie = DressingHooks::Current().rookieTask) rookie(kRookieSaveWear, 0);
  TAMgr::Instance().Track("dress_save", {{"dress_save_num", 1}});
}

void OutfitMgr::DeleteOutfitData(int id) {
  auto& outfits = Outfits();
  if (!outfits->ContainsKey(id)) {
    bw::Log::Error("想要删除的穿搭不存在");
    return;
  }
  outfits->Remove(id);
  // Stored before the message, so listeners that reload find the outfit gone.
  Store();
  MessageCenter::Instance().SendMessage(MessageName::OUTFIT_DELETE);
}

void OutfitMgr::ChangeName(int id, const std::string& name) {
  auto& outfits = Outfits();
  Ref<OutfitData> outfit = outfits->ContainsKey(id) ? outfits->Get(id) : nullptr;
  if (!outfit) {
    bw::Log::Error("想要改名的穿搭不存在");
    return;
  }
  // Changes the object the dictionary already holds, so it needs no re-adding.
  outfit->name = name;
  Store();
  MessageCenter::Instance().SendMessage(MessageName::OUTFIT_CHANGE_NAME);
}

void OutfitMgr::ReplaceOutfit(int id) {
  auto& outfits = Outfits();
  Ref<OutfitData> outfit = outfits->ContainsKey(id) ? outfits->Get(id) : nullptr;
  if (!outfit) {
    bw::Log::Error("想要更换的穿搭不存在");
    return;
  }
  // Builds the new look from the makeup worn now plus the outfit's slots. Worn face, eyes and coat
  // with a saved hair and dress give face, eyes, hair and dress.
  auto look = NewList<Ref<SlotVo>>();
  if (auto worn = PlayerDataUtil::SlotLsit())
    for (const auto& s : *worn)
      if (s && IsMakeup(s->type)) look->push_back(CopyOf(*s));
  if (outfit->slot)
    for (const auto& s : *outfit->slot)
      if (s) look->push_back(CopyOf(*s));
  // Replaces the whole worn list before the message tells others to redraw.
  PlayerDataUtil::SlotLsit(look);
  MessageCenter::Instance().SendMessage(MessageName::OUTFIT_REPLACE_CLOTHES);
  auto& ui = Core::Managers::UIMgr::g_Ins();
  if (ui.IsExitsAlert("WinPictorialBook")) ui.CloseAlert("WinPictorialBook");
}
