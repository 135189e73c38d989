/*
 * Calls the verification functions directly and passes in the time, the date and the token maker,
 * so the results do not hang on the machine's clock. Form builds a correctly signed request, and
 * the error cases each change one thing in it. Replies are compared as JSON text, so the order of
 * the keys counts too.
 */
#include "tools/verify-service/VerifyService.h"

#include <gtest/gtest.h>

namespace {
// Fixed, so that a birth date in 2030 lies after today whenever the tests run.
const verify::Date kToday{2026, 3, 25};

std::map<std::string, std::string> Form(const std::string& idcard, const verify::Config& c, int64_t time) {
  std::string t = std::to_string(time);
  return {{"uid", "dev-1"},       {"idcard", idcard}, {"name", "王小花"},
          {"time", t},            {"sign", verify::Md5Hex("dev-1" + t + c.salt)},
          {"appid", c.appid},     {"package", c.package}};
}

verify::Config TestConfig() {
  verify::Config c;
  c.appid = "100001";
  c.salt = "Ab12Cd34Ef56Gh78";
  return c;
}
}  // namespace

TEST(VerifyServiceTest, IdNumbersByCheckCharacterAndDate) {
  // The 18th character checks the 17 before it. For the first id the weighted digit sum is 190,
  // 190 mod 11 is 3, and remainder 3 calls for a 9.
  struct Case {
    const char* id;
    bool ok;
  } cases[] = {
      {"110105199003071239", true},
      {"110105200803250011", true},   // born on the service's today
      {"110105194910010023", true},
      {"11010520300101001X", false},  // born after today
      {"110105199003071238", false},  // wrong check character
      {"110105199002301234", false},  // 30 February
      {"11010519900307123", false},   // 17 characters
      {"11010590030712", false},      // 15 characters carry no check
      {"010105199003071235", false},  // region cannot start with 0
      {"11010519900307123x", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(verify::IdNumberWellFormed(c.id, kToday), c.ok) << c.id;
}

TEST(VerifyServiceTest, RepliesLikeTheRealService) {
  verify::Config c = TestConfig();
  // This moment falls on 25 March 2026 UTC, in step with kToday.
  const int64_t now = 1774400000000;
  auto token = [] { return std::string("tok"); };
  EXPECT_EQ(verify::Check(Form("110105199003071239", c, now), c, now, kToday, token).body,
            R"({"errcode":0,"errmsg":"ok","data":{"result":{"status":0,"pi":"tok"}}})");
  // A number that fails its check is not a request error: errcode stays 0 and status 2 carries the
  // answer.
  EXPECT_EQ(verify::Check(Form("110105199003071238", c, now), c, now, kToday, token).body,
            R"({"errcode":0,"errmsg":"ok","data":{"result":{"status":2,"pi":""}}})");

  auto errcode = [&](std::map<std::string, std::string> form) {
    std::string body = verify::Check(form, c, now, kToday, token).body;
    return body.substr(0, body.find(','));
  };
  auto f = Form("110105199003071239", c, now);
  f["sign"] = verify::Md5Hex("dev-1" + std::to_string(now) + "other-salt");
  EXPECT_EQ(errcode(f), R"({"errcode":1003)");
  f = Form("110105199003071239", c, now);
  // The signature covers uid, time and salt but not appid, so it still matches here.
  f["appid"] = "999999";
  EXPECT_EQ(errcode(f), R"({"errcode":1002)");
  f = Form("110105199003071239", c, now);
  f.erase("package");
  EXPECT_EQ(errcode(f), R"({"errcode":1001)");
  // An old request (replayed) is refused.
  EXPECT_EQ(errcode(Form("110105199003071239", c, now - 3600 * 1000)), R"({"errcode":1004)");
}

TEST(VerifyServiceTest, Md5OfUtf8Bytes) {
  EXPECT_EQ(verify::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(verify::Md5Hex("u1salt"), "a19c8fb9d326d81da2e83ebd91ba146c");
  EXPECT_EQ(verify::Md5Hex("王"), "891b65a1d17061b6429e901cea6c020b");
}
