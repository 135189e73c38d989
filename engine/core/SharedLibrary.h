#pragma once
// A shared library opened when it is first needed rather than at exec
// (dlopen), so that a start-up which does not use it does not load it nor
// what it brings: SDL_mixer at the first sound, fontconfig when no font
// file is remembered yet. Opened once and kept for the process.
namespace bw {

class SharedLibrary {
 public:
  // Opens `file`; `what` names the library in the log ("sound" logs "no
  // sound library: ..." when it is missing).
  SharedLibrary(const char* file, const char* what);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Looks a function up; one that is missing is logged and makes ok() false.
  template <class Fn>
  void Bind(Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(Symbol(name));
  }
  // Whether the library opened and had every function bound so far.
  bool ok() const { return handle_ && complete_; }

 private:
  void* Symbol(const char* name);

  void* handle_ = nullptr;
  const char* what_;
  bool complete_ = true;
};

}  // namespace bw
