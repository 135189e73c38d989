/*
 * Shows the question and turns a button press into an answer string; both buttons end in Answer,
 * which stores it before closing.
 */
#include "app/screens/AlertYesOrNo.h"

#include "app/ui/UIMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void AlertYesOrNo::WindowStart() {
  bw::GameObject* ui = gameObject();
  if (bw::GameObject* t = ui->Find("Bg/Text")) tipText = t->GetComponent<bw::Text>();
  if (bw::GameObject* b = ui->Find("Bg/Btn_Sure")) BtnSure = b->GetComponent<bw::Button>();
  if (bw::GameObject* b = ui->Find("Bg/Btn_Cancel")) BtnCancel = b->GetComponent<bw::Button>();
  if (tipText) tipText->SetText(m_Par);
  // m_CheckStr is a suffix: "_a" would give "1_a", which Utils::diaCallback, matching a bare "1",
  // ignores.
  if (BtnSure) BtnSure->onClick.AddListener([this] { Answer("1" + m_CheckStr); }, this);
  if (BtnCancel) BtnCancel->onClick.AddListener([this] { Answer("2" + m_CheckStr); }, this);
}

void AlertYesOrNo::Answer(const std::string& ret) {
  m_RetStr = ret;
  Core::Managers::UIMgr::g_Ins().CloseAlert("AlertYesOrNo");
}
