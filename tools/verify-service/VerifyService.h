#pragma once
// The development identity-verification service: the same form post and
// JSON reply as the real service, answered on this machine without any
// registry. A request is checked for its fields, app id, package, time and
// MD5 sign; a well-formed 18-character ID number (valid date, valid check
// character) and a name are verified with a fresh identity token, anything
// else is refused. Nothing it is sent is logged or kept.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace verify {

struct Config {
  std::string appid;
  std::string salt;
  std::string package = "com.vask.morv";
  // How far a request's time may be from the service's clock.
  int64_t maxSkewMs = 10 * 60 * 1000;
};

struct Date {
  int year = 0, month = 0, day = 0;
};

// The date part of an ID number when it is a real calendar date.
bool ReadDate(std::string_view yyyymmdd, Date& out);
// 17 digits and the ISO 7064 MOD 11-2 check character (0-9 or X), a birth
// date that exists and is not after `today`.
bool IdNumberWellFormed(std::string_view id, const Date& today);
// MD5 of the UTF-8 bytes, 32 lower-case hexadecimal characters.
std::string Md5Hex(std::string_view text);

struct Answer {
  int httpStatus = 200;
  std::string body;  // JSON
};

// The reply to one form post. `nowMs` is the service's Unix time, `today`
// its local date, `token` makes identity tokens.
Answer Check(const std::map<std::string, std::string>& form, const Config& config, int64_t nowMs, const Date& today,
             const std::function<std::string()>& token);

}  // namespace verify
