/*
 * Fills one dye option from its template children and shows whether its colour variant is owned.
 */
#include "dressing/ColorNode.h"

#include "data/player/PlayerDataUtil.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/DressingUi.h"
#include "engine/ui/Text.h"

void ColorNode::Info(int i, bw::GameObject* item, const clothescolorVo* colorVo) {
  index = i;
  selectItem = item->Find("selectIcon");
  unlockTxt = item->Find("unlockTxt");
  bw::GameObject* label = item->Find("colorTxt");
  colorText = label ? label->GetComponent<bw::Text>() : nullptr;
  // The base colour returns early, so Id keeps its default of -1 and no ownership lookup is made.
  if (!colorVo) {
    if (colorText) colorText->SetText("原色");
    DressingUi::SetActive(unlockTxt, false);
    return;
  }
  OtherColor(*colorVo);
  Id = colorVo->id;
}

void ColorNode::OtherColor(const clothescolorVo& colorVo) {
  if (colorText) colorText->SetText(colorVo.color);
  // A null lookup result means not owned.
  DressingUi::SetActive(unlockTxt, PlayerDataUtil::isColorEquip(colorVo.id) == nullptr);
}

void ColorNode::ShowSelect(bool on) { DressingUi::SetActive(selectItem, on); }
