/*
 * Decides how the player leaves the loading window. The decision runs as the window starts and is
 * also wired to the button, which starts hidden; it reads the saved player data anew on each call,
 * so it needs no state of its own.
 */
#include "app/gate/WinLoading.h"

#include "app/gate/GateFlow.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/ui/Button.h"

using Core::Managers::UIMgr;

void WinLoading::WindowStart() {
  if (bw::GameObject* b = gameObject()->Find("Button")) {
    if (auto* button = b->GetComponent<bw::Button>()) button->onClick.AddListener(this, &WinLoading::Decide);
    b->SetActive(false);
  }
  Decide();
}

void WinLoading::Decide() {
  UIMgr& ui = UIMgr::g_Ins();
  const bool named = !PlayerDataUtil::Name().empty();
  if (named && PlayerDataUtil::isAdult()) {
    Invoke(1.0, [this] { LoadGame(); }, "LoadGame");
  } else if (named) {
    ui.ShowAlert("AlertLoginTip");
  } else if (PlayerDataUtil::pUid().empty()) {
    ui.ShowAlert("AlertVerified");
  } else if (!PlayerDataUtil::isAdult()) {
    ui.ShowAlert("AlertLoginTip");
  } else if (!PlayerDataUtil::isProtocol()) {
    ui.ShowAlert("AlertProtocol");
  } else if (GateFlow::HasGuideMarker("OpenAnim")) {
    // Reached with no name, but with a uid, an adult and an accepted agreement.
    ui.ShowAlert("AlertInputName");
  } else {
    ui.ShowAlert("AlertOpenAnimView");
  }
}

void WinLoading::LoadGame() {
  GateFlow::StartGameServices();
  GateFlow::EnterFromLoading();
}
