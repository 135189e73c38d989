#pragma once
// Plays a script of UI steps against the running game, through the same
// pointer path a finger takes. One command a line ('#' starts a comment):
//   wait MS                  run frames for MS milliseconds of clock time
//   click SCREEN/PATH        tap the centre of that object
//   drag SCREEN/PATH SCREEN/PATH
//   type SCREEN/PATH TEXT    tap the field, type TEXT, press Enter
//   erase SCREEN/PATH        tap the field, Backspace until empty, Enter
//   shot NAME.png            write the frame to the shots folder
//   expect-open NAME / expect-closed NAME
//   expect-text SCREEN/PATH TEXT
//   await-open NAME / await-closed NAME / await-text SCREEN/PATH TEXT
//                            run frames until the expect- form holds (a
//                            reply from another process), 10 s real time
//   background SECONDS       pause, let that much wall time pass, resume
//   open NAME [PARAM]        open a screen by name, as an opener would, with
//                            the rest of the line as its parameter
//   expect-result NAME TEXT  the last answer of a screen opened by "open"
//                            ("none" when it closed without one)
//   quit
//   any command the game added (AddCommand)
// SCREEN is an open screen's name; a path with blanks is written in double
// quotes. A step that fails stops the script with its line and the reason.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SoftwareRenderer.h"

namespace bw {
class InputField;

class ScriptRunner {
 public:
  struct Options {
    std::string shotsDir = ".";
    int64_t frameMicros = 16667;  // one frame of the stepped clock
  };
  // `renderer` draws the shots (a half-scale one is made when null). The
  // world's clock must be a FakeClock for time to be stepped; with a real
  // clock frames run until the wall time has passed.
  ScriptRunner(World& world, Options options, SoftwareRenderer* renderer = nullptr);
  ~ScriptRunner();

  // Called after every frame the script runs (a window presents there).
  std::function<void()> afterFrame;

  // 0 when every step passed or the script quit; 1 when a step failed or
  // the file could not be read. Failures go to stderr and error().
  int RunFile(const std::string& file);
  int RunText(const std::string& text, const std::string& name = "script");
  const std::string& error() const { return error_; }
  bool quitRequested() const { return quit_; }

  // One frame of the script's clock.
  void Step();

  // Commands the game adds for its scripts, by first word (for example
  // "grant exp 500"). A handler gets the line's words and answers false
  // with the reason in why. Kept for the process.
  using Command = std::function<bool(const std::vector<std::string>& args, std::string& why)>;
  static void AddCommand(const std::string& name, Command command);

  // root->Find(path), where a segment may end in [n]: the n-th child of
  // that name, from 1 (the cells of a list share their template's name).
  static GameObject* FindIndexed(GameObject* root, const std::string& path);

 private:
  bool Exec(const std::vector<std::string>& args, const std::string& rest, std::string& why);
  GameObject* Resolve(const std::string& ref, std::string& why) const;
  bool Tap(GameObject* target, const std::string& ref, std::string& why);
  InputField* Focus(const std::string& ref, std::string& why);
  bool Reachable(GameObject* target, const std::string& ref, Vec2& at, std::string& why);
  void Frames(int64_t micros);

  World& world_;
  Options opt_;
  SoftwareRenderer* renderer_;
  std::unique_ptr<SoftwareRenderer> ownRenderer_;
  std::string error_;
  bool quit_ = false;
};

}  // namespace bw
