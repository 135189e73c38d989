/*
 * Shows one saved outfit in its cell and leads the cell's buttons to a question or to the rename
 * page. init looks the outfit up through OutfitMgr and keeps a reference to it; while that is null
 * the handlers only play the click effect. Wearing and deleting happen later, in the alert's
 * callback, which goes back to the manager with the key.
 */
#include "dressing/PBOutfit.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/ui/BaseWin.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/DressingUi.h"
#include "dressing/OutfitMgr.h"

namespace {

// equipID is text, so the excluded ids are compared as strings; a null entry does not qualify
// either.
bool Qualifies(const Ref<SlotVo>& s) {
  static constexpr std::array<std::string_view, 4> kNotPieces = {"10001", "10002", "10003", "0"};
  return s && std::find(kNotPieces.begin(), kNotPieces.end(), std::string_view(s->equipID)) == kNotPieces.end();
}

// The first entry of that part, when it qualifies.
Ref<SlotVo> FirstOf(const OutfitData& outfit, Equipe part) {
  const auto* group = outfit.dicEquipe ? outfit.dicEquipe->Find(part) : nullptr;
  if (!group || !*group || (*group)->empty()) return nullptr;
  // Only the front entry of the part is looked at: when it does not qualify, later entries of the
  // same part are not tried.
  const Ref<SlotVo>& first = (*group)->front();
  return Qualifies(first) ? first : nullptr;
}

Core::Managers::UIMgr& Ui() { return Core::Managers::UIMgr::g_Ins(); }

}  // namespace

std::string PBOutfit::IconOf(const OutfitData& outfit) {
  Ref<SlotVo> chosen = FirstOf(outfit, Equipe::dress);
  if (!chosen) chosen = FirstOf(outfit, Equipe::coat);
  // The loop runs only while nothing is chosen. It meets dress and coat again, which changes
  // nothing, as both have just failed.
  for (int p = 0; !chosen && p < kEquipeCount; ++p) chosen = FirstOf(outfit, static_cast<Equipe>(p));
  if (!chosen) return "";
  auto clothes = Utils::EquipData(chosen->equipID);
  if (!clothes) return "";
  const auto pictures = Utils::StringToArray(clothes->picName);
  // A worn picture listed among the piece's own pictures means it is not a colour variant: with
  // pictures "a" and "b" and imgName "b", the piece's own icon is returned.
  if (std::find(pictures.begin(), pictures.end(), chosen->imgName) != pictures.end()) return clothes->iconName;
  // Worn in a colour variant: the first variant's icon. A piece without
  // variants (or whose variant is not in the table) keeps its own icon.
  const auto variants = Utils::StringToArray(clothes->colorclothesID);
  auto variant = variants.empty() ? nullptr : Utils::EquipColor(variants.front());
  return variant ? variant->Icon_name : clothes->iconName;
}

void PBOutfit::init(int index) {
  using namespace DressingUi;
  key = index + 1;
  bw::GameObject* go = gameObject();
  if (!wired_) {
    DressingUi::OnClick(go, [this] { PBOutfit::OnClick(); }, this);
    DressingUi::OnClick(go->Find("BtnDelete"), [this] { OnDelete(); }, this);
    DressingUi::OnClick(go->Find("nameText/BtnChangeName"), [this] { OnChangeName(); }, this);
    wired_ = true;
  }
  OutfitMgr* mgr = OutfitMgr::Instance();
  auto outfits = mgr ? mgr->GetOutfitData() : nullptr;
  outfitData = outfits ? outfits->Get(key) : nullptr;
  const bool held = outfitData != nullptr;
  SetActive(go->Find("noText"), !held);
  for (const char* path : {"Icon", "nameText", "BtnDelete", "nameText/BtnChangeName"}) SetActive(go->Find(path), held);
  if (!held) return;
  SetText(go->Find("nameText"), outfitData->name);
  const std::string icon = IconOf(*outfitData);
  // An outfit without an icon name hides the image, so a cell that is filled again does not keep
  // the previous outfit's picture.
  SetActive(go->Find("Icon"), !icon.empty());
  if (!icon.empty()) SetIcon(go->Find("Icon"), kClothingAtlas, icon, false);
}

void PBOutfit::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (!outfitData) return;
  // The callback holds its own copy of the key, so the answer applies to the key that was asked
  // about even if init gives the cell another one meanwhile.
  const int k = key;
  Ui().ShowAlert("AlertYesOrNo", "是否换上" + outfitData->name,
                 AlertCallBack::Function(this, nullptr, [k](const std::optional<std::string>& answer) {
                   if (answer && *answer == "1")
                     if (OutfitMgr* mgr = OutfitMgr::Instance()) mgr->ReplaceOutfit(k);
                 }));
}

void PBOutfit::OnDelete() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (!outfitData) return;
  const int k = key;
  Ui().ShowAlert("AlertYesOrNo", "是否删除" + outfitData->name + "?",
                 AlertCallBack::Function(this, nullptr, [k](const std::optional<std::string>& answer) {
                   // An empty answer is tested before it is read; anything but "1" leaves the
                   // outfit in place.
                   if (answer && *answer == "1")
                     if (OutfitMgr* mgr = OutfitMgr::Instance()) mgr->DeleteOutfitData(k);
                 }));
}

void PBOutfit::OnChangeName() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (outfitData) Ui().ShowAlert("AlertChangeOutfitName", std::to_string(key));
}
