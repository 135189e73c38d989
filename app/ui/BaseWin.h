#pragma once
// The base of every screen. The window manager makes the instance and calls
// OnWindowInit/OnAlertInit; the base wires the standard close controls
// ("CloseImg", "CloseBg", with a plain pointer-click trigger: closed on the
// click) and runs the hooks WindowUpdateInfo, WindowStart,
// ShowWinStart and ShowWinAniEnd in that order. Screens override
// WindowStart to find their children, wire their buttons and register their
// messages and timers, and OnDestroy to remove them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"

namespace Kesto::UI {

class BaseWin : public bw::Component, public bw::ITemplateFields {
 public:
  bw::GameObject* m_UI = nullptr;
  std::string m_WinName;
  // Covers the whole screen, so that windows below it are hidden.
  bool m_IsFullBG = true;

  virtual void OnWindowInit(bw::GameObject* panel);
  virtual void OnAlertInit(bw::GameObject* panel);
  // The close control was clicked (null when called by the manager).
  virtual void ClickCloseBtn(bw::PointerEventData* data);
  // The close step.
  virtual void HideWinAnimEnd();
  virtual void ShowWinAniEnd() {}
  virtual void ShowWinStart() {}
  virtual void WindowStart() {}
  virtual void WindowUpdateInfo() {}

  // Reads "m_IsFullBG" from the screen template; screens with fields of
  // their own override this and call it first.
  void ReadTemplateFields(const bw::TemplateFields& fields) override;

  // The sound every button and close control makes.
  static void PlayClickEffect();

 protected:
  void Init(bw::GameObject* panel);
  void OnCloseControl(bw::PointerEventData* data) { ClickCloseBtn(data); }
};

}  // namespace Kesto::UI
