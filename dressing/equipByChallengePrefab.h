#pragma once
// One cell of a wardrobe list: the piece's icon, name, quality or brand
// badge and two theme tags, and the highlight of the piece worn. A tap on
// the cell asks its list to put the piece on or take it off. The list
// fills the cell whenever it comes into view (cells are reused as the list
// scrolls), so what a cell stands for is the list's item at `index`.
#include <string>

#include "data/tables/Equipe.h"
#include "engine/ui/ComponentRegistry.h"

class ClothesVo;
class EquipListBase;
namespace bw {
class Image;
class Text;
}  // namespace bw

class equipByChallengePrefab : public bw::Component {
 public:
  std::string id;               // clothes id of the owned piece
  Equipe type = Equipe::hair;   // its part
  std::string _id;              // the id shown: the clothes id or its chosen colour variant's
  bool isBg = true;             // the highlight may show
  int index = -1;               // the list's item

  bw::GameObject* selectBg = nullptr;
  bw::Image* rankIcon = nullptr;
  bw::Text* name_txt = nullptr;
  bw::Image* icon = nullptr;
  bw::Image* lable_1 = nullptr;
  bw::Image* lable_2 = nullptr;
  bw::Text* lable_1_txt = nullptr;
  bw::Text* lable_2_txt = nullptr;

  // The tap.
  void ChangeEquip();
  // Fills the cell: `iconName` and the record of `shownId` (a colour
  // variant when isColor) give the icon, name, badge and tags.
  virtual void ImgeInfo(const std::string& iconName, const std::string& shownId, bool isColor);
  void ShowSelect(bool on);
  EquipListBase* List() const;

 protected:
  void Awake() override;
  virtual void FindChildren();
  bool found_ = false;
};
