/*
 * Shows one option per colour of a clothes piece and lets the player dye it or put a colour on.
 * init builds the options and selects the worn one; after that a click goes through SelectItem to
 * SwitchState, which stores selectId and picks the nodes to show. Both buttons act on selectId and
 * end in Wear, which updates the player's colour records and announces the change with
 * COLOR_EQUIP. The base colour has no variant record, so -1 stands for it.
 */
#include "dressing/AlertByeingView.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "data/tables/TableText.h"
#include "data/tables/clothescolorVo.h"
#include "dressing/ColorNode.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/DressingUi.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

namespace {
// RookieMgr's EQUIP_COLOR.
constexpr int kRookieEquipColor = 11;

void Toast(const std::string& text) { Core::Managers::UIMgr::g_Ins().ShowTips("TipsTipView", text); }
}  // namespace

void AlertByeingView::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  byeCount = fields.GetComponentRef<bw::Text>("byeCount");
  clotheIcon = fields.GetComponentRef<bw::Image>("clotheIcon");
  cutBtn = fields.GetObject("cutBtn");
  equipBtn = fields.GetObject("equipBtn");
  des_text = fields.GetObject("des_text");
  colorNode = fields.GetObject("colorNode");
  consumeCountNode = fields.GetObject("consumeCountNode");
  consumeText = fields.GetComponentRef<bw::Text>("consumeText");
  colorBtnPre = fields.GetObject("colorBtnPre");
}

void AlertByeingView::WindowStart() {
  MessageCenter::Instance().RigisterListener(MessageName::Add_COLOR_EQUIP, {this, &AlertByeingView::Equipment});
  listening_ = true;
  // The template button is hidden before init copies it, so each copy is switched on separately.
  DressingUi::SetActive(colorBtnPre, false);
  init(m_Par);
}

void AlertByeingView::OnDestroy() {
  // listening_ is set only in WindowStart, so a window destroyed before it was started removes
  // nothing.
  if (listening_) MessageCenter::Instance().RemoveListener(MessageName::Add_COLOR_EQUIP, {this, &AlertByeingView::Equipment});
  listening_ = false;
  BaseAlert::OnDestroy();
}

int AlertByeingView::WornVariant() const {
  for (const std::string& id : colorList) {
    int v = 0;
    if (!TableText::ParseInt(id, &v)) continue;
    auto owned = PlayerDataUtil::isColorEquip(v);
    if (owned && owned->isEquip) return v;
  }
  return -1;
}

void AlertByeingView::init(const std::string& id) {
  clVo = Utils::EquipData(id);
  if (!clVo) {
    bw::Log::Warn("AlertByeingView: no clothes \"", id, "\"");
    return;
  }
  colorList = TableText::SplitKeepEmpty(clVo->colorclothesID);
  // For piece 100 with variants "201,202" this gives 100, 201, 202, so option i above 0 is
  // colorList[i - 1].
  strList = TableText::SplitKeepEmpty(std::to_string(clVo->id) + "," + clVo->colorclothesID);
  if (clVo->colorclothesID.empty()) strList.resize(1);  // no variants: the base colour alone
  const int worn = WornVariant();
  auto wornVo = worn >= 0 ? Utils::EquipColor(std::to_string(worn)) : nullptr;
  DressingUi::SetIcon(clotheIcon, DressingUi::kClothingAtlas, wornVo ? wornVo->Icon_name : clVo->iconName, true);
  if (byeCount) byeCount->SetText(std::to_string(PlayerDataUtil::ColorNum()));
  for (size_t i = 0; i < strList.size() && colorBtnPre && colorNode; ++i) {
    bw::GameObject* copy = bw::InstantiateUi(colorBtnPre, colorNode);
    if (!copy) continue;
    copy->SetActive(true);
    copy->SetName("color_" + std::to_string(i));  // option i: 0 the base colour
    auto* node = copy->AddComponent<ColorNode>();
    EventTriggerListener* relay = EventTriggerListener::Get(copy);
    relay->RemoveAllListeners();
    relay->onClick.AddListener({this, &AlertByeingView::ItemClick});
    auto vo = i == 0 ? nullptr : Utils::EquipColor(strList[i]);
    node->Info(static_cast<int>(i), copy, vo.get());
    nodes.push_back(node);
  }
  int select = 0;
  // With no variant worn, worn is -1, matches no listed id and option 0 stays selected. With
  // variants 201 and 202 and 202 worn, k is 1 and option 2 is selected.
  for (size_t k = 0; k < colorList.size(); ++k)
    if (std::to_string(worn) == colorList[k]) {
      select = static_cast<int>(k) + 1;
      break;
    }
  SelectItem(select);
}

void AlertByeingView::SelectItem(int index) {
  ColorNode* chosen = nullptr;
  for (ColorNode* n : nodes) {
    n->ShowSelect(n->index == index);
    if (n->index == index) chosen = n;
  }
  if (chosen) SwitchState(chosen->Id);
}

void AlertByeingView::ItemClick(bw::GameObject* cell, bw::PointerEventData*) {
  PlayClickEffect();
  if (auto* node = cell ? cell->GetComponent<ColorNode>() : nullptr) SelectItem(node->index);
}

// The base colour, or an id without a colour row, falls back to -1. An owned variant offers the
// wear button, or des_text when it is worn already; a variant not owned shows its dye price and
// the make button. Each branch sets all four nodes, so nothing is left over from the previous
// choice.
void AlertByeingView::SwitchState(int id) {
  if (!clVo) return;
  selectId = id;
  auto vo = id >= 0 ? Utils::EquipColor(std::to_string(id)) : nullptr;
  if (!vo) {
    selectId = -1;
    DressingUi::SetIcon(clotheIcon, DressingUi::kClothingAtlas, clVo->iconName, true);
    DressingUi::SetActive(cutBtn, false);
    DressingUi::SetActive(consumeCountNode, false);
    // The base colour counts as worn when no variant is; whether the piece itself is on is not
    // looked at.
    const bool plainWorn = WornVariant() < 0;
    DressingUi::SetActive(des_text, plainWorn);
    DressingUi::SetActive(equipBtn, !plainWorn);
    return;
  }
  DressingUi::SetIcon(clotheIcon, DressingUi::kClothingAtlas, vo->Icon_name, true);
  if (auto owned = PlayerDataUtil::isColorEquip(id)) {
    DressingUi::SetActive(cutBtn, false);
    DressingUi::SetActive(consumeCountNode, false);
    DressingUi::SetActive(des_text, owned->isEquip);
    DressingUi::SetActive(equipBtn, !owned->isEquip);
  } else {
    DressingUi::SetActive(cutBtn, true);
    if (consumeText) consumeText->SetText(std::to_string(vo->color_num));
    DressingUi::SetActive(consumeCountNode, true);
    DressingUi::SetActive(des_text, false);
    DressingUi::SetActive(equipBtn, false);
  }
}

void AlertByeingView::MakingEquip() {
  PlayClickEffect();
  auto vo = selectId >= 0 ? Utils::EquipColor(std::to_string(selectId)) : nullptr;
  if (!clVo || !vo) return;
  // The dye is taken first and a refusal ends the method, so nothing is recorded or worn without
  // payment.
  if (!PlayerDataUtil::UpdateColorNum(vo->color_num, false)) {
    Toast("染色剂不足");
    return;
  }
  Wear();
  Toast("定制成功");
  if (const auto& rookie = DressingHooks::Current().rookieTask) rookie(kRookieEquipColor, 0);
}

void AlertByeingView::WearEquip() {
  PlayClickEffect();
  if (clVo) Wear();
}

void AlertByeingView::Wear() {
  auto vo = selectId >= 0 ? Utils::EquipColor(std::to_string(selectId)) : nullptr;
  if (vo) {
    PlayerDataUtil::AddEquipColor(selectId, colorList, true);
  } else {
    // The base colour is no variant: every variant of the piece comes off,
    // and no variant record is made for it.
    PlayerDataUtil::ChangeEquip(-1, colorList);
  }
  // The colours are saved here, not only with the worn slots that the
  // wardrobe records next: a made variant is never lost with its dye.
  if (auto colours = PlayerDataUtil::userColorList()) PlayerDataUtil::userColorList(colours);
  if (byeCount) byeCount->SetText(std::to_string(PlayerDataUtil::ColorNum()));
  // vo is null for the base colour. Both pointers are borrowed, and the hold on vo ends when Wear
  // returns, so a listener should not keep them.
  MessageCenter::Instance().SendMessage(MessageName::COLOR_EQUIP, ColorEquipBody{clVo.get(), vo.get()});
  // Run again because the colour has just become the worn one, which replaces the make or wear
  // button with des_text.
  SwitchState(selectId);
}

void AlertByeingView::Equipment(const Message& message) {
  const int* id = message.BodyAs<int>();
  if (!id) return;
  SwitchState(*id);
  // Only the option of the new colour is redrawn; the selection marks stay as they are.
  for (ColorNode* n : nodes)
    if (n->Id == *id)
      if (auto vo = Utils::EquipColor(std::to_string(*id))) n->OtherColor(*vo);
}
