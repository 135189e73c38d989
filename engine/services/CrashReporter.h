#pragma once
// The crash reporter. Once started with its app id, a fatal signal
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) writes a report file
// "crash-<unix seconds>-<pid>.txt" into the report folder ("crashes" in the
// data directory): the app id, the signal and its number, the faulting
// address, the time and a backtrace. The handler runs on its own stack and
// allocates nothing; it then hands the signal on to whatever handled it
// before, so the process still ends as it would have.
#include <string>

namespace bw {

class CrashService {
 public:
  virtual ~CrashService() = default;
  virtual bool Start(const std::string& appId) = 0;
};

class LocalCrashReporter : public CrashService {
 public:
  ~LocalCrashReporter() override;
  // Installs the handlers (once per process; a second start only changes
  // the id and folder). False when the folder cannot be made.
  bool Start(const std::string& appId) override;
  bool StartIn(const std::string& appId, const std::string& folder);
  // Puts the handlers that were there before back.
  static void Stop();
  static bool Running();
  // "<data dir>/crashes".
  static std::string DefaultFolder();
};

}  // namespace bw
