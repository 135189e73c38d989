#pragma once
// The dye pop-up of one clothes piece (its id is the parameter): the base
// colour and the piece's colour variants, which of them are owned and which
// is worn; a variant not owned is made for dye and worn at once, an owned
// one (or the base colour) is worn for nothing. Wearing sends "ColorEquip",
// on which the wardrobe lists dress the character.
#include <memory>
#include <string>
#include <vector>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

class ClothesVo;
class ColorNode;
namespace bw {
class Image;
struct PointerEventData;
class Text;
}  // namespace bw

class AlertByeingView : public Kesto::UI::BaseAlert {
 public:
  bw::Text* byeCount = nullptr;
  bw::Image* clotheIcon = nullptr;
  bw::GameObject* cutBtn = nullptr;
  bw::GameObject* equipBtn = nullptr;
  bw::GameObject* des_text = nullptr;
  bw::GameObject* colorNode = nullptr;
  bw::GameObject* consumeCountNode = nullptr;
  bw::Text* consumeText = nullptr;
  bw::GameObject* colorBtnPre = nullptr;

  std::shared_ptr<ClothesVo> clVo;
  std::vector<std::string> colorList;  // the variant ids
  std::vector<std::string> strList;    // the clothes id, then the variant ids: one option each
  int selectId = -1;                   // -1 the base colour, else a variant id
  std::vector<ColorNode*> nodes;

  void ReadTemplateFields(const bw::TemplateFields& fields) override;
  void WindowStart() override;
  void init(const std::string& id);

  // The make and wear buttons (bound by the template).
  void MakingEquip();
  void WearEquip();
  void ItemClick(bw::GameObject* cell, bw::PointerEventData* data);
  // "AddColorEquip": a variant just became owned.
  void Equipment(const Message& message);

  void SelectItem(int index);
  void SwitchState(int id);

 protected:
  void OnDestroy() override;

 private:
  // The first variant of the piece owned and marked worn, -1 for none.
  int WornVariant() const;
  void Wear();
  bool listening_ = false;
};
