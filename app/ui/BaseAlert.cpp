#include "app/ui/BaseAlert.h"

#include "app/ui/UIMgr.h"

namespace Kesto::UI {

void BaseAlert::OnAlertInit(bw::GameObject* panel, const std::string& pPar, AlertCallBack pCloseCallBackFun) {
  m_CloseCallBack = std::move(pCloseCallBackFun);
  m_Par = pPar;
  OnAlertInit(panel);
}

void BaseAlert::HideWinAnimEnd() {
  PlayClickEffect();
  Core::Managers::UIMgr::g_Ins().CleanCloseAlertInfo(m_WinName);
  // Unlisted first, so the callback may open this pop-up again; a copy, as
  // the callback may destroy this pop-up. Dropped when its opener is gone.
  if (m_CloseCallBack) {
    AlertCallBack cb = m_CloseCallBack;
    cb(m_RetStr);
  }
}

void BaseAlert::OnDestroy() {
  if (m_WinName != "AlertWait") Core::Managers::UIMgr::g_Ins().ShowSaveAlertView();
}

}  // namespace Kesto::UI
