/*
 * Shows one pot's level badge and turns a tap into a message carrying the pot index. Init can be
 * called again to redraw the badge after a level change or for another index.
 */
#include "garden/FlowerPotNodeScript.h"

#include <string>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/BaseWin.h"
#include "app/ui/ScreenParts.h"
#include "engine/ui/Image.h"
#include "garden/FlowerPotMgr.h"
#include "garden/GardenIcons.h"

void FlowerPotNodeScript::Init(int index) {
  _index = index;
  bw::GameObject* go = gameObject();
  // The child lookup and the wiring belong to the first Init; later calls go straight to the
  // badge.
  if (!wired_) {
    wired_ = true;
    level_img = ScreenParts::Child<bw::Image>(go, "level_icon");
    ItemBtn = go;
    ScreenParts::Wire(ItemBtn, this, &FlowerPotNodeScript::OnClick);
  }
  FlowerPotMgr* mgr = FlowerPotMgr::Instance();
  const int level = mgr ? mgr->GetFlowerPotLevel(index) : 1;
  GardenIcons::Show(level_img, "Texture/PoupUI/FlowerPotUI/flowerPotUI", std::to_string(level), false);
}

void FlowerPotNodeScript::OnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  MessageCenter::Instance().SendMessage(MessageName::SHOW_FLOWER_POT_UP_LAYER, _index);
}
