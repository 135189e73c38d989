/*
 * Runs the identity-check pop-up against an HTTPS server on loopback and checks the form it posts,
 * the toast and pop-up that follow each reply, and what is stored for the player. The fixture
 * points the settings at that server and starts the game, which opens the pop-up; tests then
 * choose a reply, submit, and run frames until the outcome shows. Replies are served on the
 * server's own threads, so what they share with the test is kept under a mutex. Two plain tests at
 * the end call the age check and the reply parser directly.
 */
#include "app/gate/AlertVerified.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <mutex>

#include "app/gate/GateFixture.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/ui/InputField.h"
#include "support/LoopbackHttps.h"

namespace {

// Expected signatures are worked out here with OpenSSL, so they do not come from the class under
// test.
std::string Md5(const std::string& s) {
  unsigned char d[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(s.data(), s.size(), d, &n, EVP_md5(), nullptr);
  std::string out;
  // Two hex digits and the terminating null. The zero padding in the format matters: a byte of 10
  // has to appear as 0a, not as a.
  char buf[3];
  for (unsigned int i = 0; i < n; ++i) {
    std::snprintf(buf, sizeof buf, "%02x", d[i]);
    out += buf;
  }
  return out;
}

const char* kSalt = "Ab12Cd34Ef56Gh78";

// The game against a verification service of the test's own on loopback
// HTTPS, trusted through "verify.cainfo".
class AlertVerifiedTest : public GateFixture {
 protected:
  void SetUp() override {
    // Called on a server thread for each post. It stores the body and reads the prepared answer
    // under one lock, so a request never gets the text of one Answer with the status of another.
    server.server().Post("/Home/GameAuth/check", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard<std::mutex> lock(mutex);
      bodies.push_back(req.body);
      res.status = status;
      res.set_content(reply, "application/json");
    });
    ASSERT_TRUE(server.Start());
    // The settings are in place before the game starts, so the pop-up finds the test's service
    // from its first moment.
    bw::Settings::Set("verify.host", server.base());
    bw::Settings::Set("verify.cainfo", server.caFile());
    bw::Settings::Set("verify.appid", "100001");
    bw::Settings::Set("verify.salt", kSalt);
    StartGame();
    ASSERT_TRUE(AlertOpen("AlertVerified"));
    popup = ui().GetAlertComponentByName("AlertVerified")->GetComponent<AlertVerified>();
  }
  void TearDown() override {
    // Settings are static and not part of the fixture; left in place, they would carry this
    // server's address into the next test.
    bw::Settings::Clear();
    GateFixture::TearDown();
  }
  void Answer(const std::string& body, int code = 200) {
    std::lock_guard<std::mutex> lock(mutex);
    reply = body;
    status = code;
  }
  size_t Posts() {
    std::lock_guard<std::mutex> lock(mutex);
    return bodies.size();
  }
  // Types both fields and presses the button; waits for the reply to be
  // handled (a toast or the pop-up going).
  void Submit(const std::string& name, const std::string& id) {
    popup->inputField_name->SetText(name);
    popup->InputField_id->SetText(id);
    // Taken before the button is pressed, so a test that submits several times waits for its own
    // request and not for an earlier one.
    size_t before = Posts();
    popup->OnSubmit();
    ASSERT_TRUE(FramesUntil([&] { return Posts() > before; }));
    ASSERT_TRUE(FramesUntil([&] { return !Toast().empty() || !AlertOpen("AlertVerified"); }));
  }
  // An errcode other than 0 means the service itself failed. With 0, status decides: 0 is
  // verified, 1 pending and 2 refused. pi is the token stored as pUid on success.
  static std::string Reply(int errcode, int status, const std::string& pi = "tok-1") {
    return R"({"errcode":)" + std::to_string(errcode) + R"(,"errmsg":"ok","data":{"result":{"status":)" +
           std::to_string(status) + R"(,"pi":")" + pi + R"("}}})";
  }

  LoopbackServer server;
  // Guards bodies, reply and status, which both the server's threads and the test use.
  std::mutex mutex;
  std::vector<std::string> bodies;
  std::string reply = "{}";
  int status = 200;
  // Only usable while the pop-up is open; once it may have closed, the tests ask for it by name
  // through AlertOpen.
  AlertVerified* popup = nullptr;
};

}  // namespace

TEST_F(AlertVerifiedTest, FormFieldsInOrderSignedWithTheSalt) {
  Answer(Reply(0, 1));
  const std::string time = std::to_string(clock().UnixMs());  // the fake clock stands still until the next frame
  Submit("王小花", "110105199003071239");
  const std::string uid = bw::Platform::DeviceUniqueIdentifier();
  std::lock_guard<std::mutex> lock(mutex);
  ASSERT_EQ(bodies.size(), 1u);
  // The whole text is compared, so the order of the fields counts too. The name is sent as
  // percent-encoded UTF-8, and sign is the MD5 of uid, time and salt joined without separators;
  // the salt itself is not a field.
  EXPECT_EQ(bodies[0], "uid=" + uid + "&idcard=110105199003071239&name=%E7%8E%8B%E5%B0%8F%E8%8A%B1&time=" + time +
                           "&sign=" + Md5(uid + time + kSalt) + "&appid=100001&package=com.vask.morv");
}

TEST_F(AlertVerifiedTest, SignOfAFixedUidTimeAndSalt) {
  auto form = AlertVerified::BuildForm("u", "x", "y", 1, kSalt, "100001", "com.vask.morv");
  ASSERT_EQ(form.size(), 7u);
  EXPECT_EQ(form[4].name, "sign");
  // For uid u and time 1 the signed text is u1 followed by the salt. The name and the card number
  // play no part in it.
  EXPECT_EQ(form[4].value, Md5(std::string("u1") + kSalt));
}

TEST_F(AlertVerifiedTest, EmptyFieldsAreRefusedBeforeAnythingIsSent) {
  // Both fields are empty and the name is checked first; once it is filled in, the check gets as
  // far as the number.
  popup->OnSubmit();
  Frame();
  EXPECT_EQ(Toast(), "请输入真实姓名");
  popup->inputField_name->SetText("王小花");
  popup->OnSubmit();
  Frame();
  EXPECT_EQ(Toast(), "请输入真实的身份证号");
  EXPECT_EQ(Posts(), 0u);
}

TEST_F(AlertVerifiedTest, RepliesAndWhatTheyLeave) {
  struct Case {
    const char* what;
    std::string body;
    int http;
    const char* toast;
    bool stays;
  } cases[] = {
      {"service error", Reply(1003, 0), 200, "认证失败，请重试！", true},
      {"pending", Reply(0, 1), 200, "认证中", true},
      {"refused", Reply(0, 2), 200, "认证失败", true},
      {"bad JSON", "<html>oops", 200, "认证失败，请重试！", true},
      {"not an object", "[1,2]", 200, "认证失败，请重试！", true},
      {"HTTP 500", Reply(0, 0), 500, "网络错误，请重试！", true},
  };
  // The HTTP 500 row carries a body that would otherwise verify the player, so it shows that a
  // failed request is reported without acting on the body.
  for (const Case& c : cases) {
    Answer(c.body, c.http);
    Submit("王小花", "110105199003071239");
    EXPECT_EQ(Toast(), c.toast) << c.what;
    EXPECT_EQ(AlertOpen("AlertVerified"), c.stays) << c.what;
    EXPECT_EQ(PlayerDataUtil::pUid(), "") << c.what;
    // A toast left on screen would end the wait in the next Submit before its own reply was
    // handled, and its text would be compared in place of the new one.
    ui().CloseAllTips();
    Frame();
  }
}

TEST_F(AlertVerifiedTest, AReplyWithoutDataChangesNothing) {
  Answer(R"({"errcode":0,"errmsg":"ok"})");
  popup->inputField_name->SetText("王小花");
  popup->InputField_id->SetText("110105199003071239");
  popup->OnSubmit();
  ASSERT_TRUE(FramesUntil([&] { return Posts() == 1; }));
  // Neither a toast nor a closing pop-up can be waited for here, so frames are run for a while to
  // let a wrong reaction show itself.
  Run(300);
  EXPECT_EQ(Toast(), "");
  EXPECT_TRUE(AlertOpen("AlertVerified"));
  EXPECT_EQ(PlayerDataUtil::pUid(), "");
}

TEST_F(AlertVerifiedTest, VerifiedAdultGoesOnToTheAgreement) {
  Answer(Reply(0, 0, "token-abc"));
  Submit("王小花", "110105199003071239");
  EXPECT_EQ(PlayerDataUtil::pUid(), "token-abc");
  EXPECT_TRUE(PlayerDataUtil::isAdult());
  EXPECT_FALSE(AlertOpen("AlertVerified"));
  EXPECT_TRUE(AlertOpen("AlertProtocol"));
  EXPECT_EQ(Toast(), "认证成功");
}

TEST_F(AlertVerifiedTest, VerifiedMinorKeepsTheTokenAndGetsTheNotice) {
  Answer(Reply(0, 0, "token-kid"));
  // The birth year in this number is 2015, a minor by the test's clock. Verification still
  // succeeds, so the token is stored, but the login notice opens in place of the agreement.
  Submit("李小米", "110105201506010024");
  EXPECT_EQ(PlayerDataUtil::pUid(), "token-kid");
  EXPECT_FALSE(PlayerDataUtil::isAdult());
  EXPECT_TRUE(AlertOpen("AlertLoginTip"));
  EXPECT_FALSE(AlertOpen("AlertProtocol"));
}

TEST_F(AlertVerifiedTest, AdultTestJudgesTheNumberThatWasSent) {
  // The field is changed to an adult's number while the minor's is being
  // verified: the stored answer is the minor's.
  Answer(Reply(0, 0));
  popup->inputField_name->SetText("李小米");
  popup->InputField_id->SetText("110105201506010024");
  popup->OnSubmit();
  // The age has to be taken from the number as it was when the form was sent; reading the field
  // again on the reply would judge the new one.
  popup->InputField_id->SetText("110105199003071239");
  ASSERT_TRUE(FramesUntil([&] { return !AlertOpen("AlertVerified"); }));
  EXPECT_FALSE(PlayerDataUtil::isAdult());
  EXPECT_TRUE(AlertOpen("AlertLoginTip"));
}

TEST_F(AlertVerifiedTest, RefusedConnectionIsANetworkError) {
  // The port is read before the server stops, giving an address where nothing listens any more.
  int port = server.port();
  server.server().stop();
  // The host is looked up when the form is submitted, so a change made after the pop-up opened
  // still takes effect.
  bw::Settings::Set("verify.host", "https://127.0.0.1:" + std::to_string(port));
  popup->inputField_name->SetText("王小花");
  popup->InputField_id->SetText("110105199003071239");
  popup->OnSubmit();
  ASSERT_TRUE(FramesUntil([&] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), "网络错误，请重试！");
  EXPECT_TRUE(AlertOpen("AlertVerified"));
}

TEST_F(AlertVerifiedTest, NoHostSetIsANetworkError) {
  bw::Settings::Set("verify.host", "");
  popup->inputField_name->SetText("王小花");
  popup->InputField_id->SetText("110105199003071239");
  popup->OnSubmit();
  ASSERT_TRUE(FramesUntil([&] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), "网络错误，请重试！");
  EXPECT_EQ(Posts(), 0u);
}

TEST_F(AlertVerifiedTest, AReplyAfterThePopupClosedIsDropped) {
  Answer(Reply(0, 0, "late"));
  popup->inputField_name->SetText("王小花");
  popup->InputField_id->SetText("110105199003071239");
  popup->OnSubmit();
  // Closes the pop-up while its request is under way. The post still reaches the server, but the
  // reply finds no pop-up to act for, so no token is stored and the agreement does not open.
  ui().CloseAllAlert();
  ASSERT_TRUE(FramesUntil([&] { return Posts() == 1; }));
  Run(500);
  EXPECT_EQ(PlayerDataUtil::pUid(), "");
  EXPECT_FALSE(AlertOpen("AlertProtocol"));
}

TEST(AlertVerifiedAdultTest, BirthdayBoundaryAndOddNumbers) {
  auto on = [](int y, int m, int d) {
    bw::LocalTime t;
    t.year = y;
    t.month = m;
    t.day = d;
    return t;
  };
  // today is passed in, so the birthday boundary does not depend on a clock. A number that cannot
  // be read counts as not adult. The 30 February row uses 2030, when a birth year of 2008 would be
  // old enough, so its false comes from the date being rejected.
  struct Case {
    const char* id;
    bw::LocalTime today;
    bool adult;
  } cases[] = {
      {"110105200803250011", on(2026, 3, 24), false},  // the day before the 18th birthday
      {"110105200803250011", on(2026, 3, 25), true},   // on it
      {"110105200803250011", on(2026, 5, 10), true},
      {"110105200803250011", on(2026, 2, 28), false},
      {"110105991231001", on(2026, 1, 1), true},       // 15 characters: 1999-12-31
      {"110105081231001", on(2026, 1, 1), false},      // 15 characters: 2008-12-31
      {"11010520080325001", on(2026, 5, 10), false},   // 17 characters: not judged adult
      {"1101052008032500111", on(2026, 5, 10), false},  // 19 characters
      {"110105200802300011", on(2030, 1, 1), false},   // 30 February does not parse
      {"1101051990AB071239", on(2026, 1, 1), false},
      {"", on(2026, 1, 1), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AlertVerified::CheckIsAdult(c.id, c.today), c.adult)
        << c.id << " on " << c.today.year << "-" << c.today.month << "-" << c.today.day;
}

TEST(AlertVerifiedReplyTest, ReadsNumbersGivenAsTextToo) {
  auto vo = AlertVerified::ParseReply(R"({"errcode":"0","errmsg":"ok","data":{"result":{"status":"0","pi":"p"}}})");
  EXPECT_EQ(vo.errcode, 0);
  EXPECT_EQ(vo.status, 0);
  EXPECT_EQ(vo.pi, "p");
  vo = AlertVerified::ParseReply(R"({"errcode":0,"data":{}})");
  EXPECT_EQ(vo.errcode, 0);
  // Without a result status is -1, not 0, because 0 would read as verified.
  EXPECT_EQ(vo.status, -1);
}
