/*
 * Sends form posts over libcurl from one worker thread and hands the replies back through the
 * main-thread dispatcher. PostForm checks the URL, queues a job and starts the worker when first
 * needed; Run takes jobs in order and Perform carries out each transfer. The mutex guards the
 * queue, the busy count and the stop decision, while the stop flag is also polled during a
 * transfer so that the destructor need not wait for a slow server. HttpHost ties one client to a
 * persistent object of the world.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/World.h"

namespace bw::net {

namespace {

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

// Form encoding, byte by byte: "a b&c" becomes "a+b%26c", as the byte 0x26 gives the digits 2 and
// 6.
void Encode(std::string& out, std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : s) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
}

std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

// Lives on Perform's stack for the length of one transfer and is what both callbacks get as their
// user pointer.
struct Transfer {
  std::string body;
  size_t maxBody = 0;
  bool tooLong = false;
  const std::atomic<bool>* stop = nullptr;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  // Tested before appending, so the body never exceeds maxBody: with a limit of 10 and 8 bytes
  // held, 2 more fit but 4 more end the transfer. The flag lets Perform tell this from other write
  // errors.
  if (t->body.size() + n > t->maxBody) {
    t->tooLong = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  // A non-zero result makes libcurl abort the transfer; this is how a client being destroyed cuts
  // off a running request.
  return t->stop->load() ? 1 : 0;
}

// libcurl, opened on the worker thread at the first request: the library
// and the twenty-odd libraries it needs cost start-up nothing.
struct Curl {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
};

const Curl* LoadCurl() {
  static Curl api;
  static bool ok = false;
  static std::once_flag once;
  // Tried once per process. A failure is remembered and later requests fail at once; on success
  // the library stays open, as the function pointers lead into it.
  std::call_once(once, [] {
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    auto sym = [lib](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      return fn != nullptr;
    };
    // The chain stops at the first missing symbol, and global_init comes last, so it runs only
    // when all pointers are filled.
    ok = sym(api.global_init, "curl_global_init") && sym(api.easy_init, "curl_easy_init") &&
         sym(api.easy_setopt, "curl_easy_setopt") && sym(api.easy_perform, "curl_easy_perform") &&
         sym(api.easy_getinfo, "curl_easy_getinfo") && sym(api.easy_cleanup, "curl_easy_cleanup") &&
         sym(api.easy_strerror, "curl_easy_strerror") && sym(api.slist_append, "curl_slist_append") &&
         sym(api.slist_free_all, "curl_slist_free_all") && api.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  });
  return ok ? &api : nullptr;
}

}  // namespace

std::string EncodeForm(const std::vector<FormField>& fields) {
  std::string out;
  for (const FormField& f : fields) {
    // Even an empty field adds "=", so a non-empty result means that a field came before.
    if (!out.empty()) out += '&';
    Encode(out, f.name);
    out += '=';
    Encode(out, f.value);
  }
  return out;
}

// Failure is an empty result, so callers test for an empty scheme. Scheme and host come back in
// lower case, without port or brackets.
UrlParts ParseUrl(std::string_view url) {
  size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  UrlParts p;
  p.scheme = Lower(url.substr(0, colon));
  std::string_view rest = url.substr(colon + 3);
  rest = rest.substr(0, rest.find_first_of("/?#"));
  // No user information: "https://good@evil/" names the host "evil".
  if (rest.find('@') != std::string_view::npos) return {};
  // An IPv6 host contains colons itself, so it is read up to the bracket and not cut at the first
  // colon: "[::1]:80" gives "::1".
  if (!rest.empty() && rest.front() == '[') {
    size_t close = rest.find(']');
    if (close == std::string_view::npos) return {};
    p.host = Lower(rest.substr(1, close - 1));
  } else {
    p.host = Lower(rest.substr(0, rest.find(':')));
  }
  if (p.host.empty()) return {};
  return p;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1") return true;
  // 127.a.b.c, four decimal parts each below 256.
  if (host.substr(0, 4) != "127.") return false;
  int parts = 0;
  size_t i = 0;
  while (i <= host.size()) {
    size_t end = host.find('.', i);
    if (end == std::string_view::npos) end = host.size();
    std::string_view part = host.substr(i, end - i);
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return false;
    // At most three digits get this far, so stoi can neither throw nor overflow.
    if (std::stoi(std::string(part)) > 255) return false;
    ++parts;
    i = end + 1;
  }
  return parts == 4;
}

// The reason is written only on refusal, and why may be null.
bool UrlAllowed(std::string_view url, std::string* why) {
  UrlParts p = ParseUrl(url);
  auto fail = [&](const char* w) {
    if (why) *why = w;
    return false;
  };
  if (p.scheme.empty()) return fail("not a URL");
  if (p.scheme == "https") return true;
  if (p.scheme == "http") return IsLoopbackHost(p.host) ? true : fail("plain HTTP is allowed to loopback only");
  return fail("only HTTPS (or HTTP to loopback) is allowed");
}

HttpClient::HttpClient(Dispatcher& mainThread) : dispatcher_(mainThread) {}

HttpClient::~HttpClient() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot miss it between testing its condition and going to
    // sleep. Queued jobs are dropped without calling their done.
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  // Outside the lock, because the worker needs the mutex to finish. Without an accepted job there
  // is no thread to join.
  if (worker_.joinable()) worker_.join();
}

void HttpClient::PostForm(std::string url, std::vector<FormField> fields, Done done, HttpOptions options) {
  Job job{std::move(url), EncodeForm(fields), std::move(options), std::move(done)};
  std::string why;
  if (!UrlAllowed(job.url, &why)) {
    HttpReply r;
    r.error = why;
    Done d = std::move(job.done);
    // A refusal also goes through the dispatcher, so done is never called from inside PostForm.
    dispatcher_.Post([d = std::move(d), r] {
      if (d) d(r);
    });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    jobs_.push_back(std::move(job));
    // Started under the lock, so concurrent callers cannot create two workers.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

size_t HttpClient::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Counts queued jobs and the one in transfer; a reply already posted but not yet delivered no
  // longer counts.
  return jobs_.size() + busy_;
}

void HttpClient::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // The condition covers spurious wake-ups and a notify that came before the wait.
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
    }
    // Runs without the lock, so PostForm and Pending do not block for the length of a transfer.
    HttpReply reply = Perform(job);
    std::lock_guard<std::mutex> lock(mutex_);
    --busy_;
    // The client is being destroyed, so the finished reply is dropped and done is not called.
    if (stop_) return;
    // Posted under the lock: the destructor cannot finish (and the
    // dispatcher's owner cannot go) in between.
    dispatcher_.Post([d = std::move(job.done), reply = std::move(reply)] {
      if (d) d(reply);
    });
  }
}

HttpReply HttpClient::Perform(const Job& job) {
  HttpReply reply;
  const Curl* api = LoadCurl();
  if (!api) {
    reply.error = "libcurl (libcurl.so.4) is not available";
    return reply;
  }
  CURL* curl = api->easy_init();
  if (!curl) {
    reply.error = "could not start a transfer";
    return reply;
  }
  Transfer t;
  t.maxBody = job.options.maxBody;
  t.stop = &stop_;
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_slist* headers = api->slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  api->easy_setopt(curl, CURLOPT_URL, job.url.c_str());
  api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
  // No redirects: a redirect could leave HTTPS or the checked host.
  api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!job.options.caInfo.empty()) api->easy_setopt(curl, CURLOPT_CAINFO, job.options.caInfo.c_str());
  // Keeps libcurl from using signals for timeouts, which would be unsound away from the main
  // thread.
  api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, job.options.connectTimeoutMs);
  api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, job.options.timeoutMs);
  api->easy_setopt(curl, CURLOPT_POST, 1L);
  // libcurl keeps only the pointer, so job.body must stay unchanged until the transfer is over.
  api->easy_setopt(curl, CURLOPT_POSTFIELDS, job.body.c_str());
  api->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
  api->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  api->easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  // The progress callback is off by default; without this line OnProgress would not be called.
  api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  api->easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  api->easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
  CURLcode rc = api->easy_perform(curl);
  if (rc == CURLE_OK) {
    // Answered means that an HTTP reply came, whatever its status: a 404 also arrives here, so
    // callers must check status as well.
    reply.answered = true;
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
    reply.body = std::move(t.body);
  } else if (t.tooLong) {
    reply.error = "reply too long";
  } else {
    // The buffer holds the more detailed message but may be empty; the general text for the code
    // then stands in.
    reply.error = errbuf[0] ? errbuf : api->easy_strerror(rc);
  }
  api->slist_free_all(headers);
  api->easy_cleanup(curl);
  return reply;
}

HttpClient& HttpHost::Client(World& world) {
  GameObject* go = world.Find("HttpHost");
  HttpHost* host = go ? go->GetComponent<HttpHost>() : nullptr;
  if (!host) {
    if (!go) {
      go = world.CreateObject("HttpHost");
      world.DontDestroyOnLoad(go);
    }
    host = go->AddComponent<HttpHost>();
  }
  // Relies on Awake having made the client by the time AddComponent returns.
  return *host->client_;
}

void HttpHost::Awake() { client_ = std::make_unique<HttpClient>(world().dispatcher()); }

// Joins the worker while the world's dispatcher still exists: the world destroys its objects
// before its own members go.
void HttpHost::OnDestroy() { client_.reset(); }

}  // namespace bw::net
