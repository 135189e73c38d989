/*
 * Lets a script drive the dressing screens and check the saved state, one function per command. A
 * command gets its words with its own name in a[0]; it returns true on success, or false with the
 * reason in why. Arguments are checked first, so a bad call changes nothing and opens no window.
 * Wear and take-off work on the dresser of the open home character, the summon commands open a
 * result window and fill it, and the expect commands only read.
 */
#include "dressing/DressingScriptCommands.h"

#include <charconv>

#include "app/core/MessageCenter.h"
#include "app/core/MessageName.h"
#include "app/core/Utils.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "data/tables/ClothesVo.h"
#include "dressing/AlertCallDressView.h"
#include "dressing/AlertGetEquipLossView.h"
#include "dressing/SpineChage.h"
#include "engine/core/World.h"
#include "engine/render/ScriptRunner.h"
#include "engine/ui/UiCanvas.h"

namespace {
using Core::Managers::UIMgr;

// Null when there is no world, no windows layer or no dresser below it; Find turns these cases
// into one message.
SpineChage* HomeDresser() {
  bw::World* w = bw::World::Current();
  bw::GameObject* windows = w ? bw::UiCanvas::Find(*w).windows : nullptr;
  return windows ? windows->GetComponentInChildren<SpineChage>() : nullptr;
}

bool Find(const std::vector<std::string>& a, SpineChage*& dresser, std::shared_ptr<ClothesVo>& piece, std::string& why) {
  // The comma expression sets why and returns false in one statement. The size is 2 because the
  // command name counts.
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
  // The gesture comes after the dressing because the dresser picks sway or wave by whether the
  // long skirt is worn.
  Gesture(a[1]);
  return true;
}

bool TakeOff(const std::vector<std::string>& a, std::string& why) {
  SpineChage* d;
  std::shared_ptr<ClothesVo> c;
  if (!Find(a, d, c, why)) return false;
  // The piece must be off before its replacement goes on: CloseEquip has the rig restore the worn
  // look, and the defaults are then recorded on top.
  d->CloseEquip(Utils::StringToArray(c->slotname), c->partID);
  const std::string& part = c->partID;
  if (part == "bag" || part == "shoes") {
    d->ShowDefultEquip(part);
  } else if (part == "dress") {
    // Two defaults replace one dress: 10002 is the coat's and 10003 the trousers', as in the
    // branch below.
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


// The whole text must be one non-negative int: "12" gives 12, while "", "12a", "-1" and an
// overflowing number fail. On failure out may already be written, as with "-1".
bool Number(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

bool Plot(const std::vector<std::string>& a, SummonPlot& plot, std::string& why) {
  if (a.size() != 4) return why = a[0] + " takes a seed, a plot id and a land key", false;
  if (!Utils::SeedData(a[1])) return why = "no seed " + a[1], false;
  plot = {a[1], a[2], a[3]};
  return true;
}

template <class T>
T* Open(const char* name) {
  // The alert has to be shown before it can be looked up by name. The result is null when no
  // window comes up or T is not on its own object.
  auto& ui = UIMgr::g_Ins();
  ui.ShowAlert(name);
  bw::GameObject* go = ui.GetAlertComponentByName(name);
  return go ? go->GetComponent<T>() : nullptr;
}

bool Summon(const std::vector<std::string>& a, std::string& why) {
  SummonPlot plot;
  if (!Plot(a, plot, why)) return false;
  auto* view = Open<AlertCallDressView>("AlertCallDressView");
  if (!view) return why = "the summon result did not open", false;
  view->init(plot, false);
  return true;
}

bool SummonFail(const std::vector<std::string>& a, std::string& why) {
  SummonPlot plot;
  if (!Plot(a, plot, why)) return false;
  auto* view = Open<AlertGetEquipLossView>("AlertGetEquipLossView");
  if (!view) return why = "the failed summon did not open", false;
  view->init(plot);
  return true;
}

bool BlindBox(const std::vector<std::string>& a, std::string& why) {
  if (a.size() < 2 || a.size() > 3 || (a.size() == 3 && a[2] != "free")) return why = "blindbox takes a clothes id and free", false;
  auto piece = Utils::EquipData(a[1]);
  if (!piece) return why = "no clothes " + a[1], false;
  auto* view = Open<AlertCallDressView>("AlertCallDressView");
  if (!view) return why = "the summon result did not open", false;
  // "blindbox 10001 free" has three words and passes "free"; without the last word the view gets
  // an empty text.
  view->BlindBoxInit(piece, a.size() == 3 ? "free" : "");
  return true;
}

bool ExpectOwned(const std::vector<std::string>& a, std::string& why) {
  if (a.size() != 3 || (a[2] != "yes" && a[2] != "no")) return why = "expect-owned takes a clothes id and yes or no", false;
  const bool owned = Utils::isUserHave(a[1]);
  // Comparing two booleans lets "no" succeed for a piece that is not owned.
  if (owned == (a[2] == "yes")) return true;
  why = a[1] + (owned ? " is owned" : " is not owned");
  return false;
}

bool ExpectGuarantee(const std::vector<std::string>& a, std::string& why) {
  int suit = 0, want = 0;
  if (a.size() != 3 || !Number(a[1], suit) || !Number(a[2], want)) return why = "expect-guarantee takes a suit and a number", false;
  auto counters = PlayerDataUtil::ClotheGuaranteedDic();
  const int* c = counters ? counters->Find(suit) : nullptr;
  // A suit without a counter counts as 0, so "expect-guarantee 5 0" passes for it.
  const int have = c ? *c : 0;
  if (have == want) return true;
  why = "the counter of suit " + a[1] + " is " + std::to_string(have);
  return false;
}


bool ExpectWorn(const std::vector<std::string>& a, std::string& why) {
  if (a.size() != 3 || (a[2] != "yes" && a[2] != "no")) return why = "expect-worn takes an id and yes or no", false;
  bool worn = false;
  // One matching slot is enough, since a piece can fill several. Without a slot list nothing
  // counts as worn.
  if (auto slots = PlayerDataUtil::SlotLsit())
    for (const auto& s : *slots)
      if (s && static_cast<const std::string&>(s->equipID) == a[1]) worn = true;
  if (worn == (a[2] == "yes")) return true;
  why = a[1] + (worn ? " is worn" : " is not worn");
  return false;
}

bool ExpectMakeup(const std::vector<std::string>& a, std::string& why) {
  int want = 0;
  if (a.size() != 3 || !Number(a[2], want)) return why = "expect-makeup takes face, eye or eyecolor and an id", false;
  int have = 0;
  if (a[1] == "face") {
    have = PlayerDataUtil::UserFaceID();
  } else if (a[1] == "eye") {
    have = PlayerDataUtil::UserEyeID();
  } else if (a[1] == "eyecolor") {
    have = PlayerDataUtil::UserEyesColorID();
  } else {
    // An unknown name must fail here; otherwise have would stay 0 and an expected 0 would pass.
    return why = "expect-makeup takes face, eye or eyecolor", false;
  }
  if (have == want) return true;
  why = "the chosen " + a[1] + " is " + std::to_string(have);
  return false;
}

}  // namespace

void InstallDressingScriptCommands() {
  bw::ScriptRunner::AddCommand("wear", Wear);
  bw::ScriptRunner::AddCommand("take-off", TakeOff);
  bw::ScriptRunner::AddCommand("summon", Summon);
  bw::ScriptRunner::AddCommand("summon-fail", SummonFail);
  bw::ScriptRunner::AddCommand("blindbox", BlindBox);
  bw::ScriptRunner::AddCommand("expect-owned", ExpectOwned);
  bw::ScriptRunner::AddCommand("expect-guarantee", ExpectGuarantee);
  bw::ScriptRunner::AddCommand("expect-worn", ExpectWorn);
  bw::ScriptRunner::AddCommand("expect-makeup", ExpectMakeup);
}
