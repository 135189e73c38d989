/*
 * Passes lines to the installed sink, or to stderr when there is none; one mutex guards the sink,
 * the threshold and the output.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace bw {
namespace {
std::mutex g_mutex;
Log::Sink g_sink;
LogLevel g_min = LogLevel::Info;

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  std::lock_guard<std::mutex> lock(g_mutex);
  // A sink receives every level, since the threshold applies to stderr alone. It runs under the
  // mutex, so it must not log itself.
  if (g_sink) {
    g_sink(level, std::string(text));
    return;
  }
  if (level < g_min) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
  std::lock_guard<std::mutex> lock(g_mutex);
  Sink old = std::move(g_sink);
  g_sink = std::move(sink);
  return old;
}

void Log::SetMinLevel(LogLevel level) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_min = level;
}

}  // namespace bw
