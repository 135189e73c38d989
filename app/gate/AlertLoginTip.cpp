/*
 * Wires the notice's button to close the window by name; without a button nothing is wired.
 */
#include "app/gate/AlertLoginTip.h"

#include "app/ui/UIMgr.h"
#include "engine/ui/Button.h"

void AlertLoginTip::WindowStart() {
  bw::GameObject* b = gameObject()->Find("Bg/Button");
  if (auto* button = b ? b->GetComponent<bw::Button>() : nullptr)
    button->onClick.AddListener([] { Core::Managers::UIMgr::g_Ins().CloseAlert("AlertLoginTip"); }, this);
}
