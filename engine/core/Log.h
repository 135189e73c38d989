#pragma once
// Thread-safe logger. Lines go to stderr unless a sink is installed
// (tests install one to read what was logged).
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace bw {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Write(LogLevel level, std::string_view text);
  // Installs a sink; returns the previous one. An empty sink means stderr.
  static Sink SetSink(Sink sink);
  static void SetMinLevel(LogLevel level);

  template <class... A> static void Debug(const A&... a) { Write(LogLevel::Debug, Cat(a...)); }
  template <class... A> static void Info(const A&... a) { Write(LogLevel::Info, Cat(a...)); }
  template <class... A> static void Warn(const A&... a) { Write(LogLevel::Warning, Cat(a...)); }
  template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Cat(a...)); }

  template <class... A> static std::string Cat(const A&... a) {
    std::ostringstream os;
    (os << ... << a);
    return os.str();
  }
};

}  // namespace bw
