#pragma once
// The game's sound clips. A value's name is the clip's resource name; the
// enumeration gives the folder: SoundEffect under "Music/Sound/",
// MusicEffect under "Music/Music/".
#include <string_view>
#include <type_traits>

class MusicType {
 public:
  enum class SoundEffect {
    eff_seed = 0,
    eff_growup = 1,
    eff_growup_done = 2,
    eff_click_all = 3,
    eff_levelup = 4,
    eff_call_success = 5,
    eff_click_clothes = 6,
    eff_click_makehome = 7,
    eff_click_box = 8,
    eff_click_boxopen = 9,
    eff_click_contacts = 10,
    eff_click_contacts_check = 11,
    eff_online = 12,
    eff_match_silde = 13,
    eff_match_4 = 14,
    efff_match_6 = 15,
    efff_match_8 = 16,
    eff_water = 17,
    eff_popup_all = 18,
    eff_takepic = 19,
    eff_callpopup = 20,
    eff_merrychris = 21,
    eff_moring = 22,
    eff_getcoins = 23,
  };
  static constexpr int SoundEffectCount = 24;

  enum class MusicEffect {
    MainScene = 0,               // main-scene hub
    GrowFlowersScene = 1,        // garden by day
    GrowFlowersScene_night = 2,  // garden by night
    MatchGame = 3,               // elimination mini game
    LevelScene = 4,              // opening comic and the dress-up challenges
  };
  static constexpr int MusicEffectCount = 5;

  // The value's name; empty for a value outside the enumeration.
  static std::string_view Name(SoundEffect v);
  static std::string_view Name(MusicEffect v);

  // The enumeration's own name ("SoundEffect", "MusicEffect"); empty for
  // any other type.
  template <class E>
  static constexpr std::string_view TypeName() {
    if constexpr (std::is_same_v<E, SoundEffect>) return "SoundEffect";
    else if constexpr (std::is_same_v<E, MusicEffect>) return "MusicEffect";
    else return {};
  }
};
