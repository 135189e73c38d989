/*
 * Stores shared texture pointers in one list per key, so a texture lives as long as its entry or
 * another holder keeps it. Indexes into a list stay stable, because a destroyed entry becomes null
 * instead of being removed.
 */
#include "app/core/Texture2DPool.h"

void Texture2DPool::Init() { m_Pool.clear(); }

void Texture2DPool::CreateObject(Texture2D texture2D, const std::string& key) { m_Pool[key].push_back(std::move(texture2D)); }

Texture2DPool::Texture2D Texture2DPool::GetObject(const std::string& name) const {
  auto it = m_Pool.find(name);
  if (it == m_Pool.end()) return nullptr;
  // Skips the nulls that DestroyTexture leaves; Count still includes them.
  for (const Texture2D& t : it->second)
    if (t) return t;
  return nullptr;
}

void Texture2DPool::Clear(const std::string& key) { m_Pool.erase(key); }

void Texture2DPool::ClearAll() {
  while (!m_Pool.empty()) Clear(m_Pool.begin()->first);
}

void Texture2DPool::DestroyTexture(const std::string& key, size_t index) {
  auto it = m_Pool.find(key);
  if (it != m_Pool.end() && index < it->second.size()) it->second[index] = nullptr;
}

size_t Texture2DPool::Count(const std::string& key) const {
  auto it = m_Pool.find(key);
  return it == m_Pool.end() ? 0 : it->second.size();
}
