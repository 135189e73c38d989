/*
 * Plays a text script against a running world, one step a line, and stops at the first step that
 * fails. RunFile reads the text, RunText splits it into lines and words, and Exec carries out each
 * step, finding objects by "screen/path" and touching them through the EventSystem as a finger
 * would. Time passes through Step, which moves the clock and then runs one world frame, so most
 * actions end with a Step to let their effects show before the next line. A failing helper puts
 * its reason in `why`, which RunText joins to the script's name and line number in error_.
 */
#include "engine/render/ScriptRunner.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "engine/res/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace bw {
namespace {
// Splits a line into words; double quotes keep blanks inside one word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::string w;
    // A quote counts only at the start of a word: "a b" in quotes is one word, while x"a b" splits
    // at the blank. An unclosed quote runs to the end of the line.
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) end = line.size();
      w = line.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      size_t end = line.find_first_of(" \t", i);
      if (end == std::string::npos) end = line.size();
      w = line.substr(i, end - i);
      i = end;
    }
    out.push_back(w);
  }
  return out;
}

// The text after the first word of `rest` (quotes honoured), trimmed of
// one leading blank run, quotes kept as written.
std::string AfterFirstWord(const std::string& rest) {
  size_t i = 0;
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  if (i < rest.size() && rest[i] == '"') {
    size_t end = rest.find('"', i + 1);
    i = end == std::string::npos ? rest.size() : end + 1;
  } else {
    size_t end = rest.find_first_of(" \t", i);
    i = end == std::string::npos ? rest.size() : end;
  }
  while (i < rest.size() && (rest[i] == ' ' || rest[i] == '\t')) ++i;
  std::string t = rest.substr(i);
  // Drops one pair of quotes around the whole remainder, so both `name Ann Lee` and `name "Ann
  // Lee"` give Ann Lee. Quotes further inside stay.
  if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
  return t;
}

std::string PathOf(const GameObject* g) { return g ? g->Path() : std::string("nothing"); }

bool IsAncestorOrSelf(const GameObject* a, const GameObject* of) {
  for (const GameObject* g = of; g; g = g->parent())
    if (g == a) return true;
  return false;
}
}  // namespace

ScriptRunner::ScriptRunner(World& world, Options options, SoftwareRenderer* renderer)
    : world_(world), opt_(std::move(options)), renderer_(renderer) {
  // A renderer passed in is not owned and must outlive the runner; otherwise the runner draws its
  // shots with its own at half scale.
  if (!renderer_) {
    ownRenderer_ = std::make_unique<SoftwareRenderer>(0.5f);
    renderer_ = ownRenderer_.get();
  }
}

ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::Step() {
  // A stepped clock advances by exactly one frame length without waiting, so a script plays the
  // same at any machine speed. With a real clock the frame length is slept, cut to whole
  // milliseconds.
  if (auto* fake = dynamic_cast<FakeClock*>(&world_.clock())) {
    fake->AdvanceMicros(opt_.frameMicros);
  } else {
    SDL_Delay(static_cast<Uint32>(opt_.frameMicros / 1000));
  }
  world_.Frame();
  if (afterFrame) afterFrame();
}

void ScriptRunner::Frames(int64_t micros) {
  if (micros <= 0) return;
  if (dynamic_cast<FakeClock*>(&world_.clock())) {
    // Rounds up, so that at least the time asked for passes: 50000 micros at 20000 a frame make 3
    // frames. frameMicros must therefore be above zero.
    int64_t n = (micros + opt_.frameMicros - 1) / opt_.frameMicros;
    for (int64_t i = 0; i < n && !world_.QuitRequested(); ++i) Step();
    return;
  }
  // On a real clock frames vary in length, so a deadline decides instead of a count.
  int64_t end = world_.clock().MonotonicMicros() + micros;
  while (world_.clock().MonotonicMicros() < end && !world_.QuitRequested()) Step();
}

int ScriptRunner::RunFile(const std::string& file) {
  // A folder opens as an empty stream: it would "pass" with no step at all.
  std::error_code ec;
  auto text = std::filesystem::is_regular_file(file, ec) ? Resources::ReadFile(file) : std::nullopt;
  if (!text) {
    error_ = "cannot read script " + file;
    std::fprintf(stderr, "%s\n", error_.c_str());
    return 1;
  }
  return RunText(*text, file);
}

int ScriptRunner::RunText(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Words splits on blanks and tabs only, so the carriage return of a CRLF file would stick to
    // the last word and "wait 100" would be refused as no number.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // The line has a character that is not blank, so there is at least one word and args[0]
    // exists.
    auto args = Words(line);
    // The raw remainder, from which AfterFirstWord takes text with its blanks intact. The offset
    // counts on a command written without quotes, as args[0] holds none.
    std::string rest = line.substr(first + args[0].size());
    std::string why;
    if (!Exec(args, rest, why)) {
      error_ = name + ":" + std::to_string(lineNo) + ": " + line.substr(first) + ": " + why;
      std::fprintf(stderr, "script step failed: %s\n", error_.c_str());
      return 1;
    }
    if (quit_) return 0;
  }
  return 0;
}

GameObject* ScriptRunner::Resolve(const std::string& ref, std::string& why) const {
  // "shop/list/item[2]" is screen "shop" and path "list/item[2]"; without a slash the whole
  // reference is the screen and the path is empty.
  size_t slash = ref.find('/');
  std::string screen = ref.substr(0, slash);
  std::string path = slash == std::string::npos ? std::string() : ref.substr(slash + 1);
  GameObject* root = ScreenLocator::Get().ScreenRoot(screen);
  if (!root || !ScreenLocator::Get().IsOpen(screen)) {
    why = "screen " + screen + " is not open";
    return nullptr;
  }
  GameObject* go = FindIndexed(root, path);
  if (!go) why = "screen " + screen + " has no object " + path;
  return go;
}

// A path whose segments may end in [n]: the n-th child of that name (from
// 1), for the cells of a list, which share their template's name.
GameObject* ScriptRunner::FindIndexed(GameObject* root, const std::string& path) {
  // Plain paths go to Find; only those with an index are walked here, one level of children for
  // each segment.
  if (path.find('[') == std::string::npos) return root->Find(path);
  GameObject* cur = root;
  size_t pos = 0;
  while (cur && pos < path.size()) {
    size_t slash = path.find('/', pos);
    std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    size_t nth = 1;
    const size_t open = part.find('[');
    if (open != std::string::npos && part.back() == ']') {
      const std::string digits = part.substr(open + 1, part.size() - open - 2);
      // Four digits at most keep stoul within range; an index that is not a plain number finds
      // nothing.
      if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string::npos)
        return nullptr;
      nth = std::stoul(digits);
      part.resize(open);
    }
    GameObject* next = nullptr;
    // nth falls only on a name that matches. For item[2] among item, title, item it goes 2 to 1 at
    // the first, skips the title and reaches 0 at the third. With [0] the unsigned count wraps
    // round, so nothing is found.
    for (size_t i = 0; i < cur->ChildCount() && !next; ++i)
      if (cur->Child(i)->name() == part && --nth == 0) next = cur->Child(i);
    cur = next;
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  return cur;
}

bool ScriptRunner::Reachable(GameObject* target, const std::string& ref, Vec2& at, std::string& why) {
  if (!target->activeInHierarchy()) {
    why = ref + " is not active";
    return false;
  }
  RectTransform* rt = RectTransform::Of(target);
  EventSystem* es = EventSystem::current();
  if (!rt || !es) {
    why = rt ? "there is no event system" : ref + " is not a UI object";
    return false;
  }
  // Only the centre is probed: an object covered elsewhere passes, one covered at its centre does
  // not. The caller gets this point to press on.
  at = rt->WorldCenter();
  GameObject* hit = es->RaycastTop(at);
  // The tap reaches the target when the topmost hit is the target, inside
  // it, or one of its parents (a label's button).
  if (!hit) {
    why = "nothing under " + ref + " takes a tap";
    return false;
  }
  if (!IsAncestorOrSelf(target, hit) && !IsAncestorOrSelf(hit, target)) {
    why = ref + " is covered by " + PathOf(hit);
    return false;
  }
  return true;
}

bool ScriptRunner::Tap(GameObject* target, const std::string& ref, std::string& why) {
  Vec2 at;
  if (!Reachable(target, ref, at, why)) return false;
  // Not null here, because Reachable has just required it and no frame has run since.
  EventSystem* es = EventSystem::current();
  es->PointerDown(at);
  Step();
  // Looked up again, as the frame after the press may have replaced or removed the event system.
  // The press and the release fall in separate frames.
  if (EventSystem* e2 = EventSystem::current()) e2->PointerUp(at);
  Step();
  return true;
}

namespace {
// The longest wait and time away a script may ask for: an hour of play and a
// year in the background.
constexpr double kMaxWaitMs = 3600.0 * 1000;
constexpr double kMaxBackgroundSeconds = 366.0 * 24 * 3600;

// A decimal amount from 0 to max; nan, infinities, signs of trouble and
// anything past max are refused (they would wrap the clock).
bool ParseAmount(const std::string& text, double max, double& out) {
  // strtod reads an empty text as 0 without complaint, so it is refused first. Trailing
  // characters, as in "12ms", are caught by *end below.
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
  // number.
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (*end || errno == ERANGE || !std::isfinite(v) || v < 0 || v > max) return false;
  out = v;
  return true;
}

std::map<std::string, ScriptRunner::Command>& Commands() {
  // Built on first use, so commands can be registered during static initialisation in any order.
  // All runners in the process share the table.
  static std::map<std::string, ScriptRunner::Command> commands;
  return commands;
}
}  // namespace

// Taps the input field, which must then take the typing focus.
InputField* ScriptRunner::Focus(const std::string& ref, std::string& why) {
  GameObject* go = Resolve(ref, why);
  if (!go || !Tap(go, ref, why)) return nullptr;
  auto* field = go->GetComponent<InputField>();
  // Reachable also accepts a tap that lands on a parent or child, so a tap that went through does
  // not prove that this field took the focus. Callers use the current event system untested after
  // this check.
  if (!EventSystem::current() || !field || !field->isFocused()) {
    why = ref + " did not take the typing focus";
    return nullptr;
  }
  return field;
}

bool ScriptRunner::Exec(const std::vector<std::string>& args, const std::string& rest, std::string& why) {
  // Words leaves args[0] as the command, hence n + 1 words in the check below. Surplus words are
  // not refused.
  const std::string& cmd = args[0];
  auto need = [&](size_t n) {
    if (args.size() >= n + 1) return true;
    why = cmd + " needs " + std::to_string(n) + " argument" + (n > 1 ? "s" : "");
    return false;
  };
  // await-open / await-closed / await-text: frames run until the expect-
  // form of the step holds (a reply from another process, say), for at
  // most ten seconds of real time.
  if (cmd.rfind("await-", 0) == 0) {
    std::vector<std::string> expect = args;
    // "await-text" becomes "expect-text", 6 being the length of "await-". The result is never an
    // await form itself, so Exec calls itself one level deep.
    expect[0] = "expect-" + cmd.substr(6);
    if (expect[0] != "expect-open" && expect[0] != "expect-closed" && expect[0] != "expect-text") {
      why = "unknown command " + cmd;
      return false;
    }
    // Real time, whatever clock the world has: a reply from outside takes real time, while a
    // stepped clock may run far ahead of it.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      std::string last;
      if (Exec(expect, rest, last)) return true;
      if (std::chrono::steady_clock::now() > until) {
        why = "after 10 s: " + last;
        return false;
      }
      Step();
      // Step does not sleep on a stepped clock, so this pause keeps the loop from spinning and
      // leaves time to other threads.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  if (cmd == "wait") {
    if (!need(1)) return false;
    double ms = 0;
    if (!ParseAmount(args[1], kMaxWaitMs, ms)) {
      why = "wait takes milliseconds, from 0 to " + std::to_string(int64_t(kMaxWaitMs));
      return false;
    }
    // Milliseconds to micros; the longest wait gives 3.6e9, past 32 bits. "wait 0" runs no frame,
    // "wait 0.5" at least one.
    Frames(static_cast<int64_t>(ms * 1000));
    return true;
  }
  if (cmd == "click") {
    if (!need(1)) return false;
    GameObject* go = Resolve(args[1], why);
    return go && Tap(go, args[1], why);
  }
  if (cmd == "drag") {
    // Presses on the first object, moves through the centre of each further
    // one in turn (ten frames a leg) and releases on the last.
    if (!need(2)) return false;
    // Every object is resolved before the press, so a wrong name fails with no touch begun. The
    // points are fixed here as well: an object that moves during the drag is not followed.
    GameObject* a = Resolve(args[1], why);
    if (!a) return false;
    std::vector<Vec2> points;
    for (size_t k = 2; k < args.size(); ++k) {
      GameObject* b = Resolve(args[k], why);
      if (!b) return false;
      RectTransform* rb = RectTransform::Of(b);
      if (!rb) {
        why = args[k] + " is not a UI object";
        return false;
      }
      points.push_back(rb->WorldCenter());
    }
    Vec2 from;
    // Only the starting object must be open to a tap; the others merely lend their centres.
    if (!Reachable(a, args[1], from, why)) return false;
    EventSystem* es = EventSystem::current();
    es->PointerDown(from);
    Step();
    const int steps = 10;
    for (const Vec2& to : points) {
      for (int i = 1; i <= steps; ++i) {
        // From x 100 to 200 the moves go to 110, 120 and so on, the tenth landing on 200. Two legs
        // make 20 move frames, plus one for the press and one for the release.
        Vec2 p = from + (to - from) * (float(i) / steps);
        if (EventSystem* e = EventSystem::current()) e->PointerMove(p);
        Step();
      }
      from = to;
    }
    if (EventSystem* e = EventSystem::current()) e->PointerUp(from);
    Step();
    return true;
  }
  if (cmd == "type") {
    if (!need(1)) return false;
    InputField* field = Focus(args[1], why);
    if (!field) return false;
    EventSystem* es = EventSystem::current();
    es->TextInput(AfterFirstWord(rest));
    es->Key(ITextInputHandler::Key::Enter);
    Step();
    return true;
  }
  if (cmd == "erase") {
    // Taps the field and presses Backspace until it is empty (the caret
    // goes to the end first), then Enter.
    if (!need(1)) return false;
    InputField* field = Focus(args[1], why);
    if (!field) return false;
    EventSystem* es = EventSystem::current();
    es->Key(ITextInputHandler::Key::End);
    // The byte count bounds the presses, so the loop ends even if the field refuses to delete. It
    // stops sooner once the text is empty, as when one press removes a character of several bytes.
    for (size_t n = field->text().size(); n > 0 && !field->text().empty(); --n) es->Key(ITextInputHandler::Key::Backspace);
    es->Key(ITextInputHandler::Key::Enter);
    Step();
    return true;
  }
  if (cmd == "shot") {
    if (!need(1)) return false;
    // A plain file name: the shot stays inside the shots folder.
    const std::string& name = args[1];
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos) {
      why = "a shot is named by a plain file name inside the shots folder";
      return false;
    }
    std::error_code ec;
    // An error here is not reported by itself; it shows when the file cannot be written.
    std::filesystem::create_directories(opt_.shotsDir, ec);
    std::string file = (std::filesystem::path(opt_.shotsDir) / name).string();
    // Draws the world as it stands; no frame runs and no time passes for a shot.
    renderer_->Render(world_);
    if (!renderer_->SavePng(file)) {
      why = "cannot write " + file;
      return false;
    }
    return true;
  }
  if (cmd == "expect-open" || cmd == "expect-closed") {
    if (!need(1)) return false;
    bool open = ScreenLocator::Get().IsOpen(args[1]);
    // One test for both forms: for expect-closed the right side is false, so an open screen fails
    // with "is open".
    if (open != (cmd == "expect-open")) {
      why = args[1] + (open ? " is open" : " is not open");
      return false;
    }
    return true;
  }
  if (cmd == "expect-text") {
    if (!need(1)) return false;
    GameObject* go = Resolve(args[1], why);
    if (!go) return false;
    std::string want = AfterFirstWord(rest);
    std::string have;
    // An object with both components is judged by its InputField. The comparison below is exact,
    // case and blanks included.
    if (auto* f = go->GetComponent<InputField>())
      have = f->text();
    else if (auto* t = go->GetComponent<Text>())
      have = t->text();
    else {
      why = args[1] + " shows no text";
      return false;
    }
    if (have != want) {
      why = "the text is \"" + have + "\"";
      return false;
    }
    return true;
  }
  if (cmd == "background") {
    if (!need(1)) return false;
    double s = 0;
    if (!ParseAmount(args[1], kMaxBackgroundSeconds, s)) {
      why = "background takes seconds, from 0 to " + std::to_string(int64_t(kMaxBackgroundSeconds));
      return false;
    }
    // Only a stepped clock can be moved forward at will, so a real one is refused before anything
    // is paused.
    auto* fake = dynamic_cast<FakeClock*>(&world_.clock());
    if (!fake) {
      why = "background needs the stepped clock (run with --headless or --script)";
      return false;
    }
    // The order imitates a real absence: one frame runs paused, the clock then jumps with no frame
    // in between, and the frame after resuming meets the whole gap at once.
    world_.SetApplicationPaused(true);
    Step();
    fake->AdvanceMicros(static_cast<int64_t>(s * 1e6));
    world_.SetApplicationPaused(false);
    Step();
    return true;
  }
  if (cmd == "open") {
    if (!need(1)) return false;
    if (!ScreenLocator::Get().Open(args[1], AfterFirstWord(rest))) {
      why = "cannot open " + args[1];
      return false;
    }
    Step();
    return true;
  }
  if (cmd == "expect-result") {
    if (!need(1)) return false;
    std::string want = AfterFirstWord(rest);
    std::optional<std::string> got = ScreenLocator::Get().LastResult(args[1]);
    // "none" stands for no result yet, so "expect-result shop none" checks that nothing was
    // answered. A screen whose answer is the word none passes as well.
    std::string have = got ? *got : "none";
    if (have != want) {
      why = args[1] + " answered " + (got ? "\"" + *got + "\"" : "nothing yet");
      return false;
    }
    return true;
  }
  if (cmd == "quit") {
    world_.Quit();
    // RunText tests this after the step and returns 0, leaving the remaining lines unplayed.
    quit_ = true;
    return true;
  }
  auto& commands = Commands();
  // Looked up last, so a registered command cannot replace a built-in one, nor be reached under a
  // name starting with "await-". It is given the split words, not the raw remainder, and a frame
  // follows only on success.
  if (auto it = commands.find(cmd); it != commands.end()) {
    if (!it->second(args, why)) return false;
    Step();
    return true;
  }
  why = "unknown command " + cmd;
  return false;
}

// Registering a name again replaces the earlier command.
void ScriptRunner::AddCommand(const std::string& name, Command command) { Commands()[name] = std::move(command); }

}  // namespace bw
