#include "dressing/DressingScriptCommands.h"

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "data/tables/ClothesVo.h"
#include "dressing/SpineChage.h"
#include "engine/render/ScriptRunner.h"
#include "engine/ui/UiCanvas.h"

namespace {
SpineChage* HomeDresser() {
  bw::World* w = bw::World::Current();
  bw::GameObject* windows = w ? bw::UiCanvas::Find(*w).windows : nullptr;
  return windows ? windows->GetComponentInChildren<SpineChage>() : nullptr;
}

bool Find(const std::vector<std::string>& a, SpineChage*& dresser, std::shared_ptr<ClothesVo>& piece, std::string& why) {
  if (a.size() != 2) return why = a[0] + " takes a clothes id", false;
  dresser = HomeDresser();
  if (!dresser) return why = "no home character is open", false;
  piece = Utils::EquipData(a[1]);
  if (!piece) return why = a[1] + " is no clothes piece", false;
  return true;
}

void Gesture(const std::string& id) {
  MessageCenter::Instance().SendMessage(MessageName::PLAY_PLAYER_SPINE_ANIMATION, id);
}

bool Wear(const std::vector<std::string>& a, std::string& why) {
  SpineChage* d;
  std::shared_ptr<ClothesVo> c;
  if (!Find(a, d, c, why)) return false;
  d->UpdateSelectSlot(Utils::StringToArray(c->slotname), Utils::StringToArray(c->picName), c->partID, a[1]);
  Gesture(a[1]);
  return true;
}

bool TakeOff(const std::vector<std::string>& a, std::string& why) {
  SpineChage* d;
  std::shared_ptr<ClothesVo> c;
  if (!Find(a, d, c, why)) return false;
  d->CloseEquip(Utils::StringToArray(c->slotname), c->partID);
  const std::string& part = c->partID;
  if (part == "bag" || part == "shoes") {
    d->ShowDefultEquip(part);
  } else if (part == "dress") {
    d->ChangeDefault("10002");
    d->ChangeDefault("10003");
  } else if (part == "hair" || part == "coat" || part == "trousers") {
    auto def = Utils::EquipData(part == "hair" ? "10001" : part == "coat" ? "10002" : "10003");
    if (def) d->UpdateSelectSlot(Utils::StringToArray(def->slotname), Utils::StringToArray(def->picName), part,
                                 std::to_string(def->id));
  }
  Gesture(a[1]);
  return true;
}
}  // namespace

void InstallDressingScriptCommands() {
  bw::ScriptRunner::AddCommand("wear", Wear);
  bw::ScriptRunner::AddCommand("take-off", TakeOff);
}
