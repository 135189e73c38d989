/*
 * Fills the reward cells from the sign-in table when the pop-up opens, pairing rows and cells by
 * position, and wires the button that closes it.
 */
#include "home/AlertDailyAttendance.h"

#include "app/services/MusicMgr.h"
#include "data/tables/JsonDic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void AlertDailyAttendance::WindowStart() {
  if (bw::GameObject* b = gameObject()->Find("Image/GetBtn"))
    if (auto* btn = b->GetComponent<bw::Button>()) btn->onClick.AddListener([this] { ClickCloseBtn(nullptr); }, this);
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_popup_all, 1);
  bw::GameObject* node = gameObject()->Find("Image/rewardNode");
  if (!node) return;
  size_t i = 0;
  for (const auto& [id, day] : JsonDic::dicSign) {
    // Rows beyond the last cell are dropped; cells beyond the last row keep their template look.
    if (i >= node->ChildCount()) break;
    bw::GameObject* cell = node->Child(i++);
    if (bw::GameObject* t = cell->Find("numText"))
      if (auto* text = t->GetComponent<bw::Text>()) text->SetText("x" + std::to_string(day->num));
    // The index has already moved on, so 1 here means the first cell.
    if (bw::GameObject* glow = cell->Find("guangImg")) glow->SetActive(i == 1);
    if (bw::GameObject* tick = cell->Find("duigou")) tick->SetActive(false);
  }
}
