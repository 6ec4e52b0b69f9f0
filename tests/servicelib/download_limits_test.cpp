// Every download of the library is bounded while it streams: each kind stops at its cap, no
// transfer follows more than five redirects, all of one start share one budget, and the first
// ad loads wait for a slow distribution only so long.
#include <chrono>
#include <thread>

#include "ads_fixture.h"
#include "servicelib/services/application_monitor.h"
#include "servicelib/services/state/download_limits.h"
#include "support/hostile_server.h"

using namespace VantorLib;

namespace {
bool WaitDone(const engine::WebRequest& r, int seconds = 20) {
    for (int i = 0; i < seconds * 100 && !r.isDone(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return r.isDone();
}
}  // namespace

TEST(DownloadLimits, EachKindStopsAnEndlessAnswerAtItsCap) {
    test_support::HostileServer server;
    struct Case {
        DownloadKind kind;
        std::size_t cap;
    };
    const Case cases[] = {
        {DownloadKind::Configuration, 256 * 1024},
        {DownloadKind::Distribution, 256 * 1024},
        {DownloadKind::MoreGamesList, 256 * 1024},
        {DownloadKind::Icon, 2u << 20},
        {DownloadKind::Gif, 8u << 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(DownloadKindName(c.kind)));
        ResetStartBudget();
        EXPECT_EQ(LimitsFor(c.kind).maxBytes, c.cap);
        EXPECT_GT(LimitsFor(c.kind).connectSeconds, 0);
        EXPECT_GT(LimitsFor(c.kind).totalSeconds, 0);
        auto r = BoundedGet(c.kind, server.Base() + "endless/x");
        r->Send();
        ASSERT_TRUE(WaitDone(*r));
        EXPECT_EQ(r->error(), "the answer is larger than " + std::to_string(c.cap) + " bytes");
        EXPECT_LE(r->data().size(), c.cap);
    }
}

TEST(DownloadLimits, RedirectsStopAfterFiveAndTheStartsBudgetIsShared) {
    test_support::HostileServer server;
    ResetStartBudget();
    auto loop = BoundedGet(DownloadKind::Icon, server.Base() + "loop/a");
    loop->Send();
    ASSERT_TRUE(WaitDone(*loop));
    EXPECT_NE(loop->error(), "");
    EXPECT_LE(server.redirects.load(), kMaxRedirects + 1);

    // 1.5 MB icons against a budget of 4 MB: two fit, the third stops with the budget's reason.
    ResetStartBudget(4u << 20);
    std::vector<std::string> errors;
    for (int k = 0; k < 3; ++k) {
        auto r = BoundedGet(DownloadKind::Icon, server.Base() + "size/1572864");
        r->Send();
        ASSERT_TRUE(WaitDone(*r));
        errors.push_back(r->error());
    }
    EXPECT_EQ(errors[0], "");
    EXPECT_EQ(errors[1], "");
    EXPECT_EQ(errors[2], "the downloads together took more than 4194304 bytes");
    ResetStartBudget();
}

namespace {
class FirstLoadWait : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        ApplicationMonitor::Reset();
    }
    void TearDown() override {
        ApplicationMonitor::Reset();
        AdsTest::TearDown();
    }
};
}  // namespace

// A server that drips its distribution: the first loads wait for it, but no more than five
// seconds of the wall clock; then they go to the built-in distribution.
TEST_F(FirstLoadWait, ADrippingDistributionHoldsTheFirstLoadsFiveSecondsAtMost) {
    test_support::HostileServer server;
    ConfigServer::SetBaseAddress(server.Base() + "drip/");
    world.CreateObject("KestoAdRequest")->Attach<KestoAdRequest>();
    world.CreateObject("ApplicationMonitor")->Attach<ApplicationMonitor>();
    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    while (!ApplicationMonitor::adFirstLoadWaiting && seconds() < 2) world.Step();
    ASSERT_TRUE(ApplicationMonitor::adFirstLoadWaiting) << "the loads wait for the answer";
    EXPECT_TRUE(KestoAdRequest::LivePending());
    while (!ApplicationMonitor::adFirstLoaded && seconds() < 8) {
        world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(ApplicationMonitor::adFirstLoaded);
    EXPECT_LT(seconds(), 6.5) << "five seconds of waiting, not the transfer's timeout";
    EXPECT_TRUE(LoggedContaining("the distribution has not answered in 5 s"));
}
