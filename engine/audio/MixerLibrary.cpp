/*
 * Resolves the SDL_mixer functions at run time into one table of pointers that callers reach
 * through Get. The first Get runs Open and its result, table or null, is kept for the rest of the
 * process, so a failed open is not tried again.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace bw {
namespace {
bool g_loaded = false;

const MixerLibrary* Open() {
  // Set before the outcome is known, so Loaded() is true after a failed open as well.
  g_loaded = true;
  static SharedLibrary lib("libSDL2_mixer-2.0.so.0", "sound");
  static MixerLibrary m;
  lib.Bind(m.Init, "Mix_Init");
  lib.Bind(m.Quit, "Mix_Quit");
  lib.Bind(m.OpenAudio, "Mix_OpenAudio");
  lib.Bind(m.CloseAudio, "Mix_CloseAudio");
  lib.Bind(m.AllocateChannels, "Mix_AllocateChannels");
  lib.Bind(m.LoadWAV_RW, "Mix_LoadWAV_RW");
  lib.Bind(m.LoadMUS, "Mix_LoadMUS");
  lib.Bind(m.FreeChunk, "Mix_FreeChunk");
  lib.Bind(m.FreeMusic, "Mix_FreeMusic");
  lib.Bind(m.PlayChannelTimed, "Mix_PlayChannelTimed");
  lib.Bind(m.PlayMusic, "Mix_PlayMusic");
  lib.Bind(m.HaltChannel, "Mix_HaltChannel");
  lib.Bind(m.HaltMusic, "Mix_HaltMusic");
  lib.Bind(m.Volume, "Mix_Volume");
  lib.Bind(m.VolumeMusic, "Mix_VolumeMusic");
  lib.Bind(m.Playing, "Mix_Playing");
  lib.Bind(m.PlayingMusic, "Mix_PlayingMusic");
  lib.Bind(m.GroupAvailable, "Mix_GroupAvailable");
  lib.Bind(m.GroupOldest, "Mix_GroupOldest");
  return lib.ok() ? &m : nullptr;
}
}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  static const MixerLibrary* lib = Open();
  return lib;
}

bool MixerLibrary::Loaded() { return g_loaded; }

}  // namespace bw
