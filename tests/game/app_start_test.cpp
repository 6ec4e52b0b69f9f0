// The app's own start against a phone side that fills and a maker's server: the served
// settings and distribution applied, ads loaded, shown at the served period and loaded again
// after each show, videos one after another, the banner's cycle; and, whatever order or state
// the two answers come in, the first loads going to the distribution that ends up in force.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app_start_fixture.h"
#include "game/screens/screen_services.h"
#include "maker_server.h"

using namespace app_start_test;
using VantorLib::AD_ADMOB;
using VantorLib::AD_IRONSRC;
using VantorLib::AD_VUNGLE;

namespace {

const std::string kSampleDir = std::string(STRANDIX_SOURCE_DIR) + "/tools/maker-server/sample";
constexpr long kFps = 60;

class AppStartServed : public AppStart {
  protected:
    // Steps with real time until `done` holds or `realSeconds` have passed.
    bool StepUntil(const std::function<bool()>& done, double realSeconds) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (std::chrono::steady_clock::now() < end) {
            if (done()) return true;
            StepWithRealTime();
        }
        return done();
    }
};

}  // namespace

TEST_F(AppStartServed, AgainstTheSampleFolderAdsKeepComingOverMinutesOfPlay) {
    maker_server::MakerServer server;
    std::string error;
    ASSERT_GT(server.Start(kSampleDir, "127.0.0.1", 0, &error), 0) << error;
    VantorLib::ConfigServer::SetBaseAddress(server.BaseAddress());
    StartApp();
    auto& ads = VantorLib::AdsManager::instance();
    ASSERT_TRUE(StepUntil(
        [&] {
            return VantorLib::Configuration::InterShowPeriod == 40 &&
                   ads.GetInterAmount(AD_ADMOB) == 5 && Count("loadInter", AD_ADMOB) > 0;
        },
        10))
        << "the served settings, the distribution and the first loads";
    EXPECT_EQ(VantorLib::AdRequestTimer::adP1CheckTime, 30);
    EXPECT_GT(Count("loadInter", AD_VUNGLE), 0) << "every weighted network is asked";

    // Play: a break every ten seconds for six minutes, then three rewarded videos a minute
    // apart.
    auto& screens = UIManager::ScreenServices::Instance();
    ASSERT_TRUE(screens.InterShowTiming && screens.ShowADVideo);
    int rewards = 0, fails = 0;
    for (long f = 1; f <= 6 * 60 * kFps; ++f) {
        world.Step();
        if (f % (10 * kFps) == 0) screens.InterShowTiming("Complete");
    }
    const long playEnd = Frame();
    for (long f = 1; f <= 3 * 60 * kFps; ++f) {
        world.Step();
        if (f % (60 * kFps) == 30 * kFps)
            screens.ShowADVideo(
                "get 1 hints", [&] { ++rewards; }, [&] { ++fails; });
    }

    const std::vector<long> shows = FramesOf("showInter");
    ASSERT_GE(shows.size(), 7u) << "interstitials keep coming";
    for (std::size_t k = 1; k < shows.size(); ++k) {
        const long gap = shows[k] - shows[k - 1];
        EXPECT_GE(gap, 40 * kFps) << "the served period holds between shows " << k - 1 << "-" << k;
        EXPECT_LE(gap, 52 * kFps) << "the next due break shows one";
    }
    for (const auto& c : log) {
        if (c.method != "showInter" || c.frame > playEnd) continue;
        const std::vector<long> loads = FramesOf("loadInter", c.network);
        EXPECT_TRUE(std::any_of(loads.begin(), loads.end(),
                                [&](long f) { return f > c.frame && f <= c.frame + 31 * kFps; }))
            << "network " << c.network << " shown at frame " << c.frame << " is loaded again";
    }
    EXPECT_TRUE(logCapture.HasLine("--reset ad timer 1"));

    EXPECT_EQ(Count("showVideo"), 3);
    EXPECT_EQ(rewards, 3) << "a second and a third rewarded video";
    EXPECT_EQ(fails, 0);

    const std::vector<long> banners = FramesOf("showBanner", AD_IRONSRC);
    ASSERT_GE(banners.size(), 3u) << "shown at 20 s, 60 s, then refreshed";
    EXPECT_NEAR(static_cast<double>(banners[0]), 20.0 * kFps, 1.0 * kFps);
    EXPECT_NEAR(static_cast<double>(banners[1]), 60.0 * kFps, 1.0 * kFps);
    EXPECT_LT(FramesOf("loadBanner", AD_IRONSRC).front(), banners[0]);
}

namespace {

// One answer of the scripted server: after `delayMs`, `status` with `body`.
struct Answer {
    int delayMs = 0;
    int status = 200;
    std::string body;
};

struct StartCase {
    const char* name;
    Answer config;
    Answer distribution;
    bool servedDistribution;  // else the built-in one (ironSource alone)
};

const std::string kConfig = R"([{"conKey":"InterPeriod","conValue":"45"}])";
const std::string kDistribution =
    R"({"v":2,"inters":[{"i":1,"n":"admob","a":5,"g":1},{"i":5,"n":"vungle","a":2,"g":2},)"
    R"({"i":4,"n":"ironsrc","a":0,"g":1}],)"
    R"("videos":[{"i":1,"n":"admob","a":5,"g":1}],"banners":[]})";
constexpr int kLate = 900;  // ms: after the three-second fallback (about 0.4 s real here)

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartOrder : public AppStartServed, public ::testing::WithParamInterface<StartCase> {};

}  // namespace

TEST_P(StartOrder, TheFirstLoadsGoToTheDistributionInForce) {
    const StartCase& c = GetParam();
    httplib::Server server;
    auto serve = [](const Answer& a) {
        return [a](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(std::chrono::milliseconds(a.delayMs));
            res.status = a.status;
            res.set_content(a.body, "application/json");
        };
    };
    server.Get("/client/configitem/strandix/googleplay", serve(c.config));
    server.Get("/client/versionitem/v2/strandix/googleplay/2-2-2", serve(c.distribution));
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    VantorLib::ConfigServer::SetBaseAddress("http://127.0.0.1:" + std::to_string(port) + "/");

    StartApp();
    const int expected = c.servedDistribution ? AD_ADMOB : AD_IRONSRC;
    const int other = c.servedDistribution ? AD_IRONSRC : AD_ADMOB;
    const bool loaded = StepUntil([&] { return Count("loadInter", expected) > 0; }, 5);
    // Some more frames: a load of the other table would come now if it came at all.
    for (int k = 0; k < 60; ++k) StepWithRealTime();
    server.stop();
    serving.join();

    EXPECT_TRUE(loaded) << "the distribution's networks load";
    EXPECT_EQ(Count("loadInter", other), 0) << "no load went to the table not in force";
    EXPECT_LT(Frame(), 40 * kFps) << "before the preload clocks' first pass";
}

INSTANTIATE_TEST_SUITE_P(
    AnswersInAnyOrder, StartOrder,
    ::testing::Values(
        StartCase{"SettingsFirst", {0, 200, kConfig}, {kLate, 200, kDistribution}, true},
        StartCase{"DistributionFirst", {kLate, 200, kConfig}, {0, 200, kDistribution}, true},
        StartCase{"BothLate", {kLate, 200, kConfig}, {kLate + 300, 200, kDistribution}, true},
        StartCase{"SettingsFailed", {0, 500, ""}, {kLate, 200, kDistribution}, true},
        StartCase{"SettingsGarbage", {0, 200, "<html>"}, {kLate, 200, kDistribution}, true},
        StartCase{"DistributionFailed", {0, 200, kConfig}, {kLate, 404, ""}, false},
        StartCase{"DistributionGarbage", {0, 200, kConfig}, {0, 200, "{\"v\":"}, false},
        StartCase{"BothFailed", {kLate, 503, ""}, {0, 500, ""}, false}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return std::string(p.param.name); });

TEST_F(AppStartServed, WithNoServerListeningTheBuiltInDistributionLoads) {
    // A port that was free a moment ago: nothing answers there.
    int port = 0;
    {
        maker_server::MakerServer probe;
        std::string error;
        port = probe.Start(kSampleDir, "127.0.0.1", 0, &error);
        ASSERT_GT(port, 0) << error;
    }
    VantorLib::ConfigServer::SetBaseAddress("http://127.0.0.1:" + std::to_string(port) + "/");
    StartApp();
    EXPECT_TRUE(StepUntil([&] { return Count("loadInter", AD_IRONSRC) > 0; }, 5));
}
