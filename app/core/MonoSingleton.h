#pragma once
// A manager component living on the persistent scene object "MgrObj".
// Instance() returns the live manager, or adds a new one to "MgrObj"; with
// no such object it logs "未找到管理器物体" and returns null.
//
//   class MusicMgr : public MonoSingleton<MusicMgr> { ... };
//   MusicMgr::Instance()->PlayEffect(...);
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

template <class T>
class MonoSingleton : public bw::Component {
 public:
  static T* Instance() {
    if (T* t = instance().Get()) return t;
    bw::World* w = bw::World::Current();
    bw::GameObject* mgr = w ? w->Find("MgrObj") : nullptr;
    if (!mgr) {
      bw::Log::Error("未找到管理器物体");
      return nullptr;
    }
    if (T* t = mgr->GetComponent<T>()) return instance() = t, t;
    T* t = mgr->AddComponent<T>();
    instance() = t;
    return t;
  }
  static bool Exists() { return instance().Get() != nullptr; }

 protected:
  MonoSingleton() = default;
  // A manager records itself when it is created.
  void Awake() override { instance() = static_cast<T*>(this); }

 private:
  static bw::Weak<T>& instance() {
    static bw::Weak<T> w;
    return w;
  }
};
