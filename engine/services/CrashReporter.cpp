/*
 * Turns a fatal signal into a report file, then lets the earlier signal action take its course.
 * StartIn prepares the folder, app id, alternate stack and handlers in process-wide globals,
 * because the handler gets no object and cannot build strings on the heap. Handler reads those
 * globals, formats into stack buffers through Buf and writes with plain system calls.
 */
#include "engine/services/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace bw {
namespace {

constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kMaxPath = 4096;

// Everything the handler reads is made ready before a signal can arrive.
char g_folder[kMaxPath];
char g_appId[128];
// Runs parallel to kSignals: entry i is the action that signal i had before, used by both Handler
// and Stop.
struct sigaction g_previous[sizeof kSignals / sizeof kSignals[0]];
bool g_installed = false;
// Makes a report a one-time job: a different fatal signal raised while one is being written skips
// straight to the hand-over.
volatile sig_atomic_t g_handling = 0;
alignas(16) char g_altStack[64 * 1024];

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
  }
  return "signal";
}

// Async-signal-safe text building into a fixed buffer.
struct Buf {
  char* p;
  // Room left including the closing zero; the loops stop at 1, so text that is too long is cut and
  // stays terminated.
  size_t left;
  void Put(const char* s) {
    while (*s && left > 1) *p++ = *s++, --left;
    *p = 0;
  }
  // Digits come out lowest first and are then copied in reverse: 26 in base 16 gives 'a', '1' and
  // is written "1a". The do loop makes 0 print as "0".
  void Num(unsigned long long v, int base = 10) {
    char tmp[32];
    int n = 0;
    do {
      int d = static_cast<int>(v % base);
      tmp[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
      v /= base;
    } while (v && n < 31);
    while (n && left > 1) *p++ = tmp[--n], --left;
    *p = 0;
  }
};

void WriteAll(int fd, const char* s, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, s, n);
    if (w <= 0) return;
    s += w;
    n -= static_cast<size_t>(w);
  }
}

// The signal being handled stays blocked until this returns, so the raise at the end stays pending
// and then reaches the restored action.
void Handler(int sig, siginfo_t* info, void*) {
  if (!g_handling) {
    g_handling = 1;
    char path[kMaxPath + 64];
    Buf b{path, sizeof path};
    unsigned long long now = static_cast<unsigned long long>(::time(nullptr));
    b.Put(g_folder);
    b.Put("/crash-");
    b.Num(now);
    b.Put("-");
    b.Num(static_cast<unsigned long long>(::getpid()));
    b.Put(".txt");
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
      char head[1024];
      Buf h{head, sizeof head};
      h.Put("Bloomwear crash report\napp: ");
      h.Put(g_appId);
      h.Put("\nsignal: ");
      h.Put(SignalName(sig));
      h.Put(" (");
      h.Num(static_cast<unsigned long long>(sig));
      h.Put(")\naddress: 0x");
      h.Num(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
      h.Put("\ntime: ");
      h.Num(now);
      h.Put("\nbacktrace:\n");
      WriteAll(fd, head, static_cast<size_t>(h.p - head));
      // backtrace_symbols_fd writes straight to the descriptor; backtrace_symbols would call
      // malloc.
      void* frames[64];
      int n = ::backtrace(frames, 64);
      ::backtrace_symbols_fd(frames, n, fd);
      ::close(fd);
    }
  }
  // Hand the signal on to the handler from before (or the default one).
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
    if (kSignals[i] == sig) ::sigaction(sig, &g_previous[i], nullptr);
  ::raise(sig);
}

}  // namespace

// The handlers belong to the process, not the object, so they stay installed until Stop.
LocalCrashReporter::~LocalCrashReporter() = default;

std::string LocalCrashReporter::DefaultFolder() { return Paths::DataDir() + "/crashes"; }

bool LocalCrashReporter::Start(const std::string& appId) { return StartIn(appId, DefaultFolder()); }

bool LocalCrashReporter::StartIn(const std::string& appId, const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // The length limit leaves Handler's path buffer at least 64 bytes beyond the folder for the file
  // name.
  if (!std::filesystem::is_directory(folder, ec) || folder.size() >= kMaxPath) {
    Log::Warn("crash reports: cannot use ", folder);
    return false;
  }
  // The last byte of each global is never written and stays zero, so a longer app id is cut at 127
  // characters.
  std::strncpy(g_folder, folder.c_str(), kMaxPath - 1);
  std::strncpy(g_appId, appId.c_str(), sizeof g_appId - 1);
  // Installing again would save Handler as its own predecessor, and the hand-over would then loop.
  if (g_installed) return true;
  // backtrace() loads its unwinder on first use, which allocates: do it now.
  void* warm[4];
  ::backtrace(warm, 4);
  stack_t ss{};
  ss.ss_sp = g_altStack;
  ss.ss_size = sizeof g_altStack;
  ::sigaltstack(&ss, nullptr);
  struct sigaction sa{};
  sa.sa_sigaction = Handler;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&sa.sa_mask);
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) ::sigaction(kSignals[i], &sa, &g_previous[i]);
  g_installed = true;
  g_handling = 0;
  return true;
}

void LocalCrashReporter::Stop() {
  if (!g_installed) return;
  for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) ::sigaction(kSignals[i], &g_previous[i], nullptr);
  g_installed = false;
}

bool LocalCrashReporter::Running() { return g_installed; }

}  // namespace bw
