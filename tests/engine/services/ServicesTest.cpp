// The local platform services: the JSON-lines files, analytics with user
// properties, attribution, the ad service's threads and order of
// callbacks, and crash reports written by a crashing child process.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;

namespace {

// Gives the lines without their newlines. A file that cannot be opened gives an empty list, so
// check the count before indexing into the result.
std::vector<std::string> Lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// Keeps the newlines, so a search can span lines, as the crash tests do with the signal and its
// address.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The expected time texts below rely on the test clock starting at 2026-01-01 00:00:00 and moving
// on only when a test or a frame advances it.
class ServicesTest : public TestWorld {};

TEST(PropertiesJson, ValuesAndEscapes) {
  bw::PropList props = {{"n", int64_t{-7}},
                        {"d", 0.1},
                        {"whole", 120.0},
                        {"b", true},
                        {"s", std::string("a\"b\\c\n\x01钻石")},
                        {"inf", 1.0 / 0.0}};
  std::string out;
  bw::AppendJsonObject(out, props);
  EXPECT_EQ(out, R"({"n":-7,"d":0.1,"whole":120.0,"b":true,"s":"a\"b\\c\n\u0001钻石","inf":null})");
}

TEST(PropertiesJson, LocalDateTimeIsShownInTheLocalCalendar) {
  // The expected text is in UTC, so the zone is pinned first. tzset makes the C library take up
  // the new value; both calls act on the whole process.
  setenv("TZ", "UTC", 1);
  tzset();
  std::string out;
  bw::AppendJsonValue(out, bw::LocalDateTime{1767225600123LL});
  EXPECT_EQ(out, "\"2026-01-01 00:00:00.123\"");
}

TEST_F(ServicesTest, JsonLinesRotateAtTheLimitKeepingTheNewestFiles) {
  bw::JsonLinesFile file("log.jsonl", 1024, 2);
  std::string line(200, 'x');
  // A two-digit line is 204 characters plus a newline, 205 bytes. Four take 820 bytes and a fifth
  // would make 1025, one over the limit, so 30 lines force several rotations.
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(file.Append("\"" + std::to_string(i) + line + "\""));
  fs::path base = dataDir() / "log.jsonl";
  EXPECT_LE(fs::file_size(base), 1024u);
  EXPECT_TRUE(fs::exists(base.string() + ".1"));
  EXPECT_TRUE(fs::exists(base.string() + ".2"));
  // A limit of two old files means that .1 and .2 stay and the oldest content is dropped instead
  // of moving on to .3.
  EXPECT_FALSE(fs::exists(base.string() + ".3"));
  // Nothing is split: every line is whole, and the newest is last.
  auto last = Lines(base);
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.back().substr(0, 3), "\"29");
  for (const auto& l : last) EXPECT_TRUE(l.size() > line.size() && l.front() == '"' && l.back() == '"') << l;
  // The file before must end exactly where the current one begins. With four lines, 26 to 29, in
  // the current file, the last line of .1 starts with 29 - 4 = 25, so no line was lost in the
  // rotation.
  EXPECT_EQ(Lines(base.string() + ".1").back().substr(0, 3), "\"" + std::to_string(29 - last.size()).substr(0, 2));
}

TEST_F(ServicesTest, AnalyticsEventsCarryTheSuperPropertiesAndAccount) {
  bw::LocalAnalytics a;
  a.Login("dev123");
  // Super properties are set once and then go into each tracked event, placed before the event's
  // own properties. The check below matches them as one piece of text, so this order is part of
  // what is tested.
  a.SetSuperProperties({{"SERVER", int64_t{0}}, {"CHANNEL", std::string("vorlin")}});
  a.Track("ad_start", {{"ad_type", std::string("rewardVideo")}, {"view_reason", std::string("盲盒")}});
  auto lines = Lines(dataDir() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(R"("type":"track","event":"ad_start","time":"2026-01-01 00:00:00.000")"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[0].find(R"("account_id":"dev123")"), std::string::npos);
  EXPECT_NE(lines[0].find(
                R"("properties":{"SERVER":0,"CHANNEL":"vorlin","ad_type":"rewardVideo","view_reason":"盲盒"}})"),
            std::string::npos)
      << lines[0];
}

// The inner scope ends the first service before the second is created, so what the second one
// knows about the user must have come from the data folder.
TEST_F(ServicesTest, UserPropertiesSetOnceAndAddSurviveARestart) {
  std::string device;
  {
    bw::LocalAnalytics a;
    device = a.DeviceId();
    a.UserSetOnce({{"first_ad_time", bw::LocalDateTime{clock().UnixMs()}}, {"role_id", std::string("小花")}});
    a.UserAdd({{"total_ad_num", int64_t{1}}});
    // The text value cannot be added to a number. It is left out, while the number in the same
    // call still counts.
    a.UserAdd({{"total_ad_num", int64_t{1}}, {"not_a_number", std::string("x")}});
  }
  // An hour passes so that a wrongly repeated set-once would show up as 01:00:00 instead of the
  // first time.
  clock().AdvanceMs(3600 * 1000);
  bw::LocalAnalytics b;
  EXPECT_EQ(b.DeviceId(), device);
  b.UserSetOnce({{"first_ad_time", bw::LocalDateTime{clock().UnixMs()}}});
  b.UserAdd({{"total_ad_num", int64_t{1}}});
  bw::PropList user = b.UserProperties();
  ASSERT_TRUE(bw::FindProp(user, "first_ad_time"));
  // A date that was saved and loaded again comes back as its text, so it is read as a string here
  // and not as a LocalDateTime.
  EXPECT_EQ(std::get<std::string>(*bw::FindProp(user, "first_ad_time")), "2026-01-01 00:00:00.000");
  // Two adds before the restart and one after it: 1 + 1 + 1 = 3.
  EXPECT_EQ(std::get<int64_t>(*bw::FindProp(user, "total_ad_num")), 3);
  EXPECT_FALSE(bw::FindProp(user, "not_a_number"));
  // The second set-once changed nothing and wrote no line.
  int setOnce = 0;
  for (const auto& l : Lines(dataDir() / "analytics.jsonl")) setOnce += l.find("user_set_once") != std::string::npos;
  EXPECT_EQ(setOnce, 1);
}

// Each scope stands for one run of the app. Destroying the service is what writes app_end, and the
// second run finds the saved state of the first and so writes no second app_install.
TEST_F(ServicesTest, AutomaticEventsInstallOnceStartEachRunEndWhenGone) {
  { bw::LocalAnalytics a; a.EnableAutoTrack(true); }
  { bw::LocalAnalytics b; b.EnableAutoTrack(true); }
  std::vector<std::string> events;
  for (const auto& l : Lines(dataDir() / "analytics.jsonl")) {
    auto at = l.find("\"event\":\"");
    // 9 is the length of the searched text "event":" with its quotes and colon, so the name runs
    // from there to the next quote.
    events.push_back(l.substr(at + 9, l.find('"', at + 9) - at - 9));
  }
  EXPECT_EQ(events, (std::vector<std::string>{"app_install", "app_start", "app_end", "app_start", "app_end"}));
}

TEST_F(ServicesTest, AttributionWritesEventsButNeverTheAppKey) {
  bw::LocalAttribution a;
  a.Start("0123456789abcdef0123456789abcdef", "_default_");
  a.Event("event_5");
  std::string text = Slurp(dataDir() / "attribution.jsonl");
  EXPECT_NE(text.find(R"("event":"event_5")"), std::string::npos);
  EXPECT_NE(text.find(R"("channel":"_default_")"), std::string::npos);
  // Half of the key is searched for, so a shortened copy of it in the file would be noticed too.
  EXPECT_EQ(text.find("0123456789abcdef"), std::string::npos);
}

// Records callbacks with the thread they came on.
struct Recorder {
  // The callbacks arrive on the service's thread while the test thread owns the vectors. The tests
  // read them without the lock, which is sound only after WaitIdle.
  std::mutex m;
  std::vector<std::string> calls;
  std::vector<std::thread::id> threads;
  std::vector<double> prices;
  // The three vectors grow together under one lock, so the same index describes the same callback
  // in each of them.
  void Add(std::string c, double price = 0) {
    std::lock_guard<std::mutex> lock(m);
    calls.push_back(std::move(c));
    threads.push_back(std::this_thread::get_id());
    prices.push_back(price);
  }
  // The lambdas hold a pointer to this recorder, so it must stay alive and in place until the
  // service has made its last call.
  bw::RewardedCallbacks Callbacks() {
    bw::RewardedCallbacks cb;
    cb.onLoaded = [this](const std::string& p) { Add("loaded " + p); };
    cb.onLoadFailed = [this](const std::string& p, const std::string&) { Add("load failed " + p); };
    cb.onShown = [this](const bw::AdInfo& i) { Add("shown " + std::to_string(i.showId)); };
    cb.onShowFailed = [this](const bw::AdInfo&, const std::string& e) { Add("show failed " + e); };
    cb.onReward = [this](const bw::AdInfo& i) { Add("reward " + std::to_string(i.showId), i.price); };
    cb.onClose = [this](const bw::AdInfo& i) { Add("close " + std::to_string(i.showId), i.price); };
    return cb;
  }
};

TEST_F(ServicesTest, RewardedVideoPaysBeforeItClosesOnTheServiceThread) {
  bw::LocalAdService ads;
  ads.SetPrice(150.5);
  Recorder r;
  ads.SubscribeRewarded(r.Callbacks());
  // Loading takes effect at once for readiness, while the callback about it is delivered later on
  // the service's thread.
  ads.LoadRewarded("b1", {{"UserId", "test_user_id"}});
  EXPECT_TRUE(ads.IsRewardedReady("b1"));
  EXPECT_FALSE(ads.IsRewardedReady("b2"));
  ads.ShowRewarded("b1");  // no presenter: watched and closed at once
  // Showing uses up the loaded ad straight away, before the callbacks have been waited for.
  EXPECT_FALSE(ads.IsRewardedReady("b1"));
  // Drains the queued callbacks. Without it the checks would race with the service's thread, and
  // the recorder, declared after the service, would be destroyed before it.
  ads.WaitIdle();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"loaded b1", "shown 1", "reward 1", "close 1"}));
  for (auto id : r.threads) EXPECT_NE(id, std::this_thread::get_id());
  // Index 3 is the close, so the price set at the start must still be attached to the last
  // callback of the show.
  EXPECT_DOUBLE_EQ(r.prices[3], 150.5);
}

TEST_F(ServicesTest, PresenterDecidesWhetherTheVideoPaysAndEachReportCountsOnce) {
  bw::LocalAdService ads;
  std::vector<bw::LocalAdService::Video> shown;
  // The presenter's three functions show a video, show a native ad and hide a native ad. This test
  // needs only the first; with it set, the show stays open until the test reports what happened.
  ads.SetPresenter({[&](const bw::LocalAdService::Video& v) { shown.push_back(v); }, nullptr, nullptr});
  ads.SetVideoMs(4000);
  Recorder r;
  ads.SubscribeRewarded(r.Callbacks());

  ads.LoadRewarded("b1", {});
  ads.ShowRewarded("b1");
  // The presenter runs inside ShowRewarded on the calling thread, so the video is already there
  // without waiting.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].durationMs, 4000);
  EXPECT_EQ(ads.currentShow(), shown[0].showId);
  ads.VideoWatched(shown[0].showId);
  // Reports may come twice or late. A repeated watch must not pay again, a repeated close must not
  // close again, and the show id ties each report to its own show.
  ads.VideoWatched(shown[0].showId);
  ads.VideoClosed(shown[0].showId);
  ads.VideoClosed(shown[0].showId);
  ads.VideoWatched(shown[0].showId);  // after the close: nothing

  ads.LoadRewarded("b1", {});
  ads.ShowRewarded("b1");
  ads.VideoClosed(shown[1].showId);  // skipped: closed without the end
  ads.WaitIdle();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"loaded b1", "shown 1", "reward 1", "close 1", "loaded b1",
                                               "shown 2", "close 2"}));
  // Show ids start at 1, so 0 means that no video is open.
  EXPECT_EQ(ads.currentShow(), 0u);
}

TEST_F(ServicesTest, WithoutFillNothingIsReadyAndAShowFails) {
  bw::LocalAdService ads;
  ads.SetFill(false);
  Recorder r;
  ads.SubscribeRewarded(r.Callbacks());
  ads.LoadRewarded("b1", {});
  EXPECT_FALSE(ads.IsRewardedReady("b1"));
  ads.ShowRewarded("b1");
  ads.WaitIdle();
  EXPECT_EQ(r.calls, (std::vector<std::string>{"load failed b1", "show failed not ready"}));
  // A show refused for want of a loaded ad reports its failure but does not count as shown.
  EXPECT_EQ(ads.counts().rewardedShows, 0);
}

TEST_F(ServicesTest, InterstitialLoadsAgainAfterEachShow) {
  bw::LocalAdService ads;
  // Atomic, so the count stays right when the close callbacks come on another thread.
  std::atomic<int> closes{0};
  bw::InterstitialCallbacks cb;
  cb.onClose = [&](const bw::AdInfo&) { ++closes; };
  ads.SetInterstitialListener(cb);
  EXPECT_FALSE(ads.IsInterstitialReady("b9"));
  ads.AddAutoLoadInterstitial("b9");
  for (int i = 0; i < 3; ++i) {
    // No load is called inside the loop. Each show uses up the ad, so the next pass succeeds only
    // because the service has loaded another by itself.
    ASSERT_TRUE(ads.IsInterstitialReady("b9"));
    ads.ShowInterstitial("b9");
  }
  ads.WaitIdle();
  EXPECT_EQ(closes.load(), 3);
  EXPECT_EQ(ads.counts().interstitialShows, 3);
}

TEST_F(ServicesTest, NativeAdRendersOnceLoadedAndGoesWhenRemovedOrDismissed) {
  bw::LocalAdService ads;
  int hidden = 0;
  bw::NativeLayout onScreen;
  ads.SetPresenter({nullptr, [&](const std::string&, const bw::NativeLayout& l) { onScreen = l; },
                    [&](const std::string&) { ++hidden; }});
  bw::NativeLayout layout;
  layout.parent = {39, 1154, 1002, 590};
  // Rendering before a load is refused and returns false.
  EXPECT_FALSE(ads.RenderNative("b5", layout));
  ads.LoadNative("b5", 1050, 700);
  EXPECT_EQ(ads.nativeLoadSize(), std::make_pair(1050, 700));
  ASSERT_TRUE(ads.RenderNative("b5", layout));
  EXPECT_EQ(onScreen, layout);
  EXPECT_TRUE(ads.nativeShown());
  EXPECT_FALSE(ads.IsNativeReady("b5"));  // one load, one render
  ads.RemoveNative("b5");
  EXPECT_FALSE(ads.nativeShown());
  ads.LoadNative("b5", 1050, 700);
  ads.RenderNative("b5", layout);
  ads.NativeDismissed("b5");
  ads.NativeDismissed("b5");
  // One hide comes from RemoveNative and one from the first dismissal. The second dismissal finds
  // nothing on screen and hides nothing.
  EXPECT_EQ(hidden, 2);
}

TEST_F(ServicesTest, PostToMainFromAThreadRunsOnTheNextFrame) {
  std::thread::id ranOn;
  std::thread t([&] { EXPECT_TRUE(bw::World::PostToMain([&] { ranOn = std::this_thread::get_id(); })); });
  t.join();
  // A default id belongs to no thread. After the join it proves that the action was queued and not
  // run by the posting thread.
  EXPECT_EQ(ranOn, std::thread::id());
  Frame();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

// A plain TEST without the fixture, so no world exists. The call must return false, and the action
// would fail the test if it ran.
TEST(PostToMain, WithoutAWorldTheActionIsDropped) {
  EXPECT_FALSE(bw::World::PostToMain([] { FAIL(); }));
}

TEST_F(ServicesTest, ServicesAreTheLocalOnesUntilOthersAreInstalled) {
  EXPECT_NE(bw::Services::LocalAds(), nullptr);
  EXPECT_NE(bw::Services::LocalAnalyticsService(), nullptr);
  // Installing null brings the local service back, as the file written by the next Track shows.
  bw::Services::InstallAnalytics(nullptr);
  bw::Services::Analytics().Track("x", {});
  EXPECT_TRUE(fs::exists(dataDir() / "analytics.jsonl"));
}

// A child process starts the reporter and crashes; the parent reads the report.
struct CrashCase {
  const char* name;
  void (*crash)();
  // Text that the report must contain. For the bad write it spans two lines, so the address has to
  // follow the signal directly.
  const char* signalLine;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the struct's raw
// bytes.
void PrintTo(const CrashCase& c, std::ostream* os) { *os << c.name; }

// Not null: the undefined-behaviour checker stops a null store before it faults.
void BadWrite() {
  // 16 lies in the unmapped first page, so the store faults, and the report is expected to show it
  // as 0x10. Reading it through a volatile keeps the compiler from reasoning about the constant.
  static volatile uintptr_t address = 16;
  volatile int* p = reinterpret_cast<volatile int*>(address);
  *p = 1;
}
void Abort() { std::abort(); }
// Raised directly, because an integer division by zero is undefined in C++ and does not trap on
// every processor.
void Fpe() { std::raise(SIGFPE); }

class CrashReports : public TestWorld, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(CrashReports, AFatalSignalLeavesAReportWithTheSignalAndABacktrace) {
  fs::path folder = dataDir() / "crashes";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    bw::LocalCrashReporter r;
    // The child leaves through _exit so that it runs none of the parent's test teardown or exit
    // handlers. Code 3 means the reporter did not start, and code 0 means the crash did not
    // happen.
    if (!r.StartIn("0a1b2c3d4e", folder.string())) _exit(3);
    GetParam().crash();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // Rules out just the child's own two exit codes. Death by signal passes, and so does another
  // exit code, such as that of a sanitizer which takes over the crash.
  EXPECT_FALSE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3));
  std::vector<fs::path> reports;
  for (const auto& e : fs::directory_iterator(folder)) reports.push_back(e.path());
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].filename().string().find("-" + std::to_string(pid) + ".txt"), std::string::npos);
  std::string text = Slurp(reports[0]);
  EXPECT_NE(text.find("app: 0a1b2c3d4e\n"), std::string::npos) << text;
  EXPECT_NE(text.find(GetParam().signalLine), std::string::npos) << text;
  auto bt = text.find("backtrace:\n");
  ASSERT_NE(bt, std::string::npos);
  // A few frames, one line each.
  int frames = 0;
  // The heading's own newline is counted too, so 3 means the heading and at least two lines after
  // it.
  for (size_t i = bt; i < text.size(); ++i) frames += text[i] == '\n';
  EXPECT_GE(frames, 3) << text;
}

// The last argument names each test after its case. GoogleTest allows only letters, digits and
// underscores there and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(Signals, CrashReports,
                         ::testing::Values(CrashCase{"segv", BadWrite, "signal: SIGSEGV (11)\naddress: 0x10\n"},
                                           CrashCase{"abort", Abort, "signal: SIGABRT (6)\n"},
                                           CrashCase{"fpe", Fpe, "signal: SIGFPE (8)\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
