/*
 * Shows one pot's upgrade panel and carries out the upgrade. Init binds the children on its first
 * call, then redraws from the row of the pot's current level, kept in _flowerPotVo; that row holds
 * the price of leaving the level. OnUpBtn checks coins and materials against the same row, pays,
 * and hands over to UpdateLevel, which raises the level, sends the level message and calls Init
 * again. Closing hides the object, so the bindings last for the next Init.
 */
#include "garden/FlowerPotUpLayer.h"

#include <algorithm>
#include <string>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/BaseWin.h"
#include "app/ui/ScreenParts.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/FlowerPotVo.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "garden/FlowerPotMgr.h"
#include "garden/MaterialtItem.h"

using ScreenParts::Child;
using ScreenParts::SetActive;
using ScreenParts::Wire;

namespace {
constexpr int kMaterialCells = 4;

void Tip(const char* text) { Core::Managers::UIMgr::g_Ins().ShowTips("TipsTipView", text); }
}  // namespace

std::vector<std::pair<int, int>> FlowerPotUpLayer::Materials(const FlowerPotVo& row) {
  const std::vector<std::string> ids = Utils::StringToArray(row.Upmaterial);
  const std::vector<std::string> counts = Utils::StringToArray(row.unmaterialNum);
  if (ids.size() != counts.size())
    bw::Log::Error("Flower pot level ", row.level, ": ", ids.size(), " upgrade materials but ", counts.size(),
                   " counts");
  std::vector<std::pair<int, int>> out;
  for (size_t j = 0; j < std::min(ids.size(), counts.size()); ++j) {
    const int id = std::atoi(ids[j].c_str());
    const int n = std::atoi(counts[j].c_str());
    // Adds repeated ids together: ids 7, 9, 7 with counts 2, 1, 3 give (7, 5), (9, 1). OnUpBtn can
    // then compare the whole need with the stock; separate entries of 2 and 3 would both pass with
    // 3 owned.
    auto same = std::find_if(out.begin(), out.end(), [id](const auto& m) { return m.first == id; });
    if (same != out.end()) {
      same->second += n;
    } else {
      out.emplace_back(id, n);
    }
  }
  return out;
}

void FlowerPotUpLayer::Bind() {
  if (bound_) return;
  bound_ = true;
  bw::GameObject* go = gameObject();
  level_txt = Child<bw::Text>(go, "level_txt");
  ty_txt = Child<bw::Text>(go, "ty_txt");
  sx_txt = Child<bw::Text>(go, "sx_txt");
  BtnClose = go->Find("BtnClose");
  UpBtn = go->Find("UpBtn");
  CoinsText = Child<bw::Text>(go, "UpBtn/Text");
  MaxTxt = go->Find("MaxLevelTxt");
  materialItem = go->Find("materialNode");
  for (int j = 0; j < kMaterialCells; ++j) {
    bw::GameObject* cell = go->Find("materialNode/MaterialItem_" + std::to_string(j));
    auto* item = cell ? cell->GetComponent<MaterialtItem>() : nullptr;
    if (cell && !item) item = cell->AddComponent<MaterialtItem>();
    // A missing cell is stored as null so that index j still matches the cell's number; Init skips
    // it.
    ItemList.push_back(item);
  }
  Wire(UpBtn, this, &FlowerPotUpLayer::OnUpBtn);
  Wire(BtnClose, this, &FlowerPotUpLayer::OnCloseBtn);
}

void FlowerPotUpLayer::Init(int index) {
  Bind();
  _index = index;
  FlowerPotMgr* mgr = FlowerPotMgr::Instance();
  const int level = mgr ? mgr->GetFlowerPotLevel(index) : 1;
  _flowerPotVo = mgr ? mgr->GetFlowerPotVo(level) : nullptr;
  if (level_txt) level_txt->SetText(std::to_string(level));
  // Undoes what an earlier Init for a top-level pot may have hidden, since the panel is used
  // again.
  SetActive(MaxTxt, false);
  SetActive(UpBtn, true);
  // A level without a row is shown like the top level: no materials and no button.
  if (!_flowerPotVo) {
    bw::Log::Error("Flower pot ", index, ": no row for level ", level);
    SetActive(materialItem, false);
    SetActive(UpBtn, false);
    SetActive(MaxTxt, true);
    return;
  }
  if (CoinsText) CoinsText->SetText(std::to_string(_flowerPotVo->Upcoin));
  if (ty_txt) ty_txt->SetText(std::to_string(_flowerPotVo->comrateAdd) + "%");
  if (sx_txt) sx_txt->SetText(std::to_string(_flowerPotVo->keshurateAdd) + "%");
  const std::vector<std::string> ids = Utils::StringToArray(_flowerPotVo->Upmaterial);
  const std::vector<std::string> counts = Utils::StringToArray(_flowerPotVo->unmaterialNum);
  // The cells show the raw pairs, so an id listed twice takes two cells here, while OnUpBtn works
  // with its added count.
  const size_t shown = std::min(ids.size(), counts.size());
  SetActive(materialItem, shown > 0);
  for (size_t j = 0; j < ItemList.size(); ++j) {
    if (!ItemList[j]) continue;
    SetActive(ItemList[j]->gameObject(), j < shown);
    if (j < shown) ItemList[j]->Init(counts[j], ids[j]);
  }
  // The bonus texts set above stay visible at the top level; the materials and the button go.
  if (level >= kTopLevel) {
    SetActive(materialItem, false);
    SetActive(UpBtn, false);
    SetActive(MaxTxt, true);
  }
}

void FlowerPotUpLayer::OnUpBtn() {
  Kesto::UI::BaseWin::PlayClickEffect();
  FlowerPotMgr* mgr = FlowerPotMgr::Instance();
  if (!_flowerPotVo || !mgr || mgr->GetFlowerPotLevel(_index) >= kTopLevel) return;
  const int coins = _flowerPotVo->Upcoin;
  if (PlayerDataUtil::Coins() < coins) {
    Tip("金币不足");
    return;
  }
  const auto materials = Materials(*_flowerPotVo);
  // Every material is checked before anything is spent, so a shortage leaves coins and stock
  // untouched.
  for (const auto& [id, n] : materials) {
    if (MaterialtItem::Owned(id) < n) {
      Tip("材料不足");
      return;
    }
  }
  // Everything is there: the coins the button shows, then each material.
  if (!PlayerDataUtil::UpdateCoins(coins, false)) {
    // The payment itself was refused: leave before a material is taken or the level rises.
    Tip("金币不足");
    return;
  }
  for (const auto& [id, n] : materials) PlayerDataUtil::UpdateItem(id, n, false);
  UpdateLevel();
}

void FlowerPotUpLayer::UpdateLevel() {
  // Raised before the message goes out, so a listener that asks FlowerPotMgr gets the new level;
  // Init then loads the row for it.
  if (FlowerPotMgr* mgr = FlowerPotMgr::Instance()) mgr->UpFlowerPotLevel(_index);
  MessageCenter::Instance().SendMessage(MessageName::UPDATE_FLOWER_POT_LEVEL, _index);
  Init(_index);
}

void FlowerPotUpLayer::OnCloseBtn() {
  Kesto::UI::BaseWin::PlayClickEffect();
  SetActive(gameObject(), false);
  MessageCenter::Instance().SendMessage(MessageName::HIDE_FLOWER_POT_UP_LAYER);
}
