/*
 * Builds one cell for each known unlock id in the window's parameter and tells the level-up chain
 * when the window goes. ReadTemplateFields has to supply the cell template before WindowStart;
 * without it, or without the content node, the close button and the sound still work but the list
 * stays empty.
 */
#include "progression/AlertUnlock.h"

#include "app/core/Utils.h"
#include "app/services/MusicMgr.h"
#include "data/tables/JsonDic.h"
#include "data/player/PlayerDataUtil.h"
#include "progression/LevelUpChain.h"
#include "engine/ui/UiTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

const char* AlertUnlock::IconAtlas(int id) {
  if (id == 3 || (id >= 8 && id <= 10)) return "Texture/PlantSceneUI/PlantSceneUI";
  if (id == 4 || id == 7) return "Texture/IconUI/SeedIconUI/SeedIconUI";
  return "Texture/MenuUI/MenuUI";
}

void AlertUnlock::ReadTemplateFields(const bw::TemplateFields& fields) {
  BaseAlert::ReadTemplateFields(fields);
  iconPrefab = fields.GetTemplate("iconPrefab");
}

void AlertUnlock::WindowStart() {
  if (bw::GameObject* b = gameObject()->Find("Bg/BtnSure"))
    if (auto* btn = b->GetComponent<bw::Button>()) btn->onClick.AddListener([this] { ClickCloseBtn(nullptr); }, this);
  bw::GameObject* content = gameObject()->Find("Bg/Scroll View/Viewport/Content");
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_popup_all, 1);
  if (!content || !iconPrefab) return;
  for (int id : Utils::StringToIntArray(m_Par)) {
    auto row = JsonDic::dicUnlock.Get(id);
    // An id without a table row is passed over, so two ids of which one is unknown give one cell.
    if (!row) continue;
    bw::GameObject* cell = iconPrefab->Instantiate(world(), content);
    if (!cell) continue;
    if (bw::GameObject* t = cell->Find("Text"))
      if (auto* text = t->GetComponent<bw::Text>()) text->SetText(row->name);
    if (bw::GameObject* i = cell->Find("icon")) {
      if (auto* img = i->GetComponent<bw::Image>()) {
        auto sprite = Utils::LoadAtlasSprite(IconAtlas(id), row->picRes);
        img->SetSprite(sprite);
        // Native size is taken from a loaded sprite only. When loading fails, the image keeps the
        // template's size and a non-empty sprite name is recorded as missing.
        if (sprite) {
          img->SetNativeSize();
        } else if (!row->picRes.empty()) {
          img->SetMissingSprite(row->picRes);
        }
      }
    }
  }
}

void AlertUnlock::OnDestroy() {
  LevelUpChain::PopupGone(m_WinName);
  BaseAlert::OnDestroy();
}
