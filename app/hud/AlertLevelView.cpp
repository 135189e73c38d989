/*
 * Fills the profile pop-up from the player data and forwards its controls. WindowStart looks up
 * the widgets by path, wires the handlers and then sets the values; a widget the template lacks
 * stays null and is skipped. The two switch handlers save the setting first and then pass it to
 * the music manager.
 */
#include "app/hud/AlertLevelView.h"

#include "app/hud/HudHooks.h"
#include "app/hud/LevelProgress.h"
#include "app/services/MusicMgr.h"
#include "app/ui/UIMgr.h"
#include "data/player/PlayerDataUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

// Null both when the path finds nothing and when the object lacks the component, so callers test
// one pointer.
template <class T>
T* Child(bw::GameObject* root, const char* path) {
  bw::GameObject* go = root->Find(path);
  return go ? go->GetComponent<T>() : nullptr;
}

void SetText(bw::Text* t, const std::string& s) {
  if (t) t->SetText(s);
}

// Calling an empty std::function throws, so a hook that was not installed is read as an empty
// text.
std::string Ask(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

}  // namespace

void AlertLevelView::WindowStart() {
  bw::GameObject* ui = gameObject();
  title = Child<bw::Text>(ui, "Image/TitleText");
  level_txt = Child<bw::Text>(ui, "Image/level_txt");
  exp_txt = Child<bw::Text>(ui, "Image/level_Exp_txt");
  Slider = Child<bw::Slider>(ui, "Image/Slider");
  zhimingduTxt = Child<bw::Text>(ui, "Image/zhimingduTxt");
  // The member and the template path are spelled differently; the lookup goes by the path.
  dingyeTxt = Child<bw::Text>(ui, "Image/dingyueTxt");
  soundBtn = Child<bw::Toggle>(ui, "Image/soundBtn");
  musicBtn = Child<bw::Toggle>(ui, "Image/musicBtn");
  commentBtn = Child<bw::Button>(ui, "Image/commentBtn");
  exchangeBtn = Child<bw::Button>(ui, "Image/exchangeBtn");
  if (soundBtn) soundBtn->onValueChanged.AddListener(this, &AlertLevelView::SoundClick);
  if (musicBtn) musicBtn->onValueChanged.AddListener(this, &AlertLevelView::MusicClick);
  if (commentBtn) commentBtn->onClick.AddListener(this, &AlertLevelView::CommentClick);
  if (exchangeBtn) exchangeBtn->onClick.AddListener(this, &AlertLevelView::ExchangeClick);

  SetText(title.Get(), PlayerDataUtil::Name());
  const Ref<Plevel> level = PlayerDataUtil::Level();
  // Without a level record a default Plevel is shown, so the level and experience texts still get
  // a value.
  const Plevel shown = level ? *level : Plevel{};
  SetText(level_txt.Get(), "LV." + std::to_string(shown.level));
  const LevelProgress progress = LevelProgress::Of(shown);
  SetText(exp_txt.Get(), progress.text);
  if (Slider) Slider->SetValue(progress.fill);

  // The switches are wired already: one whose template state differs from
  // the setting runs its handler once with the setting's value.
  if (soundBtn) soundBtn->SetIsOn(PlayerDataUtil::IsSound());
  if (musicBtn) musicBtn->SetIsOn(PlayerDataUtil::IsMusic());

  const HudHooks& hooks = HudHooks::Current();
  SetText(zhimingduTxt.Get(), Ask(hooks.popularityLine));
  SetText(dingyeTxt.Get(), "<color=#C59B72>粉丝：</color>" + Ask(hooks.fansLine));
}

void AlertLevelView::SoundClick(bool isOn) {
  PlayClickEffect();
  PlayerDataUtil::IsSound(isOn);
  // StopEffect gets the switch's own state, so true means that sound is on, despite the method's
  // name. StopBg below is called the same way.
  if (MusicMgr* music = MusicMgr::Instance()) music->StopEffect(isOn);
}

void AlertLevelView::MusicClick(bool isOn) {
  PlayClickEffect();
  PlayerDataUtil::IsMusic(isOn);
  if (MusicMgr* music = MusicMgr::Instance()) music->StopBg(isOn);
}

void AlertLevelView::CommentClick() { PlayClickEffect(); }

void AlertLevelView::ExchangeClick() {
  PlayClickEffect();
  Core::Managers::UIMgr::g_Ins().ShowAlert("AlertExchange");
}
