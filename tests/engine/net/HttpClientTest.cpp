/*
 * Checks form encoding, the rule for which addresses may be used, and the client's posts against a
 * loopback server run inside the test. A reply passes through the Dispatcher, so nothing is
 * delivered until the test drains it. The result separates an answer of whatever HTTP status from
 * a transport failure, which leaves answered false and may carry an error text.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "support/LoopbackHttps.h"

using bw::net::FormField;
using bw::net::HttpClient;
using bw::net::HttpReply;

namespace {

// Posts and drains the dispatcher, as the main thread's frames would, until
// the reply arrives (10 s at most).
std::optional<HttpReply> PostAndWait(HttpClient& http, bw::Dispatcher& main, const std::string& url,
                                     std::vector<FormField> fields, bw::net::HttpOptions options = {}) {
  std::optional<HttpReply> got;
  std::thread::id caller = std::this_thread::get_id();
  bool onMain = false;
  // The callback only records the reply and compares its thread with the caller's; the checks
  // follow once the wait is over.
  http.PostForm(url, std::move(fields), [&](const HttpReply& r) {
    got = r;
    onMain = std::this_thread::get_id() == caller;
  }, options);
  // Even a request refused at once has to go through the dispatcher, so a caller never sees its
  // callback run before PostForm returns.
  EXPECT_FALSE(got) << "delivered inside PostForm";
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!got && std::chrono::steady_clock::now() < until) {
    main.Drain();
    if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // A timeout leaves got empty and passes this check; the callers assert on the returned reply
  // themselves.
  EXPECT_TRUE(!got || onMain) << "reply delivered off the main thread";
  return got;
}

}  // namespace

TEST(HttpFormTest, FieldsEncodedInOrder) {
  // A space becomes a plus sign, so a real plus must be escaped as %2B. Other text is escaped byte
  // by byte in UTF-8, three bytes for each Chinese character here, while the tilde stays as it is.
  EXPECT_EQ(bw::net::EncodeForm({{"uid", "a b"}, {"name", "张三"}, {"x", "1+1=2&~"}}),
            "uid=a+b&name=%E5%BC%A0%E4%B8%89&x=1%2B1%3D2%26~");
  EXPECT_EQ(bw::net::EncodeForm({}), "");
}

TEST(HttpFormTest, PlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://auth.example.com/Home/GameAuth/check", true},
      {"HTTPS://Example.com", true},
      {"http://127.0.0.1:8080/x", true},
      {"http://127.5.6.7/x", true},
      {"http://localhost:1/x", true},
      {"http://[::1]:9/x", true},
      {"http://example.com/x", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://127.0.0.256/x", false},
      {"http://127.0.0.1@example.com/x", false},
      {"http://10.0.0.1/x", false},
      {"ftp://127.0.0.1/x", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1/x", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(bw::net::UrlAllowed(c.url), c.allowed) << c.url;
}

class HttpClientTest : public ::testing::Test {
 protected:
  // A member of the fixture, so it outlives the HttpClient each test creates on top of it.
  bw::Dispatcher main;
};

TEST_F(HttpClientTest, PostsTheFormOverVerifiedHttps) {
  LoopbackServer server;
  std::string seenBody, seenType;
  server.server().Post("/Home/GameAuth/check", [&](const httplib::Request& req, httplib::Response& res) {
    seenBody = req.body;
    seenType = req.get_header_value("Content-Type");
    res.set_content(R"({"errcode":0})", "application/json");
  });
  ASSERT_TRUE(server.Start());
  HttpClient http(main);
  bw::net::HttpOptions trust;
  // The server's certificate is accepted only because its own CA file is named here; the next test
  // leaves this out and must fail.
  trust.caInfo = server.caFile();
  auto r = PostAndWait(http, main, server.base() + "/Home/GameAuth/check", {{"uid", "u"}, {"name", "李四"}}, trust);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->answered) << r->error;
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->body, R"({"errcode":0})");
  EXPECT_EQ(seenBody, "uid=u&name=%E6%9D%8E%E5%9B%9B");
  EXPECT_EQ(seenType, "application/x-www-form-urlencoded");
}

TEST_F(HttpClientTest, UntrustedCertificateIsATransportError) {
  LoopbackServer server;
  bool reached = false;
  server.server().Post("/x", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("{}", "application/json");
  });
  ASSERT_TRUE(server.Start());
  HttpClient http(main);
  // Verification fails during the TLS handshake, before any request is sent, so the handler must
  // never run.
  auto r = PostAndWait(http, main, server.base() + "/x", {{"a", "1"}});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->answered);
  EXPECT_FALSE(r->error.empty());
  EXPECT_FALSE(reached);
}

TEST_F(HttpClientTest, ServerErrorsAndRefusedConnections) {
  LoopbackServer server(LoopbackServer::Kind::Http);
  server.server().Post("/boom", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("oops", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  HttpClient http(main);
  auto r = PostAndWait(http, main, server.base() + "/boom", {});
  ASSERT_TRUE(r);
  // A status of 500 is still an answer; callers have to look at status as well as at answered.
  EXPECT_TRUE(r->answered);
  EXPECT_EQ(r->status, 500);

  // A port nobody listens on (the server's, once it has stopped).
  int port = server.port();
  server.server().stop();
  r = PostAndWait(http, main, "http://127.0.0.1:" + std::to_string(port) + "/boom", {});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->answered);
}

TEST_F(HttpClientTest, RefusedAddressNeverLeavesTheMachine) {
  HttpClient http(main);
  // The plain-HTTP rule refuses this address, and the error names loopback as the reason. The form
  // holds personal data, which must not go out unencrypted.
  auto r = PostAndWait(http, main, "http://example.com/Home/GameAuth/check", {{"idcard", "x"}});
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->answered);
  EXPECT_NE(r->error.find("loopback"), std::string::npos);
}

TEST_F(HttpClientTest, OverlongReplyFails) {
  LoopbackServer server(LoopbackServer::Kind::Http);
  server.server().Post("/big", [](const httplib::Request&, httplib::Response& res) {
    // The 5000 bytes exceed the limit of 1000 set below, and the whole reply then counts as failed
    // instead of being cut short.
    res.set_content(std::string(5000, 'x'), "text/plain");
  });
  ASSERT_TRUE(server.Start());
  HttpClient http(main);
  bw::net::HttpOptions small;
  small.maxBody = 1000;
  auto r = PostAndWait(http, main, server.base() + "/big", {}, small);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->answered);
}

TEST_F(HttpClientTest, ClosingTheClientDropsAReplyUnderWay) {
  // Declared before the server, so that they outlive its handler thread.
  std::promise<void> release;
  // A shared future can be copied into the handler, which a plain future could not.
  std::shared_future<void> released = release.get_future().share();
  std::promise<void> arrived;
  LoopbackServer server(LoopbackServer::Kind::Http);
  server.server().Post("/slow", [&arrived, released](const httplib::Request&, httplib::Response& res) {
    arrived.set_value();
    // Bounded, so that a test that stops early does not leave the server thread waiting for good.
    released.wait_for(std::chrono::seconds(5));
    res.set_content("late", "text/plain");
  });
  ASSERT_TRUE(server.Start());
  bool called = false;
  {
    HttpClient http(main);
    http.PostForm(server.base() + "/slow", {}, [&](const HttpReply&) { called = true; });
    // Waits until the handler is running, so the client is destroyed at the end of this block with
    // its request truly under way.
    ASSERT_EQ(arrived.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  }
  release.set_value();
  // Runs whatever was queued for the main thread; a reply that had slipped through would set
  // called here.
  main.Drain();
  EXPECT_FALSE(called);
}
