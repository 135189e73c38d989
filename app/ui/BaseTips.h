/*
 * Toasts take their text through ShowNewInfo, which runs again when an already open toast is
 * requested.
 */
#pragma once
// The base of toasts.
#include <string>

#include "app/ui/BaseWin.h"

namespace Kesto::UI {

class BaseTips : public BaseWin {
 public:
  std::string m_Par;

  void OnTipsInit(bw::GameObject* panel, const std::string& pPar);
  void HideWinAnimEnd() override;
  virtual void ShowNewInfo(const std::string& pPar) = 0;
};

}  // namespace Kesto::UI
