#pragma once
// SDL_mixer, opened when the game first needs sound rather than at exec:
// the library and the dozen it brings (synthesizers, module players, the
// sound servers' clients) are not loaded by a start-up that plays nothing
// yet. Null when the library is not on the machine (then there is no sound).
#include <SDL_mixer.h>

namespace bw {

struct MixerLibrary {
  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_PlayMusic) PlayMusic;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_Volume) Volume;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
  decltype(&::Mix_Playing) Playing;
  decltype(&::Mix_PlayingMusic) PlayingMusic;
  decltype(&::Mix_GroupAvailable) GroupAvailable;
  decltype(&::Mix_GroupOldest) GroupOldest;

  // Opens the library once; null (logged once) when it or a symbol is missing.
  static const MixerLibrary* Get();
  // Whether Get() has opened it (start-up tests check that nothing did).
  static bool Loaded();
};

}  // namespace bw
