#pragma once
// Process-wide stores register a reset here so that a test can start from a
// clean world with ResetAll().
#include <functional>
#include <memory>

namespace bw {

class Resets {
 public:
  static void Register(std::function<void()> reset);
  static void ResetAll();
};

// A plain object made on first use of Instance(); ResetAll drops it.
template <class T>
class PureSingleton {
 public:
  static T& Instance() {
    if (!slot()) {
      slot() = std::make_unique<T>();
      static bool registered = [] {
        Resets::Register([] { slot().reset(); });
        return true;
      }();
      (void)registered;
    }
    return *slot();
  }
  static bool Exists() { return static_cast<bool>(slot()); }

 private:
  static std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> s;
    return s;
  }
};

// A value made by its default constructor and put back to it by ResetAll:
// the slot behind hooks that start-up installs.
template <class T>
class ResettableSlot {
 public:
  static T& Get() {
    static T value;
    static bool registered = [] {
      Resets::Register([] { value = T(); });
      return true;
    }();
    (void)registered;
    return value;
  }
};

}  // namespace bw
