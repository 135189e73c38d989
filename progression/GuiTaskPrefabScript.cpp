/*
 * Fills one row of the beginner task list. Awake finds the controls and must run before init,
 * which skips those still null; init then combines the task row with the player's saved record of
 * the same id. The stored task is what the go button later hands to RookieMgr.
 */
#include "progression/GuiTaskPrefabScript.h"

#include "app/core/Utils.h"
#include "app/ui/BaseWin.h"
#include "data/player/PlayerDataUtil.h"
#include "data/player/UserRookieTask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/RookieMgr.h"

void GuiTaskPrefabScript::Awake() {
  bw::GameObject* go = gameObject();
  if (bw::GameObject* t = go->Find("Text")) Text = t->GetComponent<bw::Text>();
  if (bw::GameObject* t = go->Find("rewardTxt")) rewardTxt = t->GetComponent<bw::Text>();
  if (bw::GameObject* b = go->Find("getRewardBtn")) getRewardBtn = b->GetComponent<bw::Button>();
  if (bw::GameObject* b = go->Find("GoBtn")) GoBtn = b->GetComponent<bw::Button>();
  if (getRewardBtn) getRewardBtn->onClick.AddListener(this, &GuiTaskPrefabScript::onGetRewardClick);
  if (GoBtn) GoBtn->onClick.AddListener(this, &GuiTaskPrefabScript::onGoBtnClick);
}

void GuiTaskPrefabScript::init(const RookieTaskVo& vo) {
  task = vo;
  // Reward type 5 is a time, multiplied by 60 for the converter: 5 is passed on as 300. For other
  // types 5 reads "x5".
  if (rewardTxt)
    rewardTxt->SetText(vo.rewardtype == 5 ? Utils::ConversionTimeMinute(vo.rewardnum * 60)
                                          : "x" + std::to_string(vo.rewardnum));
  const UserRookieTask* record = nullptr;
  if (auto list = PlayerDataUtil::UserRookieTasks())
    for (const auto& t : *list)
      if (t && t->id == vo.id) {
        record = t.get();
        break;
      }
  const int count = record ? record->count : 0;
  if (Text) Text->SetText(vo.taskwords + "  " + std::to_string(count) + "/" + std::to_string(vo.tasknum));
  // A task without a record shows 0 and is not done, even if tasknum is 0. With tasknum 3, a count
  // of 2 shows the go button and 3 the reward button.
  const bool done = record && count >= vo.tasknum;
  if (getRewardBtn) getRewardBtn->gameObject()->SetActive(done);
  if (GoBtn) GoBtn->gameObject()->SetActive(!done);
}

bw::GameObject* GuiTaskPrefabScript::getBtn() const { return GoBtn ? GoBtn->gameObject() : nullptr; }

void GuiTaskPrefabScript::onGetRewardClick() { Kesto::UI::BaseWin::PlayClickEffect(); }

void GuiTaskPrefabScript::onGoBtnClick() {
  Kesto::UI::BaseWin::PlayClickEffect();
  if (RookieMgr* rookie = RookieMgr::Instance()) rookie->GotoTask(task);
}
