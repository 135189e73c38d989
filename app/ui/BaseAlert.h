#pragma once
// The base of pop-ups. A pop-up gets one parameter text when it opens and
// hands one result text to its opener's callback when it closes ("1" for
// yes in the confirm dialogs); closed by its close cross it hands none.
#include <optional>
#include <string>

#include "app/ui/AlertStructData.h"
#include "app/ui/BaseWin.h"

namespace Kesto::UI {

class BaseAlert : public BaseWin {
 public:
  std::optional<std::string> m_RetStr;
  AlertCallBack m_CloseCallBack;
  std::string m_Par;

  using BaseWin::OnAlertInit;
  void OnAlertInit(bw::GameObject* panel, const std::string& pPar, AlertCallBack pCloseCallBackFun);
  void HideWinAnimEnd() override;

 protected:
  // Lets the next waiting exclusive pop-up open. A pop-up that overrides
  // this ends its own override by calling it.
  void OnDestroy() override;
};

}  // namespace Kesto::UI
