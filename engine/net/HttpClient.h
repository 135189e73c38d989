#pragma once
// Form posts over HTTPS on a worker thread (libcurl, opened with dlopen at
// the first request so that start-up does not load it). Certificates and host
// names are always verified; plain HTTP is allowed to loopback addresses
// only, for development services and tests. The reply comes back on the
// main thread through the world's dispatcher, at the start of a frame.
//
//   bw::net::HttpClient& http = bw::net::HttpHost::Client(world());
//   http.PostForm(url, {{"uid", uid}, {"time", t}}, [self = bw::Weak<Me>(this)](const bw::net::HttpReply& r) {
//     if (Me* me = self.Get()) me->OnReply(r);   // dropped once the owner is gone
//   });
//
// Nothing about the request's contents is logged: forms may carry personal
// data.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"

namespace bw::net {

struct FormField {
  std::string name;
  std::string value;
};

struct HttpReply {
  // True when the server answered (whatever its status); false on a
  // transport failure or a refused address.
  bool answered = false;
  long status = 0;    // HTTP status when answered
  std::string body;   // the reply's body when answered
  std::string error;  // why it failed when not answered
};

struct HttpOptions {
  // A CA bundle file to trust instead of the system's (a private service).
  std::string caInfo;
  long connectTimeoutMs = 8000;
  long timeoutMs = 20000;
  // Upper bound of a reply body; a longer one fails the transfer.
  size_t maxBody = 1 << 20;
};

// "a=1&b=%E4%BD%A0": fields in the given order, names and values encoded
// as application/x-www-form-urlencoded (RFC 3986 unreserved kept, space
// as "+", everything else percent-encoded as UTF-8 bytes).
std::string EncodeForm(const std::vector<FormField>& fields);

// The scheme and host of a URL, lower-cased; empty when it cannot be read.
struct UrlParts {
  std::string scheme, host;
};
UrlParts ParseUrl(std::string_view url);
// "localhost", 127.0.0.0/8 and ::1.
bool IsLoopbackHost(std::string_view host);
// HTTPS anywhere, HTTP to loopback only; why says what is wrong.
bool UrlAllowed(std::string_view url, std::string* why = nullptr);

class HttpClient {
 public:
  using Done = std::function<void(const HttpReply&)>;

  // Replies are posted to `mainThread`, which must outlive the client.
  explicit HttpClient(Dispatcher& mainThread);
  // Aborts transfers under way and joins the worker; replies not yet
  // delivered are dropped.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues a POST of the form; `done` runs on the main thread with the
  // reply. A URL that is not allowed fails at once (still delivered
  // through the dispatcher, never inside this call).
  void PostForm(std::string url, std::vector<FormField> fields, Done done, HttpOptions options = {});
  // Requests queued or under way.
  size_t Pending() const;

 private:
  struct Job {
    std::string url;
    std::string body;
    HttpOptions options;
    Done done;
  };
  void Run();
  HttpReply Perform(const Job& job);

  Dispatcher& dispatcher_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  size_t busy_ = 0;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

// The world's one client, on a persistent object "HttpHost" made on first
// use; it goes (aborting what is under way) when the world goes.
class HttpHost : public Component {
 public:
  static HttpClient& Client(World& world);
  HttpClient* client() { return client_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<HttpClient> client_;
};

}  // namespace bw::net
