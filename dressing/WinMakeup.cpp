/*
 * Runs the makeup window: it fills the face and eye lists from one table, then works by messages.
 * WindowStart registers the listeners, finds the nodes, furnishes the room and starts the
 * character before it fills the lists. A selection message moves the mark within one list and, for
 * an eye shape, also rebuilds the colour list. An equip message looks up the chosen record and
 * hands its slots and pictures to SpineChange. OnDestroy takes the listeners off and then sends
 * the message that refreshes the main character.
 */
#include "dressing/WinMakeup.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/FurnitureVo.h"
#include "data/tables/JsonDic.h"
#include "data/tables/eyeVo.h"
#include "data/tables/faceVo.h"
#include "dressing/DressingHooks.h"
#include "dressing/DressingMessageBodies.h"
#include "dressing/DressingUi.h"
#include "dressing/MakeUpItem.h"
#include "dressing/PlayerMakeUpScript.h"
#include "dressing/SpineMakeUp.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTemplate.h"

namespace {
using Core::Managers::UIMgr;

// Collected afresh on each call, because the colour cells are destroyed and rebuilt whenever
// another eye shape is selected. Children without a MakeUpItem are passed over, so the result's
// index need not be the child index.
std::vector<MakeUpItem*> Cells(bw::GameObject* content) {
  std::vector<MakeUpItem*> out;
  if (!content) return out;
  for (size_t i = 0; i < content->ChildCount(); ++i)
    if (auto* c = content->Child(i)->GetComponent<MakeUpItem>()) out.push_back(c);
  return out;
}
}  // namespace

void WinMakeup::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  SpineChange = fields.GetComponentRef<SpineMakeUp>("SpineChange");
  PlayerScript = fields.GetComponentRef<PlayerMakeUpScript>("PlayerScript");
  makeUpItem = fields.GetTemplate("makeUpItem");
}

void WinMakeup::WindowStart() {
  MessageCenter& bus = MessageCenter::Instance();
  bus.RigisterListener(MessageName::SELECT_EYE, {this, &WinMakeup::showEyesColor});
  bus.RigisterListener(MessageName::MAKEUP_SELECT, {this, &WinMakeup::updateSelect});
  bus.RigisterListener(MessageName::EQUIP_MAKEUP, {this, &WinMakeup::EquipMakeUp});
  // Tells OnDestroy that there is something to undo; a window destroyed before WindowStart then
  // neither removes listeners nor sends the refresh message.
  listening_ = true;
  bw::GameObject* root = gameObject();
  topUiNode = root->Find("topUiNode");
  BtnClose = topUiNode ? topUiNode->Find("BtnClose") : nullptr;
  room = root->Find("Room");
  // Without topUiNode the three list parents stay null, and the methods that fill or read them
  // then do nothing.
  if (topUiNode) {
    faceContent = topUiNode->Find("faceNode/faceScroll/Viewport/faceContent");
    eyeContent = topUiNode->Find("eyeNode/eyeScroll/Viewport/eyeContent");
    eyeColorContent = topUiNode->Find("eyeColorNode/eyeColorScroll/Viewport/eyeColorContent");
  }
  DressingUi::OnClick(BtnClose, [this] { CloseWin(); }, this);
  InitRoom();
  if (SpineChange) SpineChange->Init();
  if (PlayerScript) PlayerScript->Init();
  initInfo();
  if (!PlayerDataUtil::IsGuid("1080")) {
    UIMgr& ui = UIMgr::g_Ins();
    ui.ShowAlert("AlertLoginGuid", "open");
    // The guide hook runs only if the alert is really open after the request, and only if a hook
    // is set.
    if (ui.IsExitsAlert("AlertLoginGuid"))
      if (const auto& guide = DressingHooks::Current().makeUpGuide) guide();
  }
}

void WinMakeup::OnDestroy() {
  if (listening_) {
    // The same object and method pairs as in WindowStart, so that each removal names the entry
    // registered there.
    MessageCenter& bus = MessageCenter::Instance();
    bus.RemoveListener(MessageName::SELECT_EYE, {this, &WinMakeup::showEyesColor});
    bus.RemoveListener(MessageName::MAKEUP_SELECT, {this, &WinMakeup::updateSelect});
    bus.RemoveListener(MessageName::EQUIP_MAKEUP, {this, &WinMakeup::EquipMakeUp});
    listening_ = false;
    bus.SendMessage(MessageName::UPDATE_MAIN_SPINE);
  }
  BaseAlert::OnDestroy();
}

// Only asks for the close; taking off the listeners and refreshing the main character are left to
// OnDestroy.
void WinMakeup::CloseWin() {
  PlayClickEffect();
  UIMgr::g_Ins().CloseAlert(m_WinName);
}

// The room --------------------------------------------------------------------

void WinMakeup::InitRoom() { ChangeRoomBg(PlayerDataUtil::chooseRoomId()); }

// Turns on the background and furniture root named after the room id, "RoomBg3" and "Room3" for
// room 3. A room id without an entry in the furniture data leaves the scene as it is.
void WinMakeup::ChangeRoomBg(int homeId) {
  auto placed = PlayerDataUtil::furniture();
  auto* pieces = placed ? placed->Find(homeId) : nullptr;
  if (!room || !pieces) return;
  const std::string k = std::to_string(homeId);
  DressingUi::SetActive(room->Find("RoomBg" + k), true);
  bw::GameObject* furnished = room->Find("Room" + k);
  if (!furnished) return;
  furnished->SetActive(true);
  // Everything under the root is hidden first, so that only placed pieces show. This comes before
  // the null check on the list, so a room whose list is null ends up empty instead of keeping what
  // was active.
  for (size_t i = 0; i < furnished->ChildCount(); ++i)
    if (furnished->Child(i)->activeSelf()) furnished->Child(i)->SetActive(false);
  if (!*pieces) return;
  for (const auto& piece : **pieces) {
    if (!piece) continue;
    if (bw::GameObject* go = furnished->Find(piece->PicRes)) {
      go->SetActive(true);
    } else {
      bw::Log::Warn("WinMakeup: room ", k, " has no picture ", piece->PicRes);
    }
  }
}

// The lists -------------------------------------------------------------------

void WinMakeup::initInfo() {
  // One table holds both kinds: type 1 goes to the face list, any other type to the eye list.
  for (const auto& [id, vo] : JsonDic::dicFace) {
    if (vo->type == 1) {
      showFace(vo);
    } else {
      showEyes(vo);
    }
  }
}

void WinMakeup::showFace(const std::shared_ptr<faceVo>& vo) {
  if (!makeUpItem || !faceContent) return;
  if (bw::GameObject* cell = makeUpItem->Instantiate(world(), faceContent)) {
    cell->SetName("FACE" + std::to_string(vo->id));  // a cell is found by its ownership key
    if (auto* item = cell->GetComponent<MakeUpItem>()) item->initFace(vo);
  }
}

void WinMakeup::showEyes(const std::shared_ptr<faceVo>& vo) {
  if (!makeUpItem || !eyeContent) return;
  if (bw::GameObject* cell = makeUpItem->Instantiate(world(), eyeContent)) {
    cell->SetName("EYE" + std::to_string(vo->id));
    if (auto* item = cell->GetComponent<MakeUpItem>()) item->initFace(vo);
  }
}

// Adds cells after those already there; UpdateShowEyeColor is the way to replace the list. An id
// without a colour record still leaves its named cell, but one that never got its data.
void WinMakeup::AddColours(const std::string& colorId) {
  if (!makeUpItem || !eyeColorContent) return;
  bool ok = true;
  for (int id : Utils::StringToIntArray(colorId, &ok)) {
    bw::GameObject* cell = makeUpItem->Instantiate(world(), eyeColorContent);
    auto* item = cell ? cell->GetComponent<MakeUpItem>() : nullptr;
    if (!item) continue;
    cell->SetName("EYECOLOR" + std::to_string(id));
    if (auto eye = JsonDic::dicEyes.Get(id)) {
      item->initEyes(eye);
    } else {
      bw::Log::Warn("WinMakeup: no eye colour ", id);
    }
  }
}

// The body holds a raw pointer, so two things are checked: that there is such a body, and that the
// pointer in it is not null.
void WinMakeup::showEyesColor(const Message& message) {
  if (faceVo* const* vo = message.BodyAs<faceVo*>(); vo && *vo) AddColours((*vo)->eyeColorId);
}

void WinMakeup::RemoveChild() {
  // The loop below relies on Destroy taking the child out at once; if removal were put off,
  // ChildCount would never fall and the loop would not end.
  if (!eyeColorContent) return;
  while (eyeColorContent->ChildCount() > 0) world().Destroy(eyeColorContent->Child(eyeColorContent->ChildCount() - 1));
}

void WinMakeup::UpdateShowEyeColor(const std::string& colorId) {
  RemoveChild();
  AddColours(colorId);
}

// Every cell of the affected list is set, not just the chosen one, which is what clears the
// previous mark. The other lists keep theirs, apart from the colours, which are rebuilt for an eye
// shape.
void WinMakeup::updateSelect(const Message& message) {
  const auto* body = message.BodyAs<MakeUpSelectBody>();
  if (!body) return;
  switch (body->type) {
    case ItemType::FACE:
      for (MakeUpItem* c : Cells(faceContent))
        c->ShowSelect(c->FaceVo() && c->FaceVo()->id == body->id && c->_ItemType() == ItemType::FACE);
      break;
    case ItemType::EYECOLOR:
      for (MakeUpItem* c : Cells(eyeColorContent))
        c->ShowSelect(c->EyeColorVo() && c->EyeColorVo()->id == body->id && c->_ItemType() == ItemType::EYECOLOR);
      break;
    case ItemType::EYE: {
      std::string colours;
      // Kept apart from the text, so a shape with an empty colour text still has the old colours
      // removed, while an id that matches no cell leaves them alone.
      bool found = false;
      for (MakeUpItem* c : Cells(eyeContent)) {
        // The item type is compared as well as the id because face and eye cells are both filled
        // by initFace.
        const bool on = c->FaceVo() && c->FaceVo()->id == body->id && c->_ItemType() == ItemType::EYE;
        c->ShowSelect(on);
        if (on) {
          colours = c->FaceVo()->eyeColorId;
          found = true;
        }
      }
      if (found) UpdateShowEyeColor(colours);
      break;
    }
    default:
      break;
  }
}

void WinMakeup::EquipMakeUp(const Message& message) {
  const auto* body = message.BodyAs<TypeIdBody>();
  if (!body || !SpineChange) return;
  // Only the eye colour's type name leads to the colour table. Any other type is looked up in the
  // face table, so faces and eye shapes share the second branch and are both passed on as "face".
  // An unknown id returns before the character is touched.
  if (body->type == ItemTypeName(ItemType::EYECOLOR)) {
    auto eye = JsonDic::dicEyes.Get(body->id);
    if (!eye) {
      bw::Log::Warn("WinMakeup: no eye colour ", body->id);
      return;
    }
    SpineChange->UpdateSelectSlot(Utils::StringToArray(eye->slot), Utils::StringToArray(eye->slotPic), "eyes",
                                  std::to_string(eye->id));
  } else {
    auto face = JsonDic::dicFace.Get(body->id);
    if (!face) {
      bw::Log::Warn("WinMakeup: no face ", body->id);
      return;
    }
    SpineChange->UpdateSelectSlot(Utils::StringToArray(face->faceSlot), Utils::StringToArray(face->slotPic), "face",
                                  std::to_string(face->id));
  }
}
