/*
 * Stores the text before the window hooks run, so they can read it, then shows it.
 */
#include "app/ui/BaseTips.h"

#include "app/ui/UIMgr.h"

namespace Kesto::UI {

void BaseTips::OnTipsInit(bw::GameObject* panel, const std::string& pPar) {
  m_Par = pPar;
  OnWindowInit(panel);
  ShowNewInfo(pPar);
}

void BaseTips::HideWinAnimEnd() { Core::Managers::UIMgr::g_Ins().CleanCloseTipsInfo(m_WinName); }

}  // namespace Kesto::UI
