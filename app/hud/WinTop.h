#pragma once
// The heads-up window over both game scenes (above "WinGrowFlower" in the
// garden, above "WinMainBg" at home; not full-background): the time of day
// as a dial and a running clock, the islander button with its visiting
// look, the level widget, the popularity level, the current rookie task and
// the feature buttons, most in a tray that folds out of the left column.
// It keeps itself current from bus messages and runs one named timer for
// the clock, "UpdateTimeTypeClock".
#include <string>

#include "app/ui/BaseWin.h"
#include "engine/core/Object.h"

class Message;
class Nodes;
namespace bw {
class Button;
class Image;
class Text;
}  // namespace bw

class WinTop : public Kesto::UI::BaseWin {
 public:
  // Set in the template: the root node of the fold-out tray and the level
  // widget's object.
  bw::Weak<Nodes> BtnList;
  bw::Weak<bw::GameObject> levelNode;

  // Found by path when the window starts.
  bw::Weak<bw::Image> timeTypeImage;
  bw::Weak<bw::Button> BtnCalendar;
  bw::Weak<bw::Text> timeText;
  bw::Weak<bw::Text> dateText;
  bw::Weak<bw::Button> IsLanderBtn;
  bw::Weak<bw::GameObject> islanderIcon;    // "have": someone is visiting
  bw::Weak<bw::GameObject> islanderNoIcon;  // "lock": nobody
  bw::Weak<bw::Button> BtnPictorialBook;
  bw::Weak<bw::Button> TaskBtn;
  bw::Weak<bw::Button> BtnPhoto;
  bw::Weak<bw::Button> BtnMakeUp;
  bw::Weak<bw::Button> BtnLittleFairy;
  bw::Weak<bw::Button> BtnOutfit;
  bw::Weak<bw::Button> BtnFlowerPot;
  bw::Weak<bw::Button> BusyBoxBtn;
  bw::Weak<bw::Button> ChristmasNode;
  bw::Weak<bw::Button> fansLevel;
  bw::Weak<bw::Text> fansLevelName;
  bw::Weak<bw::Button> ChallengeBtn;
  bw::Weak<bw::Button> NoticeNode;
  bw::Weak<bw::GameObject> NoticeRed;
  bw::Weak<bw::GameObject> RooikeTask;
  // The clock's count, shown as mm:ss.
  int clockTime = 0;

  static constexpr const char* kClockTimer = "UpdateTimeTypeClock";

  // A time of day on the dial: its name, the dial's rotation about z and
  // where the clock starts. Null outside 0 to 5.
  struct TimeOfDay {
    const char* name;
    float angle;
    int clockStart;
  };
  static const TimeOfDay* TimeOfDayOf(int timeType);

  // Buttons for the guide hand.
  bw::GameObject* GetChallengeBtn() const;
  bw::GameObject* GetIsLanderBtn() const;
  bw::GameObject* GetLittleFairyBtn() const;
  bw::GameObject* GetMakeUpBtn() const;
  bw::GameObject* GetBtnOutfit() const;
  bw::GameObject* GetNoticeBtn() const;
  // Shows the rookie row's go button and returns it.
  bw::GameObject* GetGoBtn() const;

  void setRookie(bool bl);
  void showRookieTask(int id);
  // Shows the popularity level button when it is hidden (a level gained).
  void UpdateLevel();
  // One clock tick.
  void ClockUpdateTime();
  // The shop button's handler, bound by the template: clears the seed
  // badges and opens the shop.
  void ShopeClick();

  // The islanders' part of the start: a visitor of this very time of day
  // has not signed in yet.
  void OnStartCheckIslander();
  // At every time of day the HUD hears, before its clock: this time's
  // visitors sign in with a landing stamp; the others leave unless they
  // were tapped and their stay has not run out.
  void SetIslanderLandingTime();

  void UpdateTimeType();
  void updateIslanderIcon();
  void GetRewardCallback();
  void UpdateFansName();
  void ShowLittleFairyAnimator();
  // The buttons of the scene: 1 home, 2 garden.
  void ChangeByShowIcon(int scene);

  void WindowStart() override;
  void ReadTemplateFields(const bw::TemplateFields& fields) override;

 protected:
  // Shown again (and right after it is made): the hub window below it too.
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnTimeType(const Message&) { UpdateTimeType(); }
  void OnIslanderIcon(const Message&) { updateIslanderIcon(); }
  void OnRookie(const Message&) { GetRewardCallback(); }
  void OnFansName(const Message&) { UpdateFansName(); }
  void OnLittleFairy(const Message&) { ShowLittleFairyAnimator(); }
  void OnSceneIcons(const Message& m);
  void Listen(bool on);
  void WireButtons();
  // When the guide overlay is open: ends its guide on the button and
  // closes it.
  static void GuideRelease(bw::Button* button);
  void OnIslanderClick();
  void OnMakeUpClick();
  void OnLittleFairyClick();
  void OnOutfitClick();
  void OnBlindBoxClick();
  void OnChallengeClick();
};
