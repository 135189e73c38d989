#pragma once
// The upgrade panel of one flower pot: its level, the drop bonuses of that
// level, the coins and materials the next level takes, or the top-level
// label.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

class FlowerPotVo;
class MaterialtItem;
namespace bw {
class Text;
}  // namespace bw

class FlowerPotUpLayer : public bw::Component {
 public:
  static constexpr int kTopLevel = 5;

  bw::Text* level_txt = nullptr;
  bw::Text* ty_txt = nullptr;
  bw::Text* sx_txt = nullptr;
  bw::GameObject* BtnClose = nullptr;
  bw::GameObject* UpBtn = nullptr;
  bw::Text* CoinsText = nullptr;
  bw::GameObject* MaxTxt = nullptr;
  bw::GameObject* materialItem = nullptr;
  std::vector<MaterialtItem*> ItemList;
  std::shared_ptr<FlowerPotVo> _flowerPotVo;
  int _index = 0;

  // The materials an upgrade from that row takes: item id and count, in
  // the row's order, the counts of an id listed twice added together; the
  // two lists are paired only as far as both go.
  static std::vector<std::pair<int, int>> Materials(const FlowerPotVo& row);

  void Init(int index);
  void OnUpBtn();
  void OnCloseBtn();

 private:
  void Bind();
  void UpdateLevel();
  bool bound_ = false;
};
