// bloomwear-verify: the development identity-verification service.
//
//   bloomwear-verify --appid ID --salt SALT [--package NAME] [--port N]
//                    [--port-file FILE] [--stop-with PID]
//
// Listens on 127.0.0.1 only (port 0 or none: any free port), answers
// POST /Home/GameAuth/check as the real service does, writes the port it
// got to --port-file once it listens, and stops on SIGINT/SIGTERM or when
// the process --stop-with names is gone.
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "tools/verify-service/VerifyService.h"

namespace {
httplib::Server* g_server = nullptr;

void OnSignal(int) {
  if (g_server) g_server->stop();
}

int Usage() {
  std::fprintf(stderr,
               "usage: bloomwear-verify --appid ID --salt SALT [--package NAME] [--port N] [--port-file FILE] "
               "[--stop-with PID]\n");
  return 2;
}

verify::Date Today() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

std::string NewToken() {
  static std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string t;
  for (int i = 0; i < 32; ++i) t += hex[rd() & 15];
  return t;
}
}  // namespace

int main(int argc, char** argv) {
  verify::Config config;
  int port = 0;
  std::string portFile;
  long stopWith = 0;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    std::string v = argv[++i];
    if (a == "--appid") config.appid = v;
    else if (a == "--salt") config.salt = v;
    else if (a == "--package") config.package = v;
    else if (a == "--port") port = std::atoi(v.c_str());
    else if (a == "--port-file") portFile = v;
    else if (a == "--stop-with") stopWith = std::atol(v.c_str());
    else return Usage();
  }
  if (config.appid.empty() || config.salt.empty()) return Usage();

  httplib::Server server;
  g_server = &server;
  server.Post("/Home/GameAuth/check", [&](const httplib::Request& req, httplib::Response& res) {
    std::map<std::string, std::string> form;
    for (const auto& [k, v] : req.params) form.emplace(k, v);  // the first of a repeated field
    int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch()).count();
    verify::Answer answer = verify::Check(form, config, nowMs, Today(), NewToken);
    res.status = answer.httpStatus;
    res.set_content(answer.body, "application/json; charset=utf-8");
  });
  // The port is bound before the file names it, so a reader can connect.
  int bound = port > 0 ? (server.bind_to_port("127.0.0.1", port) ? port : -1) : server.bind_to_any_port("127.0.0.1");
  if (bound <= 0) {
    std::fprintf(stderr, "bloomwear-verify: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  if (!portFile.empty()) {
    std::string tmp = portFile + ".tmp";
    std::ofstream(tmp) << bound << "\n";
    std::rename(tmp.c_str(), portFile.c_str());
  }
  std::fprintf(stderr, "bloomwear-verify: listening on http://127.0.0.1:%d\n", bound);
  signal(SIGINT, OnSignal);
  signal(SIGTERM, OnSignal);
  std::atomic<bool> done{false};
  std::thread watch;
  if (stopWith > 0) {
    watch = std::thread([&] {
      while (!done) {
        if (kill(static_cast<pid_t>(stopWith), 0) != 0) {
          server.stop();
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
      }
    });
  }
  server.listen_after_bind();
  done = true;
  if (watch.joinable()) watch.join();
  return 0;
}
