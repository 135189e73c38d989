/*
 * Decides a form-encoded identity check and builds the JSON reply. Check tests presence,
 * application, time, signature and finally the person's data, and the first failure fixes the
 * answer. The outcome is in the body, since the first value of every answer is 200. Clock, date
 * and token source are passed in, so nothing here reads the time itself.
 */
#include "tools/verify-service/VerifyService.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdlib>

namespace verify {

namespace {

// 2000 is a leap year, 1900 is not.
bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, which ReadDate tests first.
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && Leap(y) ? 29 : days[m - 1];
}

// An empty string is not a number.
bool Digits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

bool Before(const Date& a, const Date& b) {
  if (a.year != b.year) return a.year < b.year;
  if (a.month != b.month) return a.month < b.month;
  return a.day < b.day;
}

// A negative status leaves out the data part. Texts go in unescaped, so they must need no JSON
// escaping.
std::string Reply(int errcode, std::string_view errmsg, int status = -1, std::string_view pi = {}) {
  std::string s = "{\"errcode\":" + std::to_string(errcode) + ",\"errmsg\":\"" + std::string(errmsg) + "\"";
  if (status >= 0) {
    s += ",\"data\":{\"result\":{\"status\":" + std::to_string(status) + ",\"pi\":\"" + std::string(pi) + "\"}}";
  }
  return s + "}";
}

// An empty value counts as missing. The pointer is valid only while form lives.
const std::string* Field(const std::map<std::string, std::string>& form, const char* name) {
  auto it = form.find(name);
  return it == form.end() || it->second.empty() ? nullptr : &it->second;
}

}  // namespace

// "20240230" fails, as that February has 29 days; out is then unchanged.
bool ReadDate(std::string_view s, Date& out) {
  if (s.size() != 8 || !Digits(s)) return false;
  int y = std::atoi(std::string(s.substr(0, 4)).c_str());
  int m = std::atoi(std::string(s.substr(4, 2)).c_str());
  int d = std::atoi(std::string(s.substr(6, 2)).c_str());
  if (y < 1900 || m < 1 || m > 12 || d < 1 || d > DaysIn(y, m)) return false;
  out = {y, m, d};
  return true;
}

bool IdNumberWellFormed(std::string_view id, const Date& today) {
  if (id.size() != 18 || !Digits(id.substr(0, 17)) || id[0] == '0') return false;
  static const int weight[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  int sum = 0;
  for (int i = 0; i < 17; ++i) sum += (id[i] - '0') * weight[i];
  // A remainder of 2 picks 'X', which may also arrive in lower case.
  const char check = "10X98765432"[sum % 11];
  if (std::toupper(static_cast<unsigned char>(id[17])) != check) return false;
  Date birth;
  // A birth date equal to today passes.
  return ReadDate(id.substr(6, 8), birth) && !Before(today, birth);
}

std::string Md5Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < n; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

Answer Check(const std::map<std::string, std::string>& form, const Config& config, int64_t nowMs, const Date& today,
             const std::function<std::string()>& token) {
  const std::string* uid = Field(form, "uid");
  const std::string* idcard = Field(form, "idcard");
  const std::string* name = Field(form, "name");
  const std::string* time = Field(form, "time");
  const std::string* sign = Field(form, "sign");
  const std::string* appid = Field(form, "appid");
  const std::string* package = Field(form, "package");
  if (!uid || !idcard || !name || !time || !sign || !appid || !package) return {200, Reply(1001, "missing field")};
  if (*appid != config.appid) return {200, Reply(1002, "unknown appid")};
  if (*package != config.package) return {200, Reply(1002, "unknown package")};
  // Eighteen digits always fit in int64_t.
  if (!Digits(*time) || time->size() > 18) return {200, Reply(1004, "bad time")};
  int64_t t = std::strtoll(time->c_str(), nullptr, 10);
  if (t < nowMs - config.maxSkewMs || t > nowMs + config.maxSkewMs) return {200, Reply(1004, "time expired")};
  // Uses time as sent, so leading zeros matter; the hex must be lower case.
  if (*sign != Md5Hex(*uid + *time + config.salt)) return {200, Reply(1003, "sign error")};
  // The size is in bytes, not characters.
  if (name->size() > 90 || !IdNumberWellFormed(*idcard, today)) return {200, Reply(0, "ok", 2)};
  // The only place that asks for a token.
  return {200, Reply(0, "ok", 0, token())};
}

}  // namespace verify
