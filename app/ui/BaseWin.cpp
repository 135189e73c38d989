/*
 * Sets up a screen on its panel and closes it again. Init stores the panel's name, wires the close
 * controls and runs the hooks; a click then goes through ClickCloseBtn to the virtual
 * HideWinAnimEnd, which has UIMgr unlist the panel by that name.
 */
#include "app/ui/BaseWin.h"

#include "app/services/MusicMgr.h"
#include "app/ui/PointerClickTrigger.h"
#include "app/ui/UIMgr.h"
#include "engine/ui/UiTemplate.h"

namespace Kesto::UI {

void BaseWin::Init(bw::GameObject* panel) {
  m_UI = panel;
  m_WinName = panel ? panel->name() : std::string();
  if (panel)
    for (const char* name : {"CloseImg", "CloseBg"}) {
      // Only direct children count, and only the first of each name is wired.
      bw::GameObject* child = nullptr;
      for (size_t i = 0; i < panel->ChildCount(); ++i)
        if (panel->Child(i)->name() == name) {
          child = panel->Child(i);
          break;
        }
      if (child) PointerClickTrigger::Get(child)->onPointerClick.AddListener(this, &BaseWin::OnCloseControl);
    }
  WindowUpdateInfo();
  WindowStart();
  ShowWinStart();
  ShowWinAniEnd();
}

void BaseWin::PlayClickEffect() {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
}

void BaseWin::ReadTemplateFields(const bw::TemplateFields& fields) {
  // The current value is passed as the fallback for a template without the field.
  m_IsFullBG = fields.GetBool("m_IsFullBG", m_IsFullBG);
}

void BaseWin::OnWindowInit(bw::GameObject* panel) { Init(panel); }
void BaseWin::OnAlertInit(bw::GameObject* panel) { Init(panel); }

void BaseWin::ClickCloseBtn(bw::PointerEventData*) {
  PlayClickEffect();
  HideWinAnimEnd();
}

void BaseWin::HideWinAnimEnd() { Core::Managers::UIMgr::g_Ins().CleanCloseWinInfo(m_WinName); }

}  // namespace Kesto::UI
