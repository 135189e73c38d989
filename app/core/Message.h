#pragma once
// One delivery of the bus: the name and the body. A body is none, a whole
// number, a text, a pointer to a shared content or player record, a screen's
// own object, or a body record kept by the sending subsystem
// (<folder>/<Folder>MessageBodies.h).
#include <any>
#include <string>

class Message {
 public:
  Message() = default;
  Message(std::string name, std::any body) : Name(std::move(name)), Body(std::move(body)) {}

  std::string Name;
  std::any Body;

  bool HasBody() const { return Body.has_value(); }
  // The body as T, or null when it holds something else.
  template <class T> const T* BodyAs() const { return std::any_cast<T>(&Body); }
  // The body as T, or `fallback` when it holds something else.
  template <class T> T BodyOr(T fallback) const {
    const T* v = BodyAs<T>();
    return v ? *v : fallback;
  }
};
