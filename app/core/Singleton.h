#pragma once
// A plain object made on first use of Instance(), with an empty Dispose().
// Nothing derives from it yet; it sits beside MonoSingleton and
// PureSingleton for code that wants neither a component nor a timer list.
#include "engine/core/Singletons.h"

template <class T>
class Singleton {
 public:
  static T& Instance() { return bw::PureSingleton<T>::Instance(); }
  virtual void Dispose() {}
  virtual ~Singleton() = default;
};
