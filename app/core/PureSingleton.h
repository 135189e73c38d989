#pragma once
// A plain object made on first use: PureSingleton<TimerManager>::instance().
#include "engine/core/Singletons.h"

template <class T>
class PureSingleton {
 public:
  static T& instance() { return bw::PureSingleton<T>::Instance(); }
};
