// The stand-in player of headless runs: its breaks and video offers on whole frames of play, no
// play while the app is in the background or the ad break screen is up, and the share of
// offers it takes.
#include <gtest/gtest.h>

#include <vector>

#include "app/simulated_play.h"
#include "game/screens/screen_services.h"
#include "servicelib/ad_show_fixture.h"

namespace {

using app::SimulatedPlay;

TEST(SimulatedPlayOffers, TakesTheFirstOfferAndOneInFiveAfterIt) {
    std::vector<int> taken;
    for (int offer = 1; offer <= 12; ++offer)
        if (SimulatedPlay::TakesOffer(offer)) taken.push_back(offer);
    EXPECT_EQ(taken, (std::vector<int>{1, 6, 11}));
}

class SimulatedPlayRun : public AdShowTest {
  public:
    void SetUp() override {
        AdShowTest::SetUp();
        BuildUi();
        timing = MakeInterTiming();
        InterReady();
        auto& screens = UIManager::ScreenServices::Instance();
        screens.InterShowTiming = [this](const std::string& name) {
            breaks.push_back(Frame());
            return timing->InterShowTiming(name);
        };
        screens.ShowADVideo = [this](const std::string&, std::function<void()>,
                                     std::function<void()>) { videos.push_back(Frame()); };
    }
    void TearDown() override {
        auto& screens = UIManager::ScreenServices::Instance();
        screens.InterShowTiming = nullptr;
        screens.ShowADVideo = nullptr;
        AdShowTest::TearDown();
    }
    long Frame() const { return static_cast<long>(world.clock().frameCount()); }

    VantorLib::InterTiming* timing = nullptr;
    std::vector<long> breaks, videos;
};

// Frames are counted from the world's first (the stand-in plays from the second), so its n-th
// ten seconds of play end on frame 600 n + 1.
TEST_F(SimulatedPlayRun, BreaksAndOffersComeOnWholeFramesOfPlayOnly) {
    struct Case {
        const char* name;
        long pauseFrom, pauseTo;  // frames the app spends in the background, [from, to)
        long frames;
        std::vector<long> breaks;  // the first ones
        std::vector<long> videos;
    };
    const Case cases[] = {
        // Ten minutes of 1/60 s frames summed in float fall a frame short of a minute.
        {"six minutes without drift",
         0,
         0,
         21602,
         {601, 1201, 1801, 2401, 3001, 3601, 4201},
         {3601, 21601}},
        {"the background stops play",
         1000,
         1300,
         4000,
         {601, 1501, 2101, 2701, 3301, 3901},
         {3901}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        breaks.clear();
        videos.clear();
        VantorLib::Configuration::InterShowPeriod = 1e6f;  // no interstitial
        world.CreateObject("SimulatedPlay")->Attach<SimulatedPlay>();
        const long start = Frame();
        for (long f = start + 1; f <= start + c.frames; ++f) {
            world.SetAppPaused(f - start >= c.pauseFrom && f - start < c.pauseTo);
            world.Step();
        }
        world.SetAppPaused(false);
        for (long& b : breaks) b -= start - 1;
        for (long& v : videos) v -= start - 1;
        ASSERT_GE(breaks.size(), c.breaks.size());
        EXPECT_EQ(std::vector<long>(breaks.begin(), breaks.begin() + c.breaks.size()), c.breaks);
        EXPECT_EQ(videos, c.videos);
        world.Destroy(world.Find("SimulatedPlay"));
        world.Step();
    }
}

TEST_F(SimulatedPlayRun, TheAdBreakScreenStopsPlayAndAnOfferDueWithItsBreakComesAfterIt) {
    world.CreateObject("SimulatedPlay")->Attach<SimulatedPlay>();
    long screenDown = -1;
    for (int f = 0; f < 4500; ++f) {
        const bool breaking = timing->isAdBreaking();
        world.Step();
        if (breaking && !timing->isAdBreaking() && screenDown < 0) screenDown = Frame();
    }
    ASSERT_GE(breaks.size(), 7u);
    const long minuteBreak = breaks[5];
    ASSERT_GT(screenDown, minuteBreak + 60) << "the minute's break brought the break screen";
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_GE(videos[0], screenDown);
    EXPECT_LE(videos[0], screenDown + 1) << "the offer as play resumes";
    EXPECT_EQ(breaks[6], videos[0] + 600) << "ten seconds of play after the screen went";
}

}  // namespace
