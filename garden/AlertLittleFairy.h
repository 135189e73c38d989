#pragma once
// The little fairy's pop-up: hire it for a video, level it up (twice per
// hire, each for a video, while more than two minutes of work are left)
// and stop it. Shows the fairy of the current level, idle or at work, with
// the work's countdown.
#include <optional>
#include <string>

#include "app/core/Message.h"
#include "app/ui/BaseAlert.h"

namespace bw {
class RigGraphic;
class Text;
}  // namespace bw

class AlertLittleFairy : public Kesto::UI::BaseAlert {
 public:
  static constexpr const char* kName = "AlertLittleFairy";
  static constexpr const char* kClockTimer = "ElfItem";
  // A level-up needs more than this many seconds of work left.
  static constexpr int kLevelUpMinSeconds = 120;

  bw::RigGraphic* iconSpine = nullptr;
  bw::Text* nameText = nullptr;
  bw::Text* wordText = nullptr;
  bw::Text* stateText = nullptr;
  bw::Text* timeText = nullptr;
  bw::GameObject* BtnHire = nullptr;
  bw::Text* hireTipText = nullptr;
  bw::GameObject* BtnHired = nullptr;
  bw::GameObject* LevelUpBtns = nullptr;
  bw::GameObject* BtnStop = nullptr;
  bw::GameObject* BtnLevelUp = nullptr;
  bw::Text* levelUpTipText = nullptr;
  bw::GameObject* maxText = nullptr;
  int clockTime = 0;  // seconds of work left as shown

  void WindowStart() override;
  void ShowItemView();
  void HireClick();
  void LevelUpClick();
  void StopClick();

  // The rig of a fairy level's skeleton ("Spine/Elf/elf_lv/elf_SkeletonData").
  static std::string SkeletonPath(int id);

 protected:
  void OnDestroy() override;

 private:
  void ShowSkeleton(int id, const char* animation);
  void ShowClock();
  void ClockTick();
  void OnElfEnd(const Message& m);
  void OnVideoOver(const Message& m);
  void OnResume(const Message& m);
  void OnStopAnswer(const std::optional<std::string>& answer);
  bool listening_ = false;
  int shownRig_ = 0;
};
