/*
 * Wires the agreement's four buttons and moves an accepting player on. Acceptance is stored first;
 * the next window then depends on the marker that the opening comic leaves when it ends: with it
 * the name input, without it the comic.
 */
#include "app/gate/AlertProtocol.h"

#include "app/gate/GateFlow.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"

using Core::Managers::UIMgr;

std::string AlertProtocol::PageUrl(const std::string& path) {
  std::string host = bw::Settings::GetString("protocol.host", "");
  if (!host.empty()) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    // path begins with a slash, so the host's trailing ones are dropped first: "host//" and
    // "/a.html" join as "host/a.html".
    return host + path;
  }
  return "file://" + bw::Resources::Root() + "/Web" + path;
}

void AlertProtocol::WindowStart() {
  auto wire = [this](const char* path, std::function<void()> fn) {
    bw::GameObject* b = gameObject()->Find(path);
    // A button the template lacks is simply left unwired.
    if (auto* button = b ? b->GetComponent<bw::Button>() : nullptr) button->onClick.AddListener(std::move(fn), this);
  };
  wire("Bg/BtnUser", [] { bw::Platform::OpenURL(PageUrl("/privacy_policy_barin.html")); });
  wire("Bg/BtnPrivacy", [] { bw::Platform::OpenURL(PageUrl("/privacy_vask.html")); });
  wire("Bg/BtnNo", [this] { world().Quit(); });
  wire("Bg/BtnYes", [this] { OnBtnYes(); });
}

void AlertProtocol::OnBtnYes() {
  PlayerDataUtil::isProtocol(true);
  UIMgr& ui = UIMgr::g_Ins();
  ui.CloseAlert("AlertProtocol");
  ui.ShowAlert(GateFlow::HasGuideMarker("OpenAnim") ? "AlertInputName" : "AlertOpenAnimView");
}
