/*
 * Gathers helpers for time texts, random draws, number and label formatting, MD5 digests and id
 * lookups. The real-time and random functions reach the clock and generator through W(), so a
 * world must be current when they run; the others work from their arguments alone. Label lookups
 * return null for a value outside their table, which callers must test before building a string,
 * while the id lookups at the end fall back to a default.
 */
#include "app/core/Utils.h"

#include <array>
#include <charconv>
#include <unordered_set>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"

const std::vector<std::string> Utils::Origunal = {"10001", "10002", "10003"};
const std::vector<std::string> Utils::bagObj = {"dabi_l", "dabi_r", "xiaobi_l", "xiaobi_r", "shou_l_1", "shou_r"};
const std::vector<std::string> Utils::shoesObj = {"datui_l", "datui_r", "xiaotui_l", "xiaotui_r", "jiao_l", "jiao_r"};
bool Utils::IsShowAutoAd = false;

namespace {
bw::World& W() { return *bw::World::Current(); }

std::string TwoDigits(int v) { return (v <= 9 ? "0" : "") + std::to_string(v); }
}  // namespace

int64_t Utils::clockGetRealTimeHaoMiao() { return W().clock().UnixMs(); }

// Hours do not wrap at a day. 3725 seconds gives 1 hour, 62 - 60 = 2 minutes and 5 seconds, so
// "01:02:05"; from 36000 up the hours have two digits of their own and get no added zero.
std::string Utils::ConversionTime(int seconds) {
  int hours = seconds / 3600;
  int minutes = seconds / 60 - hours * 60;
  int secs = seconds % 60;
  std::string h = seconds >= 36000 ? std::to_string(hours) : "0" + std::to_string(hours);
  return h + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

// Minutes run on past 59, as there is no hour field: 3725 seconds gives "62:05".
std::string Utils::ConversionTimeMinute(int seconds) {
  int minutes = seconds / 60;
  int secs = seconds % 60;
  std::string m = seconds >= 600 ? std::to_string(minutes) : "0" + std::to_string(minutes);
  return m + ":" + TwoDigits(secs);
}

// Drops whole hours: 3725 seconds gives 62 - 60 = 2 minutes, so "02:05", and 3600 gives "00:00".
std::string Utils::ConversionTimeLittle(int seconds) {
  int minutes = seconds / 60 - seconds / 3600 * 60;
  int secs = seconds % 60;
  return TwoDigits(minutes) + ":" + TwoDigits(secs);
}

int Utils::RandomNum(int min, int max, int i) {
  bw::LocalTime t = W().clock().Local();
  // The time 13:05:09.042 becomes 130509042, and the latest one, 235959999, still fits an int.
  // Within one millisecond only i changes the seed, so draws made in a loop need a different i
  // each time.
  uint32_t seed = static_cast<uint32_t>(t.hour * 10000000 + t.minute * 100000 + t.second * 1000 + t.millisecond);
  seed += static_cast<uint32_t>(i);  // wraps like the int addition it stands for
  return W().random().Make(static_cast<int32_t>(seed))->Range(min, max);
}

std::vector<int> Utils::GetRandomArray(int Number, int minNum, int maxNum) {
  std::vector<int> out;
  if (Number <= 0) {
    if (Number < 0) bw::Log::Warn("GetRandomArray: asked for ", Number, " values");
    return out;
  }
  // Widened to 64 bits so that the difference of two far-apart ints cannot overflow.
  int64_t range = static_cast<int64_t>(maxNum) - minNum;
  if (range < Number) {
    bw::Log::Warn("GetRandomArray: ", Number, " distinct values asked from [", minNum, ", ", maxNum, "), which holds ",
                  range < 0 ? 0 : range);
    // Without this cap the loop below would never end: 5 distinct values from [0, 3) do not exist,
    // so 3 are returned.
    Number = static_cast<int>(range < 0 ? 0 : range);
  }
  auto rng = W().random().Make(static_cast<int32_t>(W().clock().MonotonicMicros() / 1000));
  out.reserve(static_cast<size_t>(Number));
  // The values placed so far: memory follows the count, not the range.
  std::unordered_set<int> used;
  used.reserve(static_cast<size_t>(Number));
  while (static_cast<int>(out.size()) < Number) {
    int v = rng->Range(minNum, maxNum);
    if (!used.insert(v).second) continue;  // drawn again for the same place
    out.push_back(v);
  }
  return out;
}

std::string Utils::Format(float num) {
  if (num >= 10000) {
    double v = static_cast<double>(num / 10000.0f);
    // Rounded before printing because %.1f alone can take an exact half to the even digit: 12500
    // gives 1.25, then 12.5, then 13, so the text is "1.3万" and not "1.2万".
    double r = std::round(v * 10.0) / 10.0;  // half away from zero
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", r);
    return std::string(buf) + "万";
  }
  // The number's plain text, never an exponent form: -100000 and 0.0001 as written.
  char buf[128];
  auto res = std::to_chars(buf, buf + sizeof buf, num, std::chars_format::fixed);
  // to_chars writes no terminating zero, so the text's end has to come from res.ptr.
  return std::string(buf, res.ptr);
}

const char* Utils::NumberToString(int c) {
  static const char* const k[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  return (c >= 0 && c <= 9) ? k[c] : nullptr;
}

const char* Utils::NameToWeather(Weather c) {
  switch (c) {
    case Weather::Sunny: return "晴";
    case Weather::Cloudy: return "阴";
    case Weather::Rain: return "雨";
    case Weather::Snow: return "雪";
  }
  // Reached only by a value cast from outside the enumerators.
  return nullptr;
}

const char* Utils::WeatherToImagePath(Weather c) {
  switch (c) {
    case Weather::Sunny: return "phone_sunny";
    case Weather::Cloudy: return "phone_cloudy";
    case Weather::Rain: return "phone_rain";
    case Weather::Snow: return "phone_snow";
  }
  return nullptr;
}

const char* Utils::NameToSeason(EnemuType::Season c) {
  switch (c) {
    case EnemuType::Season::Spring: return "春";
    case EnemuType::Season::Summer: return "夏";
    case EnemuType::Season::Autumn: return "秋";
    case EnemuType::Season::Winter: return "冬";
  }
  return nullptr;
}

const char* Utils::SeasonToImagePath(EnemuType::Season c) {
  switch (c) {
    case EnemuType::Season::Spring: return "phone_spring";
    case EnemuType::Season::Summer: return "phone_summer";
    case EnemuType::Season::Autumn: return "phone_autumn";
    case EnemuType::Season::Winter: return "phone_winter";
  }
  return nullptr;
}

namespace {
// MD5 (RFC 1321), written here so that the game does not load OpenSSL's
// crypto library at every start for one digest.
class Md5 {
 public:
  static std::array<uint8_t, 16> Digest(const std::string& text) {
    uint32_t h[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    const size_t n = text.size();
    const auto* p = reinterpret_cast<const uint8_t*>(text.data());
    size_t done = 0;
    for (; done + 64 <= n; done += 64) Block(h, p + done);
    // The tail, the 0x80 marker, zeros, and the length in bits: one or two blocks.
    uint8_t tail[128] = {};
    const size_t rest = n - done;
    std::memcpy(tail, p + done, rest);
    tail[rest] = 0x80;
    // The marker and the 8 length bytes take 9 bytes: a rest of 55 fills one block exactly, and 56
    // needs a second. A text whose length is a multiple of 64, the empty one included, still gets
    // one padding block.
    const size_t blocks = rest < 56 ? 1 : 2;
    const uint64_t bits = uint64_t(n) * 8;
    // MD5 stores the length with its low byte first, in the last 8 bytes of the final block.
    for (int i = 0; i < 8; ++i) tail[blocks * 64 - 8 + i] = uint8_t(bits >> (8 * i));
    for (size_t b = 0; b < blocks; ++b) Block(h, tail + 64 * b);
    std::array<uint8_t, 16> out{};
    for (int i = 0; i < 16; ++i) out[i] = uint8_t(h[i / 4] >> (8 * (i % 4)));
    return out;
  }

 private:
  static uint32_t Rotl(uint32_t x, int c) { return (x << c) | (x >> (32 - c)); }
  static const std::array<uint32_t, 64>& K() {
    // K[i] is the integer part of |sin(i + 1)| * 2^32.
    static const std::array<uint32_t, 64> k = [] {
      std::array<uint32_t, 64> t{};
      for (int i = 0; i < 64; ++i) t[i] = uint32_t(std::floor(std::fabs(std::sin(double(i + 1))) * 4294967296.0));
      return t;
    }();
    return k;
  }
  static void Block(uint32_t h[4], const uint8_t* block) {
    static constexpr int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                                       5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                                       4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                                       6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
      m[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 | uint32_t(block[4 * i + 2]) << 16 |
             uint32_t(block[4 * i + 3]) << 24;
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // Has to take in a before the next line overwrites it. In the rotation below b changes last,
      // because c needs its old value.
      f += a + K()[i] + m[g];
      a = d;
      d = c;
      c = b;
      b += Rotl(f, kShift[i]);
    }
    // Adding to the old state chains the blocks, so Digest must feed them in text order.
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
};
}  // namespace

std::string Utils::Md5Sum(const std::string& strToEncrypt) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (uint8_t byte : Md5::Digest(strToEncrypt)) {
    // High half first, and both digits are written even for small bytes: 10 becomes "0a", which
    // keeps the result at 32 characters.
    out += hex[byte >> 4];
    out += hex[byte & 15];
  }
  return out;
}

int Utils::GetRank(int rank) { return (rank >= 1 && rank <= 6) ? rank : 1; }

EnemuType::MaterialType Utils::GetMaterialType(int id) {
  using M = EnemuType::MaterialType;
  static constexpr M kKinds[] = {M::Corkwood, M::Hardwood, M::Wood, M::Stone, M::Clay, M::Ironore};
  // Ids count from 1, so 1 gives Corkwood and 6 gives Ironore; 0, 7 and any other id give
  // Goldmine.
  return id >= 1 && id <= 6 ? kKinds[id - 1] : M::Goldmine;
}
