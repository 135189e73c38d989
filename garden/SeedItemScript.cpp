/*
 * Fills a seed cell from a stack and turns the pointer events on it into bus messages. The cell
 * plants nothing itself: the start of a drag sends the stack, each move sends the pointer's
 * position, and UICanvasScript does the rest. Init has to run before a drag, since the stack it
 * stores is what the drag hands over.
 */
#include "garden/SeedItemScript.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "app/ui/EventTriggerListener.h"
#include "data/tables/SeedVo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"
#include "garden/GardenMessageBodies.h"

namespace {
constexpr const char* kSeedAtlas = "Texture/IconUI/SeedIconUI/SeedIconUI";

// A sprite that is not found is reported to the image by name, so the image does not silently keep
// the picture of an earlier stack.
void SetPicture(bw::Image* image, const std::string& name) {
  if (!image) return;
  if (auto s = Utils::LoadAtlasSprite(kSeedAtlas, name))
    image->SetSprite(s);
  else
    image->SetMissingSprite(name);
}
}  // namespace

void SeedItemScript::ReadTemplateFields(const bw::TemplateFields& f) {
  nameTxt = f.GetComponentRef<bw::Text>("nameTxt");
  countTxt = f.GetComponentRef<bw::Text>("countTxt");
  flowerIocn = f.GetComponentRef<bw::Image>("flowerIocn");
}

void SeedItemScript::Start() {
  EventTriggerListener* l = EventTriggerListener::Get(gameObject());
  // Handlers already on this object's listener are dropped first, so one press cannot run two sets
  // of them.
  l->RemoveAllListeners();
  l->onDown.AddListener({this, &SeedItemScript::OnPress});
  l->onUp.AddListener({this, &SeedItemScript::OnRelease});
  l->onBeginDrag.AddListener({this, &SeedItemScript::OnBeginDrag});
  l->onDrag.AddListener({this, &SeedItemScript::OnDrag});
  l->onEndDrag.AddListener({this, &SeedItemScript::OnEndDrag});
}

void SeedItemScript::Init(const Ref<UserSeedVo>& vo, bool bl) {
  _seedData = vo;
  if (bl) {
    auto* canvas = GetComponent<bw::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<bw::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(3);
  }
  // HideNameAndCount may have switched the texts off, so a cell that is filled again shows them
  // again. This happens even for a null stack, which then leaves the old wording in place.
  if (nameTxt) nameTxt->gameObject()->SetActive(true);
  if (countTxt) countTxt->gameObject()->SetActive(true);
  if (!vo) return;
  if (bw::GameObject* packet = gameObject()->Find("Image")) SetPicture(packet->GetComponent<bw::Image>(), "zhongzibao_" + vo->rank);
  if (countTxt) countTxt->SetText("x" + std::to_string(vo->seedCount));
  // The table's row gives name and icon. Without a row the raw id stands in for the name and the
  // stack's own iconName for the picture.
  auto seed = Utils::SeedData(vo->id);
  if (nameTxt) nameTxt->SetText(seed ? seed->name : vo->id);
  SetPicture(flowerIocn, seed ? seed->IconRes : vo->iconName);
}

void SeedItemScript::HideNameAndCount() {
  if (nameTxt) nameTxt->gameObject()->SetActive(false);
  if (countTxt) countTxt->gameObject()->SetActive(false);
}

void SeedItemScript::Scale(float s) {
  if (auto* rt = GetComponent<bw::RectTransform>()) rt->SetLocalScale({s, s, 0});
}

void SeedItemScript::OnPress(bw::GameObject*, bw::PointerEventData*) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
  Scale(1.2f);
}

// Sent after every press, dragged or not. After a plain tap UICanvasScript has no copy to drop and
// the message does nothing.
void SeedItemScript::OnRelease(bw::GameObject*, bw::PointerEventData*) {
  Scale(1);
  MessageCenter::Instance().SendMessage(MessageName::REMOVE_SEED);
}

// Without an event the position keeps its default, but the stack is still sent; UICanvasScript
// reads only the stack here and places the copy on the first move.
void SeedItemScript::OnBeginDrag(bw::GameObject*, bw::PointerEventData* e) {
  SeedDragBody body;
  body.data = _seedData;
  if (e) body.pos = {e->position.x, e->position.y};
  MessageCenter::Instance().SendMessage(MessageName::CREATER_SEED, body);
}

void SeedItemScript::OnDrag(bw::GameObject*, bw::PointerEventData* e) {
  ScreenPoint p;
  if (e) p = {e->position.x, e->position.y};
  MessageCenter::Instance().SendMessage(MessageName::MOVE_SEED, p);
}

void SeedItemScript::OnEndDrag(bw::GameObject*, bw::PointerEventData*) {}
