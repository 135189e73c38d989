/*
 * Fills one material cell from an item id and a needed amount, both given as text. The id leads to
 * the item table for name and icon and to the player's items for the owned count.
 */
#include "garden/MaterialtItem.h"

#include <cstdlib>

#include "app/core/Utils.h"
#include "app/ui/ScreenParts.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ItemVo.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garden/GardenIcons.h"

using ScreenParts::Child;

std::string MaterialtItem::CountLine(int owned, const std::string& needed) {
  // Only the owned number is inside the colour tags: 3 owned and "5" needed read as 3/5.
  return "<color=#9d82c0>" + std::to_string(owned) + "</color>/" + needed;
}

int MaterialtItem::Owned(int itemId) {
  auto items = PlayerDataUtil::ItemDic();
  const int* n = items ? items->Find(itemId) : nullptr;
  return n ? *n : 0;
}

void MaterialtItem::Init(const std::string& count, const std::string& itemId) {
  bw::GameObject* go = gameObject();
  // Parts already set are kept, so Init can be called again to show another item.
  if (!Icon) Icon = Child<bw::Image>(go, "icon");
  if (!itemName) itemName = Child<bw::Text>(go, "itemName");
  if (!countText) countText = Child<bw::Text>(go, "countTxt");
  const int id = std::atoi(itemId.c_str());
  auto item = JsonDic::dicItem.Get(id);
  // An id missing from the table is shown as the name itself.
  if (itemName) itemName->SetText(item ? item->name : itemId);
  if (countText) countText->SetText(CountLine(Owned(id), count));
  GardenIcons::Show(Icon, "Texture/PoupUI/FlowerPotUI/flowerPotUI", item ? item->res : "");
}
