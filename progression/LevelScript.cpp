/*
 * Paints the HUD level widget from the stored player level and keeps it current through the
 * message bus. init finds the two children, subscribes once and paints; both level messages end in
 * Refresh, which reads PlayerDataUtil and ignores the message's content. OnDestroy takes back the
 * listeners that init added.
 */
#include "progression/LevelScript.h"

#include "app/core/MessageCenter.h"
#include "app/hud/LevelProgress.h"
#include "app/services/MusicMgr.h"
#include "app/ui/EventTriggerListener.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void LevelScript::init() {
  bw::GameObject* go = gameObject();
  if (bw::GameObject* b = go->Find("level_bar")) level_bar = b->GetComponent<bw::Image>();
  if (bw::GameObject* t = go->Find("levelText")) level_txt = t->GetComponent<bw::Text>();
  // A repeated init finds the children again and repaints, but must not add the listeners again,
  // or OnDestroy's single removal would no longer match them.
  if (!bound_) {
    bound_ = true;
    MessageCenter& bus = MessageCenter::Instance();
    bus.RigisterListener(MessageName::UP_LEVEL, {this, &LevelScript::OnUpLevel});
    bus.RigisterListener(MessageName::UPDATE_LEVEL, {this, &LevelScript::OnUpdateLevel});
    EventTriggerListener::Get(go)->onClick.AddListener({this, &LevelScript::OnTap});
  }
  Refresh();
}

void LevelScript::Refresh() {
  auto level = PlayerDataUtil::Level();
  // With no stored level, a default Plevel is painted instead of leaving old values on screen.
  const Plevel shown = level ? *level : Plevel{};
  if (level_txt) level_txt->SetText(std::to_string(shown.level));
  if (level_bar) level_bar->SetFillAmount(LevelProgress::Of(shown).fill);
}

void LevelScript::OnUpLevel(const Message&) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_levelup, 1);
  Refresh();
}

void LevelScript::OnTap(bw::GameObject*, bw::PointerEventData*) {
  if (MusicMgr* m = MusicMgr::Instance()) m->PlayEffect(MusicType::SoundEffect::eff_click_all, 1);
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertLevelView");
}

// The same object and method pairs as in init are removed; a widget whose init never ran has none.
void LevelScript::OnDestroy() {
  if (!bound_) return;
  MessageCenter& bus = MessageCenter::Instance();
  bus.RemoveListener(MessageName::UP_LEVEL, {this, &LevelScript::OnUpLevel});
  bus.RemoveListener(MessageName::UPDATE_LEVEL, {this, &LevelScript::OnUpdateLevel});
  if (auto* taps = gameObject()->GetComponent<EventTriggerListener>())
    taps->onClick.RemoveListener({this, &LevelScript::OnTap});
}
