#pragma once
// The pop-ups of a level-up, one level-up after the other: "AlertLevelUp"
// (which pays that level's diamonds once) -> "AlertUnlock" when features
// opened -> the guide hand on the button of the first feature group the
// level opened -> the next level-up, which waits until the guide overlay
// has closed. A second level-up while "AlertLevelUp" is open thus keeps its
// reward, its unlock pop-up and its guide hand. Memory only.
#include <cstddef>
#include <string>

class LevelUpChain {
 public:
  struct Entry {
    int level = 0;         // the level reached
    std::string unlockId;  // comma list of the features it opened, "" none
    bool paid = false;     // its diamonds were paid
  };

  // Where the guide hand goes after the unlock pop-up.
  struct Guide {
    enum class Button { Challenge, GardenChange, Islander, LittleFairy, Notice };
    Button button = Button::Challenge;
    bool lowerSeedBar = false;    // lower the garden's seed bar first
    bool atOnce = true;           // else after the overlay's 500 ms timer
    bool withOffset = false;      // the hand at the button + offset (world units)
    float offsetX = 0, offsetY = 0;
    bool refreshHudLevel = false;  // the HUD's level widget afterwards
    bool operator==(const Guide&) const = default;
  };
  // The guide target's name in GuideTargets ("WinTop/ChallengeBtn", ...).
  static const char* ButtonName(Guide::Button button);

  // A level-up (PlayerDataUtil.AddEXP): queued, shown at once when nothing
  // of the chain is open.
  static void Push(int level, const std::string& unlockId);
  // "AlertUnlock" of the chain closed: closes every pop-up, places the
  // guide hand of the first matching feature group (when its window is
  // open and offers the button), else goes on with the next level-up.
  static void CallBack();

  // The level-up being shown, or null.
  static const Entry* Current();
  static size_t Waiting();
  // "AlertLevelUp" pays through this: true once per level-up, false when
  // none is shown or it was paid.
  static bool TakeReward();
  // A pop-up of the chain was destroyed; when it went without its close
  // callback (closed all at once), the chain goes on as if it had closed.
  static void PopupGone(const std::string& alertName);
  // The guide overlay was destroyed: the chain goes on when it waited.
  static void GuideClosed();
};
