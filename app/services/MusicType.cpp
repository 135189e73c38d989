/*
 * Turns sound and music values into clip names by using the value as an index into a table.
 */
#include "app/services/MusicType.h"

namespace {

// Order must follow the enumeration: eff_match_4 is 14, so its name stands fifteenth.
constexpr std::string_view kSoundNames[] = {
    "eff_seed",          "eff_growup",        "eff_growup_done",    "eff_click_all",
    "eff_levelup",       "eff_call_success",  "eff_click_clothes",  "eff_click_makehome",
    "eff_click_box",     "eff_click_boxopen", "eff_click_contacts", "eff_click_contacts_check",
    "eff_online",        "eff_match_silde",   "eff_match_4",        "efff_match_6",
    "efff_match_8",      "eff_water",         "eff_popup_all",      "eff_takepic",
    "eff_callpopup",     "eff_merrychris",    "eff_moring",         "eff_getcoins",
};
constexpr std::string_view kMusicNames[] = {
    "MainScene", "GrowFlowersScene", "GrowFlowersScene_night", "MatchGame", "LevelScene",
};
// Catches a missing or extra name, but not two swapped ones.
static_assert(std::size(kSoundNames) == MusicType::SoundEffectCount);
static_assert(std::size(kMusicNames) == MusicType::MusicEffectCount);

template <size_t N>
std::string_view At(const std::string_view (&names)[N], int i) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return i >= 0 && static_cast<size_t>(i) < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view MusicType::Name(SoundEffect v) { return At(kSoundNames, static_cast<int>(v)); }
std::string_view MusicType::Name(MusicEffect v) { return At(kMusicNames, static_cast<int>(v)); }
