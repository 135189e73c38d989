#pragma once
// The texture cache: textures made at run time (a sprite converted for the
// character rig, for example) kept under a key, so that each is made once
// per run. A manager component on "MgrObj".
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/MonoSingleton.h"
#include "engine/res/Sprite.h"

class Texture2DPool : public MonoSingleton<Texture2DPool> {
 public:
  using Texture2D = std::shared_ptr<bw::Texture>;

  // A new, empty cache.
  void Init();
  // Appends the texture to the list of `key` (made on first use).
  void CreateObject(Texture2D texture2D, const std::string& key);
  // The first live texture of that key; null when the key is absent or
  // every texture of it is gone.
  Texture2D GetObject(const std::string& name) const;
  // Drops every texture of that key and the key; an absent key does nothing.
  void Clear(const std::string& key);
  void ClearAll();
  // Marks one cached texture as destroyed (its entry stays, as a dead one).
  void DestroyTexture(const std::string& key, size_t index);
  size_t Count(const std::string& key) const;

 private:
  std::map<std::string, std::vector<Texture2D>> m_Pool;
};
