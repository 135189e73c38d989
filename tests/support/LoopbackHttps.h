#pragma once
// A real HTTPS (or plain HTTP) server on 127.0.0.1 for one test, on a
// thread of its own, with a self-signed certificate made for the test.
// Clients trust it through caFile(); the certificate names 127.0.0.1 and
// localhost. Stopped and joined when it goes out of scope.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

class LoopbackServer {
 public:
  enum class Kind { Https, Http };
  explicit LoopbackServer(Kind kind = Kind::Https);
  ~LoopbackServer();

  // Handlers must be set before Start().
  httplib::Server& server() { return *server_; }
  // Binds a free port and starts serving; false when it cannot.
  bool Start();
  int port() const { return port_; }
  // "https://127.0.0.1:PORT" (or http://).
  std::string base() const;
  // The certificate to trust (empty for plain HTTP).
  std::string caFile() const { return cert_.string(); }

  // Writes a self-signed certificate and key for 127.0.0.1 / localhost.
  static bool MakeCertificate(const std::filesystem::path& cert, const std::filesystem::path& key);

 private:
  Kind kind_;
  std::filesystem::path dir_, cert_, key_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};
