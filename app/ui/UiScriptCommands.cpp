/*
 * Gives the script runner three checks on objects inside open windows and pop-ups; tips are not
 * searched. Each check tests its argument count, finds its object through Resolve and, on failure,
 * returns false with the reason in why.
 */
#include "app/ui/UiScriptCommands.h"

#include <cmath>
#include <cstdlib>

#include "app/ui/UIMgr.h"
#include "engine/render/ScriptRunner.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

bw::GameObject* Resolve(const std::string& ref, std::string& why) {
  // Splits at the first slash: "WinA/list/item" gives screen "WinA" and path "list/item". Without
  // a slash the screen's root is the object.
  const size_t slash = ref.find('/');
  const std::string screen = ref.substr(0, slash);
  auto& ui = Core::Managers::UIMgr::g_Ins();
  bw::GameObject* root = ui.GetWinComponentByName(screen);
  if (!root) root = ui.GetAlertComponentByName(screen);
  if (!root) {
    why = screen + " is not open";
    return nullptr;
  }
  bw::GameObject* go = slash == std::string::npos ? root : bw::ScriptRunner::FindIndexed(root, ref.substr(slash + 1));
  if (!go) why = "no object " + ref;
  return go;
}

bw::ScriptRunner::Command Shown(bool want) {
  return [want](const std::vector<std::string>& a, std::string& why) {
    if (a.size() != 2) return why = a[0] + " takes SCREEN/PATH", false;
    bw::GameObject* go = Resolve(a[1], why);
    // Fails for expect-hidden too, so a misspelt path cannot pass as hidden.
    if (!go) return false;
    const bw::Graphic* g = go->GetComponent<bw::Graphic>();
    const bool shown = go->activeInHierarchy() && (!g || g->enabled());
    if (shown == want) return true;
    why = a[1] + (want ? " is hidden" : " is shown");
    return false;
  };
}

bool ExpectWidth(const std::vector<std::string>& a, std::string& why) {
  char* end = nullptr;
  const double want = a.size() == 3 ? std::strtod(a[2].c_str(), &end) : 0;
  // A non-zero *end means text after the number, as in "300px".
  if (a.size() != 3 || !end || *end) return why = "expect-width takes SCREEN/PATH and a number", false;
  bw::GameObject* go = Resolve(a[1], why);
  if (!go) return false;
  bw::RectTransform* rt = bw::RectTransform::Of(go);
  const double have = rt ? rt->size().x : 0;
  // For 300 wanted, 299.2 passes and 301.5 fails. An object without a RectTransform counts as 0
  // wide.
  if (std::fabs(have - want) <= 1) return true;
  why = a[1] + " is " + std::to_string(have) + " wide";
  return false;
}

}  // namespace

void InstallUiScriptCommands() {
  bw::ScriptRunner::AddCommand("expect-shown", Shown(true));
  bw::ScriptRunner::AddCommand("expect-hidden", Shown(false));
  bw::ScriptRunner::AddCommand("expect-width", ExpectWidth);
}
