// The ad distribution: reading the server's record, matching entries to slots by name,
// grouping, "AdDistSave", the live and test requests, and the ids handed to the host.
#include <chrono>
#include <fstream>
#include <thread>

#include "ads_fixture.h"
#include "platform/io/json.h"
#include "platform/io/web_request.h"
#include "servicelib/ads/wire/ad_distribution_json.h"
#include "servicelib/ads/wire/ad_unit_code.h"

using namespace VantorLib;

namespace {
// Feeds answers through the request's own handler, then reads the slot tables, the group
// dictionary, the saved text and the log to see what an answer changed.
class AdDistributionTest : public AdsTest {
  public:
    // Wraps and applies an answer as the request does; true when it was applied.
    static bool Apply(const std::string& body) {
        return KestoAdRequest::HandleAnswer("", 200, body);
    }
    static const VersionAd& Inter(int type) {
        return AdsManager::instance().inters_amount[static_cast<std::size_t>(type)];
    }
    std::vector<std::string> GroupKeys() const {
        std::vector<std::string> keys;
        for (const auto& [k, list] : AdsManager::instance().interDict) keys.push_back(k);
        return keys;
    }
    // Steps (with short sleeps, the transfer runs on a worker) until the condition holds.
    template <class F>
    bool StepUntil(F done) {
        // The condition is asked before each step and once more after the loop, so it must be
        // repeatable and without side effects. The 400 rounds of 5 ms allow at least 2 s before
        // the wait fails.
        for (int i = 0; i < 400 && !done(); ++i) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
};
}  // namespace

TEST_F(AdDistributionTest, AnEntryChangesOnlyTheSlotOfItsName) {
    ASSERT_TRUE(Apply(R"({"v":3,"g":"x","c":"y","inters":[{"i":1,"n":"admob","a":50,"g":1}]})"));
    EXPECT_EQ(Inter(AD_ADMOB), (VersionAd{1, "admob", 50, 1}));
    EXPECT_EQ(Inter(AD_IRONSRC), (VersionAd{4, "ironsrc", 100, 1}));
    EXPECT_EQ(Inter(AD_CHARTBOOST), (VersionAd{2, "chartboost", 0, 2}));
    // Group 1 must hold the changed AdMob slot beside the untouched ironSource one, so a group is
    // made from the slots and not just from the record's entries.
    const auto group1 = AdsManager::instance().GetInterVersionAdsGroup("1");
    EXPECT_EQ(AdsManager::GetAmountById(group1, AD_ADMOB), 50);
    EXPECT_EQ(AdsManager::GetAmountById(group1, AD_IRONSRC), 100);
    EXPECT_EQ(AdsManager::instance().banners_amount[AD_ADMOB].a, 0) << "banners untouched";
}

TEST_F(AdDistributionTest, NamesAreMatchedExactlyAndBadNumbersAreDropped) {
    // In turn: a name in other letter case, numbers past and before the table, a name with no
    // slot, numbers given as text, and an element that is no object. None of them makes the record
    // itself invalid, so Apply still returns true.
    ASSERT_TRUE(Apply(R"({"inters":[{"i":1,"n":"AdMob","a":50,"g":1},
                                     {"i":11,"n":"vungle","a":70,"g":2},
                                     {"i":-1,"n":"unity","a":70,"g":2},
                                     {"i":5,"n":"nosuch","a":70,"g":2},
                                     {"i":"5","n":"vungle","a":"70","g":2},
                                     7]})"));
    EXPECT_EQ(Inter(AD_ADMOB).a, 0);
    EXPECT_EQ(Inter(AD_UNITY).a, 0);
    EXPECT_EQ(Inter(AD_VUNGLE), (VersionAd{5, "vungle", 0, 2})) << "the built-in slot stays";
    EXPECT_TRUE(LoggedContaining("with network number 11 ignored"));
    for (int k = 0; k < AD_NUM; ++k) EXPECT_LE(AdBridge::IsAdEnable(k), 1);
}

// An entry with a member of the wrong type is left out whole, with a line naming it; the
// entries beside it still apply. Read as zeros it would switch its network off for the run.
TEST_F(AdDistributionTest, EntriesWithMembersOfTheWrongTypeAreSkippedAndTheRestApply) {
    struct Case {
        const char* entry;
        const char* logged;
    };
    // The first case has three wrong members and the log line names the first, "i". 4294967296 is
    // 2 to the power 32, more than 32 bits can hold. A name that is not text is logged as empty.
    const Case cases[] = {
        {R"({"i":"4","n":"ironsrc","a":"100","g":"1"})",
         R"(entry inters[0] "ironsrc" skipped: "i" is string)"},
        {R"({"i":4,"n":"ironsrc","a":100.5,"g":1})", R"("a" is number, not a whole number)"},
        {R"({"i":4,"n":"ironsrc","a":100,"g":[1]})", R"("g" is array)"},
        {R"({"i":4,"n":"ironsrc","a":4294967296,"g":1})", R"("a" is out of range)"},
        {R"({"i":4,"n":7,"a":100,"g":1})", R"(entry inters[0] "" skipped: "n" is number)"},
        {R"("ironsrc")", "skipped: not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        // Each case starts from the built-in tables and an empty log, so that neither a slot nor a
        // line left by an earlier case can satisfy the checks.
        AdsManager::Reset();
        ClearLog();
        // The bad entry stands first, which gives the index 0 in the log line, and the good one
        // behind it shows that the loop goes on after a skip.
        ASSERT_TRUE(Apply(std::string(R"({"inters":[)") + c.entry +
                          R"(,{"i":1,"n":"admob","a":30,"g":2}]})"));
        EXPECT_TRUE(LoggedContaining(c.logged));
        EXPECT_EQ(Inter(AD_IRONSRC), (VersionAd{4, "ironsrc", 100, 1})) << "the slot keeps";
        EXPECT_EQ(Inter(AD_ADMOB), (VersionAd{1, "admob", 30, 2})) << "the rest apply";
    }
}

TEST_F(AdDistributionTest, GroupsAreTriedInTheOrderOfTheirText) {
    // Vungle's built-in slot is in group 2; this entry moves it to group 10. Keys are compared as
    // text, so "10" comes between "1" and "2", and a change to numeric order would try group 10
    // last.
    ASSERT_TRUE(Apply(R"({"inters":[{"i":5,"n":"vungle","a":10,"g":10}]})"));
    EXPECT_EQ(GroupKeys(), (std::vector<std::string>{"1", "10", "2", "3", "4"}));
    ClearLog();
    AdsManager::instance().GenInter();
    std::vector<std::string> order;
    for (const auto& line : Logged())
        if (line.rfind("--inter group ", 0) == 0) order.push_back(line);
    EXPECT_EQ(order, (std::vector<std::string>{"--inter group 1 size 5", "--inter group 10 size 1",
                                               "--inter group 2 size 2", "--inter group 3 size 1",
                                               "--inter group 4 size 2"}));
}

TEST_F(AdDistributionTest, OnlyACheckedAnswerIsKeptUnderAdDistSave) {
    const std::string good = R"({"inters":[{"i":1,"n":"admob","a":50,"g":1}]})";
    // Far over the cap, yet a valid record: refused before it is parsed, kept or logged whole.
    std::string huge = R"({"inters":[)";
    while (huge.size() < 300 * 1024) huge += R"({"i":1,"n":"admob","a":50,"g":1},)";
    // The last entry has no trailing comma, which keeps the array valid JSON; size is then the one
    // ground for refusal.
    huge += R"({"i":1,"n":"admob","a":50,"g":1}]})";
    // The spliced text matters because an accepted answer is wrapped in {"Items":[...]}: there
    // {},{} would parse as two records, so the body has to be checked before it is wrapped.
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"html", "<html>maintenance</html>"},
        {"empty", ""},
        {"an array", "[]"},
        {"null", "null"},
        {"a number", "3"},
        {"truncated", "{\"inters\":["},
        {"two records spliced", "{},{}"},
        {"over the cap", huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        EXPECT_FALSE(Apply(c.body));
        EXPECT_FALSE(engine::Preferences::Has("AdDistSave"));
        EXPECT_TRUE(LoggedContaining("--ad distribution answer is not a distribution record"));
        // The oversized body is more than 300 KB, so a line under 1000 characters shows that the
        // log takes a cut of it.
        for (const auto& line : Logged()) EXPECT_LT(line.size(), 1000u);
    }
    EXPECT_EQ(Inter(AD_IRONSRC).a, 100) << "the tables in force stay";
    EXPECT_FALSE(KestoAdRequest::HandleAnswer("", 500, "{}"));
    EXPECT_TRUE(LoggedLine("kesto request error HTTP status 500"));
    for (int k = 0; k < AD_NUM; ++k) EXPECT_EQ(AdBridge::IsAdEnable(k), 0) << k;
    EXPECT_EQ(host.CountCalls("initAds"), 0);

    ASSERT_TRUE(Apply(good));
    // Both sides are parsed before the comparison, so spacing in the saved text does not matter.
    EXPECT_EQ(engine::json::Parse(engine::Preferences::ReadText("AdDistSave")),
              engine::json::Parse("{\"Items\":[" + good + "]}"));
}

TEST_F(AdDistributionTest, WithoutADistributionNoInterstitialIsChosen) {
    AdBridge::InitDefaultAdEnable();
    // The host reports networks 0 to 10 ready, so what holds the interstitial back is the
    // switches: ironSource's built-in weight of 100 does not count until a distribution has been
    // applied.
    ReadyFor("isInterReady", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    AdsManager::instance().ShowADInter();
    EXPECT_EQ(AdsManager::instance().currInter, AD_NONE);
    EXPECT_EQ(host.CountCalls("showInter"), 0);
    EXPECT_FALSE(AdsManager::instance().IsInterReady());
}

TEST_F(AdDistributionTest, TheLiveRequestAppliesTheServersDistribution) {
    const auto server = dir / "server";
    const auto path = server / KestoAdRequest::LivePath();
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the request reads it. Its folders had to exist first, as ofstream creates none.
    std::ofstream(path) << R"({"v":1,"g":"","c":"","banners":[],"inters":[],"videos":[]})";
    ConfigServer::SetBaseAddress(engine::FileUrl(server.string()));
    EXPECT_EQ(KestoAdRequest::LivePath(), "client/versionitem/v2/strandix/googleplay/2-2-2");
    world.CreateObject("KestoAd")->Attach<KestoAdRequest>();
    ASSERT_TRUE(StepUntil([&] { return host.CountCalls("initAds") > 0; }));
    EXPECT_EQ(NetworksOf("initAds"), std::vector<int>{AD_IRONSRC})
        << "the empty record switches on ironSource by its built-in weight";
    EXPECT_TRUE(LoggedLine("kesto request success"));
}

TEST_F(AdDistributionTest, ATestRequestShowsItsResultOnlyWhenAsked) {
    std::vector<std::string> tips;
    KestoAdRequest::SetShowTip([&](const std::string& t) { tips.push_back(t); });
    ConfigServer::SetBaseAddress(engine::FileUrl((dir / "unreachable").string()));
    auto* request = world.CreateObject("KestoAd")->Attach<KestoAdRequest>();
    world.Step();
    ASSERT_EQ(KestoAdRequest::instance, request);
    ASSERT_TRUE(StepUntil([&] { return LoggedContaining("kesto request error"); }));
    // Three more frames give a late tip the chance to show up before the list is checked.
    world.StepFrames(3);
    EXPECT_TRUE(tips.empty()) << "the live request shows nothing";

    request->GetAdConfigTest();
    ASSERT_TRUE(StepUntil([&] { return !tips.empty(); }));
    EXPECT_EQ(tips, std::vector<std::string>{"fail"});
    EXPECT_TRUE(LoggedContaining("--url kesto request "));

    // The file is now put where the failed test request looked, so the next one succeeds with the
    // same base address.
    const auto path = dir / "unreachable" / KestoAdRequest::TestPath();
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"({"inters":[{"i":5,"n":"vungle","a":10,"g":2}]})";
    request->GetAdConfigTest();
    ASSERT_TRUE(StepUntil([&] { return tips.size() == 2; }));
    EXPECT_EQ(tips.back(), "success");
    EXPECT_EQ(Inter(AD_VUNGLE).a, 10);
}

TEST_F(AdDistributionTest, TheIdsReachTheHostInOrder) {
    AdUnitCode::InitAdUnitCode();
    std::vector<std::string> methods;
    for (const auto& c : host.calls) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"setChartboost", "setVungle", "setAdmob",
                                                 "setFacebook", "setIron"}));
    EXPECT_EQ(host.calls[1].args.size(), 4u);
    EXPECT_EQ(std::get<std::string>(host.calls[2].args[0]), AdUnitCode::ADMOB_INTER_ID_LOW);
    EXPECT_EQ(std::string(AdUnitCode::ADMOB_APP_ID).size(), 38u);
    EXPECT_EQ(std::string(AdUnitCode::VUNGLE_INTER).size(), 15u);
    EXPECT_EQ(std::string(AdUnitCode::VUNGLE_VIDEO).size(), 16u);
    EXPECT_EQ(std::string(AdUnitCode::FACEBOOK_INTER_ID_LOW).size(), 31u);
}

// A server's answer reaches the log escaped and cut, its length said: no raw bytes, no
// line breaks of its own.
TEST_F(AdDistributionTest, AnAnswerIsLoggedEscapedAndCut) {
    // The explicit length 4 covers the bytes 0x01, 0xff, line break and brace; with 500 x's that
    // makes the 504 bytes the log line has to state, counted before escaping and cutting.
    const std::string body = std::string("\x01\xff\n{", 4) + std::string(500, 'x');
    EXPECT_FALSE(Apply(body));
    bool found = false;
    for (const std::string& line : Logged()) {
        EXPECT_EQ(line.find('\x01'), std::string::npos) << line;
        // The raw string matches the escaped spelling, backslashes included, after an opening
        // quote; rfind at position 0 means "starts with".
        if (line.rfind(R"("\x01\xff\n{xx)", 0) == 0) {
            found = true;
            EXPECT_NE(line.find("... (504 bytes)"), std::string::npos) << line;
        }
    }
    // Without this the test would pass even if no line held the answer.
    EXPECT_TRUE(found);
}
