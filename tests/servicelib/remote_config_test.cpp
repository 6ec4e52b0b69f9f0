// The remote settings: the key table, the answer of the server (good, failed and garbage) and
// the request routine against a file address.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "ads_fixture.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/wire/number_text.h"
#include "servicelib/ads/wire/served_settings.h"

using namespace VantorLib;

namespace {
// Extends the shared ads fixture with counters and lists for whatever the remote settings hand on.
// The consumers are installed as callbacks, so a test sees that loading was started, or which
// priority was passed, without running an ad load. The members are public because the checks in
// the case table are free lambdas that get the fixture by reference.
class RemoteConfigTest : public AdsTest {
  public:
    // The base set-up runs before the hooks, so nothing it does to the library can replace them
    // afterwards.
    void SetUp() override {
        AdsTest::SetUp();
        Hook();
    }
    // The consumers of the answer, recorded.
    void Hook() {
        // Starting from zero here lets one test call Hook between cases and compare absolute
        // counts instead of differences.
        loadAdsCalls = addTimeStoreCalls = 0;
        interPriorities.clear();
        videoPriorities.clear();
        // The setters are static and the lambdas capture this fixture, so the installed callbacks
        // are meaningful only while the running test's fixture exists.
        KestoConfigRequest::SetLoadAds([this] { ++loadAdsCalls; });
        KestoConfigRequest::SetAddTimeStore([this] { ++addTimeStoreCalls; });
        AdBridge::SetInterLoadPriorityTarget([this](int p) { interPriorities.push_back(p); });
        AdBridge::SetVideoLoadPriorityTarget([this](int p) { videoPriorities.push_back(p); });
    }
    int loadAdsCalls = 0;
    int addTimeStoreCalls = 0;
    std::vector<int> interPriorities;
    std::vector<int> videoPriorities;
};

// One row of the key table: the items are processed in the order given, then the check looks at
// the settings, the log or the recorded calls. Order matters in rows that repeat a key.
struct KeyCase {
    const char* name;
    std::vector<ConfigItem> items;
    std::function<void(RemoteConfigTest&)> check;
};
}  // namespace

TEST_F(RemoteConfigTest, EachKeyAppliesOnlyAcceptedValues) {
    // The accepted preload period is 30 to 120 inclusive, so 29 and 121 leave the default of 55
    // while 30 and 120 are taken. An unusable value in this table is skipped and does not fail the
    // list.
    const std::vector<KeyCase> cases = {
        {"preload period below range",
         {{"AdTimer_P3", "29"}},
         [](auto&) { EXPECT_EQ(AdRequestTimer::adP3CheckTime, 55); }},
        {"preload period above range",
         {{"AdTimer_P3", "121"}},
         [](auto&) { EXPECT_EQ(AdRequestTimer::adP3CheckTime, 55); }},
        {"preload period lower bound",
         {{"AdTimer_P3", "30"}},
         [](auto&) { EXPECT_EQ(AdRequestTimer::adP3CheckTime, 30); }},
        {"preload period upper bound",
         {{"AdTimer_P1", "120"}},
         [](auto&) { EXPECT_EQ(AdRequestTimer::adP1CheckTime, 120); }},
        {"preload period not a number",
         {{"AdTimer_P2", "fast"}, {"AdTimer_P4", "90"}},
         [](auto&) {
             // P2 keeps its default of 50 and the P4 item after it still applies, so a bad preload
             // period costs just that one item.
             EXPECT_EQ(AdRequestTimer::adP2CheckTime, 50);
             EXPECT_EQ(AdRequestTimer::adP4CheckTime, 90) << "a lenient key never stops";
         }},
        {"a later item with the same key wins",
         {{"AdTimer_P1", "40"}, {"AdTimer_P1", "50"}},
         [](auto&) { EXPECT_EQ(AdRequestTimer::adP1CheckTime, 50); }},
        {"priority 1 and 4",
         {{"Inter_Load_Priority", "1"}, {"Video_Load_Priority", "4"}},
         [](auto& t) {
             // The scale is turned round on its way to the bridge: the samples fit 4 minus the
             // value, so 1 arrives as 3 and 4 arrives as 0.
             EXPECT_EQ(t.interPriorities, std::vector<int>{3});
             EXPECT_EQ(t.videoPriorities, std::vector<int>{0});
         }},
        {"priority outside 1..4 is logged only",
         {{"Inter_Load_Priority", "0"}, {"Inter_Load_Priority", "5"}},
         [](auto& t) {
             // The values are logged although they are not passed on, so the log line must not be
             // moved behind the range check.
             EXPECT_TRUE(t.interPriorities.empty());
             EXPECT_TRUE(t.LoggedLine("--Inter_Load_Priority 0"));
             EXPECT_TRUE(t.LoggedLine("--Inter_Load_Priority 5"));
         }},
        {"priority not a number is neither logged nor applied",
         {{"Video_Load_Priority", "x"}},
         [](auto& t) {
             // A log line needs a parsed number; this is what separates text such as "x" from a
             // number out of range, which is logged.
             EXPECT_TRUE(t.videoPriorities.empty());
             EXPECT_FALSE(t.LoggedContaining("--Video_Load_Priority"));
         }},
        {"ByteDance video -1 and 0",
         {{"TouTiao_Video", "-1"}},
         [](auto&) { EXPECT_EQ(Configuration::TouTiao_Video, 1); }},
        {"ByteDance video 0",
         {{"TouTiao_Video", "0"}, {"TouTiao_Inter", "4"}},
         [](auto&) {
             // Zero is a legal setting here, unlike -1, which leaves the value at 1 in the row
             // above.
             EXPECT_EQ(Configuration::TouTiao_Video, 0);
             EXPECT_EQ(Configuration::TouTiao_Inter, 4);
         }},
        {"test switch off after on",
         {{"AdTest", "1"}, {"AdTest", "0"}},
         [](auto& t) {
             // The second item undoes the first, so the state follows the last one. The logged
             // word has a capital letter, while the AdTimeStore line uses lower case; both texts
             // are compared exactly.
             EXPECT_FALSE(Common::instance().adTestOpen);
             EXPECT_TRUE(t.LoggedLine("--AdTest False"));
         }},
        {"test switch on for any integer above 0",
         {{"AdTest", "7"}},
         [](auto&) { EXPECT_TRUE(Common::instance().adTestOpen); }},
        {"interstitial period",
         {{"InterPeriod", " 45.5 "}},
         [](auto&) { EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 45.5f); }},
        {"keys are case-sensitive",
         {{"interperiod", "45"}, {"ADTEST", "1"}},
         [](auto&) {
             // A key in the wrong case is treated like an unknown one: the defaults of 60 and
             // false stay, and processing still reports success.
             EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 60);
             EXPECT_FALSE(Common::instance().adTestOpen);
         }},
        {"clock carried over for a value above 0",
         {{"AdTimeStore", "2"}},
         [](auto& t) {
             // The value 2 leads to one call, so the number is a switch and not a count of calls.
             EXPECT_EQ(t.addTimeStoreCalls, 1);
             EXPECT_TRUE(t.LoggedLine("--AdTimeStore true"));
         }},
        {"clock not carried over for 0",
         {{"AdTimeStore", "0"}, {"AdTimeStore", "-3"}},
         [](auto& t) { EXPECT_EQ(t.addTimeStoreCalls, 0); }},
        {"stored texts",
         {{"shutdown", "0"}, {"marketid", "gp"}, {"unknown", "1"}},
         [](auto&) {
             // These two are kept as text without being parsed, so "0" stays a string. The unknown
             // key beside them is passed over.
             EXPECT_EQ(KestoConfigRequest::Shutdown, "0");
             EXPECT_EQ(KestoConfigRequest::MarketId, "gp");
         }},
    };
    // The settings are static, so every row needs a fresh start. Hooking after the reset makes
    // sure this fixture's consumers are in place, and clearing the log last keeps lines of an
    // earlier row, or of the reset, out of the checks that look for an absent line.
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetLibrary();
        Hook();
        ClearLog();
        // Success is expected for every row, including those with rejected values: refusing a
        // lenient value is not an error of the answer.
        EXPECT_TRUE(KestoConfigRequest::ProcessItemData(c.items));
        c.check(*this);
    }
}

// The answer is read into one value before anything is applied; reading changes nothing.
TEST_F(RemoteConfigTest, TheItemsReadIntoOneValueOfSettings) {
    struct Case {
        const char* name;
        std::vector<ConfigItem> items;
        ServedSettings expected;
        bool complete;
    };
    ServedSettings ranges;
    ranges.interPeriod = 45.5f;
    ranges.preloadSeconds[3] = 120;
    ranges.interLoadPriority = 3;
    ServedSettings timeStore;
    timeStore.addTimeStore = true;
    ServedSettings stopped;
    stopped.adTest = true;
    const std::vector<Case> cases = {
        {"a later item wins; values out of range stay empty",
         {{"InterPeriod", "30"},
          {"InterPeriod", "45.5"},
          {"AdTimer_P1", "29"},
          {"AdTimer_P4", "120"},
          {"Inter_Load_Priority", "1"},
          {"Video_Load_Priority", "5"},
          {"TouTiao_Video", "-1"}},
         ranges,
         true},
        {"a later 0 does not take the carried clock back",
         {{"AdTimeStore", "1"}, {"AdTimeStore", "0"}},
         timeStore,
         true},
        {"a strict value that is no number ends the reading",
         {{"AdTest", "1"}, {"AdExpiry", "0"}, {"AdTest", "0"}},
         stopped,
         false},
        {"keys are compared with their letter case", {{"interperiod", "5"}}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ServedRead read = ReadServedSettings(c.items);
        EXPECT_EQ(read.settings, c.expected);
        EXPECT_EQ(read.complete, c.complete);
    }
    EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 60);
    EXPECT_FALSE(Common::instance().adTestOpen);
}

TEST_F(RemoteConfigTest, TheCarriedClockIsAddedOnceWhateverTheAnswerRepeats) {
    EXPECT_TRUE(KestoConfigRequest::ProcessItemData({{"AdTimeStore", "1"}, {"AdTimeStore", "2"}}));
    EXPECT_EQ(addTimeStoreCalls, 1);
}

// Three keys are strict. Processing runs item by item without rollback, so the place of the bad
// item decides what remains: P1 before it becomes 40, P2 after it keeps 50.
TEST_F(RemoteConfigTest, AStrictValueThatIsNotANumberEndsTheAnswerThere) {
    for (const char* key : {"InterPeriod", "AdTest", "AdTimeStore"}) {
        SCOPED_TRACE(key);
        ResetLibrary();
        Hook();
        std::vector<ConfigItem> items = {{"AdTimer_P1", "40"}, {key, "soon"}, {"AdTimer_P2", "40"}};
        EXPECT_FALSE(KestoConfigRequest::ProcessItemData(items));
        EXPECT_EQ(AdRequestTimer::adP1CheckTime, 40) << "items before it stay applied";
        EXPECT_EQ(AdRequestTimer::adP2CheckTime, 50) << "items after it are dropped";
        EXPECT_TRUE(LoggedContaining("is not a number"));
    }
    // The same rule through the whole answer path. The JSON is valid and the status good, yet the
    // text NaN is refused as a number, so the call fails and the first loads are not started.
    EXPECT_FALSE(KestoConfigRequest::HandleAnswer(
        "", 200, R"([{"conKey":"InterPeriod","conValue":"NaN"}])"));
    EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 60);
    EXPECT_EQ(loadAdsCalls, 0);
}

TEST_F(RemoteConfigTest, AGoodAnswerIsAppliedAndStartsTheFirstLoads) {
    // Unused fields such as "extra" do not spoil an item.
    EXPECT_TRUE(KestoConfigRequest::HandleAnswer(
        "", 200,
        R"([{"conKey":"InterPeriod","conValue":"45","extra":true},{"conKey":"AdTimer_P2","conValue":70}])"));
    EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 45);
    EXPECT_EQ(AdRequestTimer::adP2CheckTime, 70) << "a number sent bare is read as its text";
    EXPECT_EQ(loadAdsCalls, 1);
    // Success is not tied to status 200, and an empty list is a valid answer: loading starts
    // although no setting changed, which brings the count to 2.
    EXPECT_TRUE(KestoConfigRequest::HandleAnswer("", 204, "[]")) << "an empty list applies nothing";
    EXPECT_EQ(loadAdsCalls, 2);
}

TEST_F(RemoteConfigTest, FailedAndGarbageAnswersKeepTheDefaultsAndSayWhy) {
    struct Answer {
        const char* name;
        std::string error;
        long status;
        std::string body;
        std::string logPart;
    };
    // Several bodies carry a usable InterPeriod, so a missing check would show up as a changed
    // setting. In the 404 row the body is a proper list and the status alone must stop it. In the
    // last row the 300 KiB of spaces are legal JSON whitespace, which leaves the size as the
    // reason for refusal.
    const std::vector<Answer> answers = {
        {"not found", "", 404, R"([{"conKey":"InterPeriod","conValue":"5"}])",
         "kesto request error HTTP status 404"},
        {"unreachable", "Couldn't connect to server", 0, "", "kesto request error Couldn't"},
        {"html page", "", 200, "<html>busy</html>", "--config answer is not a list"},
        {"empty body", "", 200, "", "--config answer is not a list"},
        {"an object", "", 200, R"({"conKey":"InterPeriod","conValue":"5"})",
         "--config answer is not a list"},
        {"numbers", "", 200, "[1,2]", "--config answer is not a list"},
        {"truncated", "", 200, R"([{"conKey":"InterPeriod","conValue":"5"})",
         "--config answer is not a list"},
        {"broken utf-8", "", 200, "[{\"conKey\":\"\xff\xfe\",\"conValue\":\"5\"}]",
         "--config answer is not a list"},
        // Not JSON on its own; it would only read as a list once pasted into a wrapper.
        {"spliced", "", 200, R"([], "Items":[{"conKey":"InterPeriod","conValue":"0"}])",
         "--config answer is not a list"},
        {"over the cap", "", 200,
         "[" + std::string(300 * 1024, ' ') + R"({"conKey":"InterPeriod","conValue":"5"}])",
         "--config answer is not a list"},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        ClearLog();
        EXPECT_FALSE(KestoConfigRequest::HandleAnswer(a.error, a.status, a.body));
        EXPECT_TRUE(LoggedContaining(a.logPart));
        // There is no reset between rows, so a value that slipped through would also fail the rows
        // after it.
        EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 60);
        // Bounds what is written to the log, so a large body cannot be copied there whole.
        for (const auto& line : Logged()) EXPECT_LT(line.size(), 1000u);
    }
    EXPECT_EQ(loadAdsCalls, 0);
}

TEST(NumberText, StrictDecimalTextOnly) {
    EXPECT_EQ(ParseIntText("45"), 45);
    // Blanks around the number and a single plus sign are allowed; a blank between digits is not.
    EXPECT_EQ(ParseIntText(" +7 "), 7);
    EXPECT_EQ(ParseIntText("-1"), -1);
    // 99999999999 is made of digits only but exceeds a 32-bit int, so overflow gives an empty
    // result and not a clipped number.
    for (const char* bad : {"", " ", "4.5", "45s", "0x10", "+-1", "99999999999", "1 2"})
        EXPECT_FALSE(ParseIntText(bad)) << bad;
    EXPECT_EQ(ParseFloatText("45"), 45.0f);
    EXPECT_EQ(ParseFloatText("-0.5"), -0.5f);
    EXPECT_EQ(ParseFloatText("1e2"), 100.0f);
    // Includes spellings that strtof would accept, such as inf and hexadecimal. 1e99 is well
    // formed but too large for a float.
    for (const char* bad : {"", "NaN", "inf", "Infinity", "0x1p3", "45,5", "1e99", "--1"})
        EXPECT_FALSE(ParseFloatText(bad)) << bad;
}

TEST_F(RemoteConfigTest, TheServerAddressIsASettingWithAPlaceholderDefault) {
    ::unsetenv(ConfigServer::kEnvironmentVariable);
    // The variable is unset first because the shell running the tests may define it.
    EXPECT_EQ(ConfigServer::Url(KestoConfigRequest::RequestPath()),
              "https://config.strandix.invalid/client/configitem/strandix/googleplay");
    ::setenv(ConfigServer::kEnvironmentVariable, "https://example.test/api", 1);
    // The variable is set after an earlier call and still takes effect, so the address must not be
    // cached. One slash is put between base and path.
    EXPECT_EQ(ConfigServer::Url("x"), "https://example.test/api/x");
    ::unsetenv(ConfigServer::kEnvironmentVariable);
}

TEST_F(RemoteConfigTest, TheRequestRunsOnceWhenItsObjectStarts) {
    const auto server = dir / "server";
    std::filesystem::create_directories(server / "client/configitem/strandix");
    // The stream is a temporary, so the file is closed and complete before the request is made.
    // Its path under the server folder must equal the request path.
    std::ofstream(server / "client/configitem/strandix/googleplay")
        << R"([{"conKey":"InterPeriod","conValue":"30"}])";
    ConfigServer::SetBaseAddress(engine::FileUrl(server.string()));
    world.CreateObject("KestoConfig")->Attach<KestoConfigRequest>();
    // The answer arrives in a later frame, so the loop gives it real time as well as frames: 400
    // rounds of at least 5 ms are about two seconds at the least before it gives up.
    for (int i = 0; i < 400 && loadAdsCalls == 0; ++i) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(loadAdsCalls, 1);
    EXPECT_FLOAT_EQ(Configuration::InterShowPeriod, 30);
    // Ten more frames would reveal a request that repeats itself.
    world.StepFrames(10);
    EXPECT_EQ(loadAdsCalls, 1);
}

TEST_F(RemoteConfigTest, AnUnreachableServerIsLoggedOnce) {
    ConfigServer::SetBaseAddress(engine::FileUrl((dir / "no-server").string()));
    world.CreateObject("KestoConfig")->Attach<KestoConfigRequest>();
    // Waits for the log line, because on failure the load count stays 0 and could not end the
    // loop.
    for (int i = 0; i < 400 && !LoggedContaining("kesto request error"); ++i) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(LoggedContaining("kesto request error"));
    EXPECT_EQ(loadAdsCalls, 0);
}

TEST_F(RemoteConfigTest, StartUpSwitchesAreAdMobChartboostAndVungle) {
    AdBridge::InitDefaultAdEnable();
    const std::array<int, AD_NUM> expected = {0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0};
    EXPECT_EQ(AdBridge::instance().adEnableAndroid, expected);
}
