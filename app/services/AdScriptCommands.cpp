/*
 * Lets a test script switch the local ad service's fill and check what the analytics and
 * attribution logs hold. Each expectation reads its log from the data directory afresh and
 * searches the lines as text, without parsing the JSON. A command returns true on success;
 * otherwise it puts the reason in `why` and returns false.
 */
#include "app/services/AdScriptCommands.h"

#include <charconv>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/render/ScriptRunner.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Properties.h"
#include "engine/services/Services.h"

namespace {

// A file that can't be opened gives no lines, so an expectation then sees a log without events,
// not a separate error.
std::vector<std::string> LinesOf(const std::string& file) {
  std::ifstream in(bw::Paths::DataDir() + "/" + file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// K=V as it is written in a line: numbers and flags bare, texts quoted;
// K alone: the key with any value.
std::string Member(const std::string& pair) {
  // Splits at the first '=' only, so a value may contain more of them: "k=a=b" gives the key k and
  // the value "a=b".
  auto eq = pair.find('=');
  std::string key = pair.substr(0, eq), value = eq == std::string::npos ? "" : pair.substr(eq + 1);
  std::string out;
  bw::AppendJsonString(out, key);
  out += ':';
  // Stopping after the colon leaves a prefix that matches whatever value follows.
  if (eq == std::string::npos) return out;
  double d;
  auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), d);
  // The number has to use up the whole value to stay bare: 12 is written as 12, but 12a becomes
  // "12a" in quotes.
  bool bare = value == "true" || value == "false" || (ec == std::errc() && p == value.data() + value.size());
  if (bare)
    out += value;
  else
    bw::AppendJsonString(out, value);
  return out;
}

bool Named(const std::string& line, const std::string& name) {
  std::string quoted;
  bw::AppendJsonString(quoted, name);
  // The search text has no space after the colon, so it relies on the logs being written that
  // compactly.
  return line.find("\"event\":" + quoted) != std::string::npos || line.find("\"type\":" + quoted) != std::string::npos;
}

bool ExpectAnalytics(const std::vector<std::string>& a, std::string& why) {
  if (a.size() < 2) return why = "expect-analytics takes an event name", false;
  bool named = false;
  for (const std::string& line : LinesOf("analytics.jsonl")) {
    if (!Named(line, a[1])) continue;
    named = true;
    bool all = true;
    // All pairs must be found in the same line; two events holding half of them each do not pass.
    for (size_t i = 2; i < a.size() && all; ++i) all = line.find(Member(a[i])) != std::string::npos;
    if (all) return true;
  }
  // Tells a wrong property apart from an event that was never logged.
  why = named ? "no " + a[1] + " with those properties" : "no " + a[1] + " in analytics.jsonl";
  return false;
}

bool ExpectAttribution(const std::vector<std::string>& a, std::string& why) {
  if (a.size() < 2 || a.size() > 3) return why = "expect-attribution takes an event name and a count", false;
  // -1 stands for no count given, when one or more lines pass; an explicit 0 passes only if the
  // event is absent.
  int want = a.size() == 3 ? std::stoi(a[2]) : -1;
  int n = 0;
  for (const std::string& line : LinesOf("attribution.jsonl")) n += Named(line, a[1]);
  if (want < 0 ? n > 0 : n == want) return true;
  why = a[1] + " sent " + std::to_string(n) + " times";
  return false;
}

bool AdFill(const std::vector<std::string>& a, std::string& why) {
  // Null here means another ad service is in use, which has no fill switch to set.
  bw::LocalAdService* ads = bw::Services::LocalAds();
  if (!ads) return why = "the ad service is not the local one", false;
  if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return why = "ad-fill takes on or off", false;
  ads->SetFill(a[1] == "on");
  return true;
}

}  // namespace

// The script runner knows these command names only after this has run.
void InstallAdScriptCommands() {
  bw::ScriptRunner::AddCommand("ad-fill", AdFill);
  bw::ScriptRunner::AddCommand("expect-analytics", ExpectAnalytics);
  bw::ScriptRunner::AddCommand("expect-attribution", ExpectAttribution);
}
