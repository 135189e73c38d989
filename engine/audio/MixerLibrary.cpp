#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include "engine/core/Log.h"

namespace bw {
namespace {
bool g_loaded = false;

const MixerLibrary* Open() {
  g_loaded = true;
  void* lib = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    Log::Info("no sound library: ", dlerror());
    return nullptr;
  }
  static MixerLibrary m;
  bool ok = true;
  auto sym = [&](auto& fn, const char* name) {
    fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
    if (!fn) {
      Log::Info("the sound library lacks ", name);
      ok = false;
    }
  };
  sym(m.Init, "Mix_Init");
  sym(m.Quit, "Mix_Quit");
  sym(m.OpenAudio, "Mix_OpenAudio");
  sym(m.CloseAudio, "Mix_CloseAudio");
  sym(m.AllocateChannels, "Mix_AllocateChannels");
  sym(m.LoadWAV_RW, "Mix_LoadWAV_RW");
  sym(m.LoadMUS, "Mix_LoadMUS");
  sym(m.FreeChunk, "Mix_FreeChunk");
  sym(m.FreeMusic, "Mix_FreeMusic");
  sym(m.PlayChannelTimed, "Mix_PlayChannelTimed");
  sym(m.PlayMusic, "Mix_PlayMusic");
  sym(m.HaltChannel, "Mix_HaltChannel");
  sym(m.HaltMusic, "Mix_HaltMusic");
  sym(m.Volume, "Mix_Volume");
  sym(m.VolumeMusic, "Mix_VolumeMusic");
  sym(m.Playing, "Mix_Playing");
  sym(m.PlayingMusic, "Mix_PlayingMusic");
  sym(m.GroupAvailable, "Mix_GroupAvailable");
  sym(m.GroupOldest, "Mix_GroupOldest");
  return ok ? &m : nullptr;
}
}  // namespace

const MixerLibrary* MixerLibrary::Get() {
  static const MixerLibrary* lib = Open();
  return lib;
}

bool MixerLibrary::Loaded() { return g_loaded; }

}  // namespace bw
