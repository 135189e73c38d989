/*
 * Extends the basic wardrobe cell with a dye button and a badge, both refreshed whenever the cell
 * is filled. Filling goes through the base class first, then looks up the owned piece by id, which
 * the list must have set beforehand.
 */
#include "dressing/equipPrefabScript.h"

#include "app/core/Utils.h"
#include "app/services/TAMgr.h"
#include "app/ui/UIMgr.h"
#include "data/badges/RedDotItem.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingUi.h"

void equipPrefabScript::FindChildren() {
  if (found_) return;
  // The base call sets found_, so the guard above has to be tested before it, or the two lookups
  // below would never run.
  equipByChallengePrefab::FindChildren();
  byebtn = gameObject()->Find("byebtn");
  if (bw::GameObject* dot = gameObject()->Find("RedDot")) redDotItem = dot->GetComponent<RedDotItem>();
}

void equipPrefabScript::ImgeInfo(const std::string& iconName, const std::string& shownId, bool isColor) {
  // The base calls the virtual FindChildren, so byebtn and redDotItem have been looked up before
  // they are used here.
  equipByChallengePrefab::ImgeInfo(iconName, shownId, isColor);
  auto clothes = Utils::EquipData(id);
  // A cell is reused for other pieces as the list scrolls, so the dye
  // button follows the piece itself (a piece shown in a colour has colours).
  if (clothes) DressingUi::SetActive(byebtn, clothes->color == 1);
  if (redDotItem && clothes) redDotItem->InitRedDotClothe({Utils::GetRedDotType(clothes->partID)}, clothes->id);
}

void equipPrefabScript::byeBtnClick() {
  auto& ui = Core::Managers::UIMgr::g_Ins();
  ui.ShowAlert("AlertByeingView", id);
  if (PlayerDataUtil::Guid() == 1039) {
    ui.CloseAlert("AlertLoginGuid");
    ui.ShowAlert("AlertLoginGuid");
    if (const auto& fine = DressingHooks::Current().colorChallengeGuideFine) fine();
  }
  if (ui.IsExitsAlert("AlertGuidTaskTips")) ui.CloseAlert("AlertGuidTaskTips");
  TAMgr::Instance().Track("color_button", {{"color_click", int64_t{1}}});
}
