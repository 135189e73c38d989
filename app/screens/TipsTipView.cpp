/*
 * Holds a text at full alpha, then fades it and closes. ShowNewInfo schedules HideWinAnimEnd,
 * which passes to the base class only when the fade completes.
 */
#include "app/screens/TipsTipView.h"

#include "app/ui/UIMgr.h"
#include "engine/anim/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTemplate.h"

void TipsTipView::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseWin::ReadTemplateFields(fields);
  des_txt = fields.GetComponentRef<bw::Text>("des_txt");
  group = fields.GetComponentRef<bw::CanvasGroup>("group");
}

void TipsTipView::WindowStart() {
  // References from the template win; the search is a fallback.
  if (!group) group = GetComponent<bw::CanvasGroup>();
  if (!des_txt && gameObject()) des_txt = gameObject()->GetComponentInChildren<bw::Text>(true);
}

void TipsTipView::ShowNewInfo(const std::string& pPar) {
  if (group) group->SetAlpha(1);
  if (des_txt) des_txt->SetText(pPar);
  Invoke(0.5, [this] { HideWinAnimEnd(); });
}

void TipsTipView::HideWinAnimEnd() {
  auto close = [this] {
    // Several fades may finish; those after the close must do nothing.
    if (Core::Managers::UIMgr::g_Ins().IsExitsTips("TipsTipView")) BaseTips::HideWinAnimEnd();
  };
  if (!group) {
    close();
    return;
  }
  bw::UiTweens::Fade(group, 0, 1.0f).OnComplete(close);
}
