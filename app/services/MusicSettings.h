#pragma once
// The player's two sound settings as MusicMgr reads them: the music flag and
// the sound flag. The player state installs a provider that answers from
// its saved flags; until one is installed both are on.
#include <memory>

class MusicSettings {
 public:
  virtual ~MusicSettings() = default;
  virtual bool isMusic() const { return true; }
  virtual bool isSound() const { return true; }

  // The installed provider, or the default one (both on).
  static const MusicSettings& Current();
  // Installs a provider; null puts the default back. Reset for tests by
  // bw::Resets::ResetAll.
  static void Install(std::unique_ptr<MusicSettings> provider);
};
