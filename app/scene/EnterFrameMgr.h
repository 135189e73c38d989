#pragma once
// Per-frame hook lists (update, fixed update, late update). Nothing
// registers with them and nothing calls Do yet; they are here for code that
// wants a frame hook without a component.
#include <vector>

#include "engine/core/Delegate.h"

namespace Core::Managers {

class EnterFrameMgr {
 public:
  using Callback = bw::Delegate<>;
  static EnterFrameMgr& g_Ins();

  void Register(const Callback& cb) { Add(OnEnterFrame, cb); }
  void UnRegister(const Callback& cb) { Remove(OnEnterFrame, cb); }
  void RegisterFixUpdate(const Callback& cb) { Add(OnFixUpdate, cb); }
  void UnRegisterFixUpdate(const Callback& cb) { Remove(OnFixUpdate, cb); }
  void RegisterLateUpdate(const Callback& cb) { Add(OnLateUpdate, cb); }
  void UnRegisterLateUpdate(const Callback& cb) { Remove(OnLateUpdate, cb); }
  void Do() { Call(OnEnterFrame); }
  void DoFixUpdate() { Call(OnFixUpdate); }
  void DoLateUpdate() { Call(OnLateUpdate); }

  std::vector<Callback> OnEnterFrame, OnFixUpdate, OnLateUpdate;

 private:
  static void Add(std::vector<Callback>& list, const Callback& cb) { list.push_back(cb); }
  static void Remove(std::vector<Callback>& list, const Callback& cb);
  static void Call(const std::vector<Callback>& list);
};

}  // namespace Core::Managers
