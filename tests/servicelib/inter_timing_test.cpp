// The interstitial timing: the play-time counter and its saved copy, the breaks that find the
// period reached, the one-second ad-break screen around the ad, and the host's ad events.
#include "ad_show_fixture.h"
#include "servicelib/ads/presentation/ad_presentation.h"
#include "servicelib/ads/requests/ad_request_timer.h"

using namespace VantorLib;
using Kind = engine::CallbackQueue::Kind;

namespace {

// Tests start with the UI built, a timing component that already has its counter, and an
// interstitial ready on the host. Most of them write the counter directly instead of waiting for
// it, ask for a break, step the world through the one-second wait before the ad and the one after
// it, and read the outcome from the host calls, the attribution events and the screen state.
class InterTimingTest : public AdShowTest {
  public:
    void SetUp() override {
        AdShowTest::SetUp();
        BuildUi();
        timing = MakeInterTiming();
        InterReady();
    }
    // The fallback of -1 cannot be a real count, so a key that was never written reads differently
    // from a stored 0.
    float Saved() const { return engine::Preferences::ReadFloat(InterTiming::COUNT_TIME, -1); }
    // Every break screen's state at once, for readable failures.
    std::string Screen() const {
        // The three parts are read separately because they do not change together. Hiding the
        // screen leaves the text's own flag set, so a finished break reads "down+text", while a
        // break that never started reads plain "down".
        return std::string(adBreak->activeFlag() ? "up" : "down") +
               (adBreakText->activeFlag() ? "+text" : "") +
               (timing->isAdBreaking() ? " breaking" : "");
    }

    InterTiming* timing = nullptr;
};

}  // namespace

TEST_F(InterTimingTest, TheCounterAdvancesOneNominalFramePerFrameAndStandsStillInTheBackground) {
    ASSERT_TRUE(timing->timing.has_value());
    // Starting from a known 0 makes the sums exact: 60 frames at 60 per second add 1 s, then 30
    // frames at 30 per second add another, giving 2.
    timing->timing->CurrTime(0);
    world.StepFrames(60);
    EXPECT_NEAR(timing->GetCurrTime(), 1.0f, 1e-4f);
    world.clock().SetTargetFramesPerSecond(30);
    world.StepFrames(30);
    EXPECT_NEAR(timing->GetCurrTime(), 2.0f, 1e-4f) << "frames count at the target rate";
    world.SetAppPaused(true);
    world.StepFrames(120);
    EXPECT_NEAR(timing->GetCurrTime(), 2.0f, 1e-4f);
}

TEST_F(InterTimingTest, ABreakShowsNothingJustBelowThePeriodAndShowsAtThePeriod) {
    struct Case {
        float counter;
        bool shown;
    };
    // The period is reached at equality: 59.9 is refused and 60.0 is due. The refused case has to
    // come first, because the due one leaves a break under way.
    for (Case c : {Case{59.9f, false}, Case{60.0f, true}}) {
        SCOPED_TRACE(c.counter);
        attribution->events.clear();
        timing->timing->CurrTime(c.counter);
        EXPECT_EQ(timing->InterShowTiming("Complete"), c.shown);
        // The name is recorded even when the break is refused.
        EXPECT_EQ(timing->timingName, "Complete");
        if (c.shown) {
            EXPECT_EQ(attribution->events,
                      (std::vector<std::string>{"InterShouldShow", "InterShow_G1"}));
            EXPECT_EQ(timing->GetCurrTime(), 0.0f) << "reset when the break starts";
            EXPECT_EQ(Screen(), "up+text breaking");
        } else {
            EXPECT_TRUE(attribution->events.empty()) << "a break before the period reports nothing";
            EXPECT_EQ(Screen(), "down");
        }
    }
}

TEST_F(InterTimingTest, TheBreakScreenComesUpForASecondThenTheAdThenASecondLaterItGoes) {
    std::vector<std::string> calls;
    // Both callbacks write down the screen at the moment they run, so the list shows the order as
    // well as the calls: the first must still see everything down, the second must see the screen
    // still up.
    timing->SetAdBreakBefore([&] { calls.push_back("before:" + Screen()); });
    timing->SetAdBreakAfter([&] { calls.push_back("after:" + Screen()); });
    timing->timing->CurrTime(75);
    ASSERT_TRUE(timing->InterShowTiming("PauseContinue"));
    EXPECT_EQ(calls, std::vector<std::string>{"before:down"}) << "run before the screen shows";
    // The reset reaches the saved copy too. Otherwise a restart could carry the old 75 s into the
    // next run and show an ad too early.
    EXPECT_EQ(Saved(), 0.0f);

    // The two steps stand on either side of the one-second wait: at 0.95 s no ad has been
    // requested and the ad flag is down, at 1.05 s both have changed.
    StepSeconds(0.95f);
    EXPECT_EQ(host.CountCalls("showInter"), 0);
    EXPECT_FALSE(AdBridge::IsAding());
    StepSeconds(0.1f);
    EXPECT_EQ(NetworksOf("showInter"), std::vector<int>{AD_IRONSRC});
    EXPECT_TRUE(AdBridge::IsAding());
    EXPECT_EQ(GeneralEvents("InterAdsPos"),
              (std::vector<ShownEvent>{{"InterAdsPos", "Position=PauseContinue"}}));
    EXPECT_EQ(Screen(), "up+text breaking") << "the screen stays behind the ad";
    // The first reset was about 1.05 s ago, so a value under 0.1 can only come from a second reset
    // at the request.
    EXPECT_LT(timing->GetCurrTime(), 0.1f) << "reset again when the ad is requested";

    // The second wait began at about 1.0 s and this step ends at about 2.1 s, so the screen has
    // had time to go.
    StepSeconds(1.05f);
    EXPECT_EQ(Screen(), "down+text");
    EXPECT_EQ(calls, (std::vector<std::string>{"before:down", "after:up+text breaking"}));
    // The objects that carried the two waits must remove themselves, or one pair would pile up
    // with each break.
    EXPECT_EQ(world.FindIncludingInactive("InterShowTimer"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("HiddenTimer"), nullptr);
}

TEST_F(InterTimingTest, ASecondBreakRightAfterTheAdWasRequestedShowsNothing) {
    timing->timing->CurrTime(60);
    ASSERT_TRUE(timing->InterShowTiming("CompleteToNext"));
    StepSeconds(1.1f);
    // The first break's events are dropped so that the list shows only what the second ask
    // reports. The counter stands near 0.1 s, far below the period.
    attribution->events.clear();
    EXPECT_FALSE(timing->InterShowTiming("GameBackToLevel"));
    EXPECT_TRUE(attribution->events.empty());
    // Two more seconds give a break started by mistake the time to reach its own ad request, which
    // the count would then show.
    StepSeconds(2);
    EXPECT_EQ(host.CountCalls("showInter"), 1);
}

TEST_F(InterTimingTest, WithAZeroPeriodABreakUnderWayIsNotStartedAgain) {
    // With a period of 0 the counter is due at any value, so only the check for a break under way
    // can refuse the second ask.
    Configuration::InterShowPeriod = 0;
    ASSERT_TRUE(timing->InterShowTiming("Complete"));
    EXPECT_FALSE(timing->InterShowTiming("CompleteToMain"));
    // 2.2 s covers both one-second waits of the first break.
    StepSeconds(2.2f);
    EXPECT_EQ(host.CountCalls("showInter"), 1);
    EXPECT_EQ(Screen(), "down+text");
}

TEST_F(InterTimingTest, TheBreakScreenStaysUpBehindTheAdUntilASecondAfterTheReturn) {
    timing->timing->CurrTime(60);
    ASSERT_TRUE(timing->InterShowTiming("Complete"));
    StepSeconds(1.05f);
    ASSERT_EQ(host.CountCalls("showInter"), 1);
    StepSeconds(0.2f);
    world.SetAppPaused(true);  // the ad covers the app
    // These five seconds pass with the app paused and must not count towards the wait. In
    // foreground time the test stands at 1.25 s before them, 1.95 s after the next step and 2.1 s
    // at the end, with the screen due to go at about 2.0 s.
    StepSeconds(5);
    world.SetAppPaused(false);
    StepSeconds(0.7f);
    EXPECT_EQ(Screen(), "up+text breaking") << "0.9 s of foreground time so far";
    StepSeconds(0.15f);
    EXPECT_EQ(Screen(), "down+text");
}

TEST_F(InterTimingTest, DueWithoutAReadyAdIsReportedAndTheCounterKeepsRunning) {
    // The ad is missing from the start here, so the break is reported as due and then refused
    // before any screen comes up.
    host.Answer("isInterReady", AD_IRONSRC, false);
    timing->timing->CurrTime(61);
    EXPECT_FALSE(timing->InterShowTiming("CompleteAndRetry"));
    EXPECT_EQ(attribution->events, (std::vector<std::string>{"InterShouldShow", "InterShow_NO"}));
    EXPECT_EQ(Screen(), "down");
    // Had the refusal reset the counter, one frame would leave it near 1/60 instead of above 61.
    world.Step();
    EXPECT_GT(timing->GetCurrTime(), 61.0f) << "the next break asks again";
}

TEST_F(InterTimingTest, TheFirstDueBreakOfTheConfiguredNameIsReportedOncePerProcess) {
    Configuration::AFFirstInterTimingName = "Complete";
    host.Answer("isInterReady", AD_IRONSRC, false);
    // No ad is ready, so no ask resets the counter and all three are due from this one setting.
    // The first has another name and adds only the ordinary pair, the second adds the "First" pair
    // after it, and the third finds the static flag already lowered.
    timing->timing->CurrTime(60);
    timing->InterShowTiming("PauseToMain");
    timing->InterShowTiming("Complete");
    timing->InterShowTiming("Complete");
    EXPECT_EQ(attribution->events,
              (std::vector<std::string>{"InterShouldShow", "InterShow_NO", "InterShouldShow",
                                        "InterShow_NO", "InterFirstShouldShow", "InterFirstShow_NO",
                                        "InterShouldShow", "InterShow_NO"}));
    EXPECT_FALSE(InterTiming::isPlayFirstInter);
}

TEST_F(InterTimingTest, AnAdGoneByTheEndOfTheBreakLowersTheAdOnScreenFlag) {
    timing->timing->CurrTime(75);
    ASSERT_TRUE(timing->InterShowTiming("Complete"));
    // The ad was ready when the break began, so this exercises the second question, asked when the
    // screen has had its second.
    host.Answer("isInterReady", AD_IRONSRC, false);  // expired during the break
    StepSeconds(1.1f);
    EXPECT_EQ(host.CountCalls("showInter"), 0);
    EXPECT_FALSE(AdBridge::IsAding()) << "no ad opens, so no ad is on screen";
}

TEST_F(InterTimingTest, WithoutTheBreakScreenTheAdIsRequestedAtOnce) {
    world.Destroy(adBreak);
    world.Step();
    timing->timing->CurrTime(60);
    int before = 0;
    // The callback belongs to the break screen. With no screen there is no wait, the ad is
    // requested inside the call, and the callback must not run.
    timing->SetAdBreakBefore([&] { ++before; });
    EXPECT_TRUE(timing->InterShowTiming("Complete"));
    EXPECT_EQ(host.CountCalls("showInter"), 1);
    EXPECT_FALSE(timing->isAdBreaking());
    EXPECT_EQ(before, 0);
}

TEST_F(InterTimingTest, ABreakScreenBelowAnInactiveUiRootIsNotUsed) {
    // Only the root is switched off. The lookup then finds nothing below it, and the ad is
    // requested at once as if the screen did not exist.
    ui->SetActiveFlag(false);
    timing->timing->CurrTime(60);
    EXPECT_TRUE(timing->InterShowTiming("Complete"));
    EXPECT_EQ(host.CountCalls("showInter"), 1);
    EXPECT_EQ(timing->FindObject("VantorUI", "AdBreak"), nullptr);
    // The root's flag decides, not the flags further down: with the root active again the text is
    // found although its screen is still inactive.
    ui->SetActiveFlag(true);
    EXPECT_EQ(timing->FindObject("VantorUI", "AdBreakText"), adBreakText)
        << "found below an inactive screen";
}

TEST_F(InterTimingTest, TheDelayedAskComesHalfASecondLater) {
    // 100 is well past the period, so the delay alone keeps the screen down at 0.45 s and lets it
    // up by 0.55 s.
    timing->timing->CurrTime(100);
    timing->InterDelayShowTiming("GameBackToLevel");
    StepSeconds(0.45f);
    EXPECT_EQ(Screen(), "down");
    StepSeconds(0.1f);
    EXPECT_EQ(Screen(), "up+text breaking");
    EXPECT_EQ(timing->timingName, "GameBackToLevel");
}

TEST_F(InterTimingTest, TheSavedValueIsWrittenOnlyPastTwentySecondsAheadOfIt) {
    struct Case {
        float saved, counter;
        bool written;
    };
    // The lead must be greater than 20, not equal to it: 50.0 over a saved 30 leads by exactly 20
    // and is not written, 50.5 leads by 20.5 and is.
    for (Case c : {Case{0, 20.0f, false}, Case{0, 20.02f, true}, Case{30, 50.0f, false},
                   Case{30, 50.5f, true}}) {
        SCOPED_TRACE(c.counter);
        engine::Preferences::WriteFloat(InterTiming::COUNT_TIME, c.saved);
        timing->timing->CurrTime(c.counter);
        timing->SaveTime();
        EXPECT_FLOAT_EQ(Saved(), c.written ? c.counter : c.saved);
    }
}

TEST_F(InterTimingTest, AfterFiftySecondsOfPlayTheSavedValueTrailsByAtMostTwenty) {
    StepSeconds(50);
    // Writes fall just past 20 s and 40 s, so the copy should stand near 40. The bounds check the
    // promise of at most 20 s lost rather than the exact moment of a write.
    EXPECT_GE(Saved(), 30.0f);
    EXPECT_LE(Saved(), 50.0f);
}

TEST_F(InterTimingTest, TheConfigurationCarriesTheSavedCounterIntoTheNewRun) {
    StepSeconds(50);
    const float saved = Saved();
    // The app quits; the next run starts counting from 0 until the configuration arrives.
    world.Destroy(timing->sceneObject());
    world.Step();
    engine::Preferences::Reload();
    InterTiming* next = MakeInterTiming();
    // Five seconds of play make the counter differ from 0, so that adding (about 5 + 40) can be
    // told from replacing (40). They are also too few for the new run to overwrite the saved copy
    // first.
    StepSeconds(5);
    const float before = next->GetCurrTime();
    ASSERT_TRUE(KestoConfigRequest::ProcessItemData({{"AdTimeStore", "1"}}));
    EXPECT_NEAR(next->GetCurrTime(), before + saved, 1e-3f);
    ASSERT_TRUE(KestoConfigRequest::ProcessItemData({{"AdTimeStore", "0"}}));
    EXPECT_NEAR(next->GetCurrTime(), before + saved, 1e-3f) << "only when switched on";
}

TEST_F(InterTimingTest, CarryingOverBeforeTheStartSeedsTheCounterAndAMissingKeyIsZero) {
    engine::Preferences::WriteFloat(InterTiming::COUNT_TIME, 42);
    world.Destroy(timing->sceneObject());
    world.Step();
    // The component is attached but not yet stepped, so its start has not run. The saved 42 must
    // survive that start, which then adds one frame of 1/60 s.
    auto* fresh = world.CreateObject("InterTiming")->Attach<InterTiming>();
    fresh->AddTimeStore();
    world.Step();
    EXPECT_NEAR(fresh->GetCurrTime(), 42.0f + 1.0f / 60, 1e-4f) << "the start keeps the counter";

    // With the key gone the call stores a 0 itself. The helper's -1 fallback proves that the 0 is
    // really there.
    engine::Preferences::Forget(InterTiming::COUNT_TIME);
    fresh->AddTimeStore();
    EXPECT_TRUE(engine::Preferences::Has(InterTiming::COUNT_TIME));
    EXPECT_EQ(Saved(), 0.0f);
}

TEST_F(InterTimingTest, ABreakBeforeTheComponentStartedFindsNoCounter) {
    world.Destroy(timing->sceneObject());
    world.Step();
    // Without a step there is no start and so no counter. Asking must answer "no break" and 0
    // instead of reading an empty value.
    auto* fresh = world.CreateObject("InterTiming")->Attach<InterTiming>();
    EXPECT_FALSE(fresh->InterShowTiming("Complete"));
    EXPECT_EQ(fresh->GetCurrTime(), 0.0f);
}

TEST_F(InterTimingTest, ASecondInstanceRemovesItsOwnObject) {
    world.CreateObject("copy")->Attach<InterTiming>();
    // The newcomer gives way: the existing instance stays registered, and the second one's whole
    // object goes, not only the component.
    world.Step();
    EXPECT_EQ(InterTiming::Instance, timing);
    EXPECT_EQ(world.FindIncludingInactive("copy"), nullptr);
    EXPECT_TRUE(timing->sceneObject()->IsPersistent());
}

TEST_F(InterTimingTest, TheHostsCloseBringsTheGroupsPreloadForwardAndRaisesTheFinishedEvent) {
    auto* loads = world.CreateObject("AdRequestTimer")->Attach<AdRequestTimer>();
    HostPump::Ensure(world);
    AndroidPluginCallback::Register();
    int started = 0, finished = 0;
    AdsManager::instance().SetAdStarted([&] { ++started; });
    AdsManager::instance().SetAdFinished([&] { ++finished; });
    StepSeconds(30);
    // The clock must be well away from 0 here, or moving it to half its period later would not
    // show that the close did it.
    ASSERT_GT(loads->P1Timer(), 25.0f);

    host.Raise(Kind::Opened, AD_IRONSRC);
    host.Raise(Kind::Closed, AD_IRONSRC);
    // The raised events wait in a queue until a step delivers them.
    world.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 1);
    // The clock passes when it reaches its period, so setting it to half leaves half a period
    // until the next preload.
    EXPECT_NEAR(loads->P1Timer(), AdRequestTimer::adP1CheckTime / 2, 0.05f);
    EXPECT_TRUE(LoggedLine("--OnAdFinished AD_IRONSRC group 1"));

    ClearLog();
    // Text that is no network number still raises the finished event, since listeners wait for it,
    // but no network or group is logged.
    timing->OnAdFinished("not a number");
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(LoggedContaining("--OnAdFinished"));
}

TEST_F(InterTimingTest, TheDebugOverlayShowsTheAdStateEveryThirtyFrames) {
    Common::instance().logOpen = true;
    host.versionCode = 57;
    // Half a second later the counter reads about 12.7 and the overlay shows 12, so the value is
    // cut and not rounded.
    timing->timing->CurrTime(12.2f);
    world.StepFrames(29);
    EXPECT_EQ(logText->text, "");
    world.Step();
    EXPECT_EQ(logText->text, "12-60 1-0-0-0-t0 0-0-0-0-t0 0-0-0\nv0.1.0-b57 bg-0 t1-0 t2-0");
    EXPECT_EQ(logText->color, Configuration::logColor);
    EXPECT_EQ(timing->frame_count, 0);

    // The switch off again: the overlay is emptied, not left with its last state.
    Common::instance().logOpen = false;
    // One frame is enough to empty the text; switching off does not wait for the thirty-frame
    // turn.
    world.Step();
    EXPECT_EQ(logText->text, "");
}

TEST_F(InterTimingTest, WithoutTheOverlayTextTheFrameCountStillStartsAgain) {
    world.Destroy(logText->sceneObject());
    world.Step();
    Common::instance().logOpen = true;
    world.StepFrames(30);
    EXPECT_EQ(timing->frame_count, 0);
    // The name matches the removed text. A lookup that failed once must be tried again at the next
    // turn, or the overlay would stay blank.
    auto* text = world.CreateObject("LogShowText", ui)->Attach<engine::Text>();
    world.StepFrames(30);
    EXPECT_NE(text->text, "") << "looked up again";
}

TEST_F(InterTimingTest, TheFacadeAsksTheLiveTiming) {
    timing->timing->CurrTime(60);
    EXPECT_TRUE(AdPresentation::InterShowTiming("Complete"));
    world.Destroy(timing->sceneObject());
    world.Step();
    // The facade must notice that the component is gone and answer false instead of using the
    // destroyed one.
    EXPECT_FALSE(AdPresentation::InterShowTiming("Complete"));
}

// The counter keeps whole frames: 3 600 frames of 1/60 s read exactly 60 s, so a break at
// exactly the period shows (a float adding 1/60 each frame reads 59.999256 and misses it);
// the preload clocks keep their periods the same way.
TEST_F(InterTimingTest, ThreeThousandSixHundredFramesAreExactlyTheSixtySecondPeriod) {
    struct Case {
        int fps;
        int frames;
        bool due;
    };
    for (Case c : {Case{60, 3600, true}, Case{60, 3599, false}, Case{30, 1800, true},
                   Case{144, 8640, true}}) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames at " << c.fps);
        Ading::instance().DelayUnlock();  // the ad of the case before has closed
        StepSeconds(1);
        world.clock().SetTargetFramesPerSecond(c.fps);
        // The reset follows the second of stepping, which has moved the counter; the frames below
        // must start from 0 to add up exactly.
        timing->ResetSaveTime();
        // The counter is ticked directly, so only it advances. 3599 frames at 60 per second make
        // 59.983 s and are not due; 8640 at 144 make exactly 60.
        for (int k = 0; k < c.frames; ++k) timing->timing->TickTiming();
        EXPECT_EQ(timing->timing->CurrSeconds() >= 60.0, c.due) << timing->timing->CurrSeconds();
        EXPECT_EQ(timing->InterShowTiming("Complete"), c.due);
        // A break that started needs both waits to finish before the next case asks.
        StepSeconds(2.2f);
    }
}

TEST_F(InterTimingTest, PreloadClocksPassAtExactlyTheirPeriod) {
    auto* loads = world.CreateObject("AdRequestTimer")->Attach<AdRequestTimer>();
    world.Step();
    const int p1 = AdRequestTimer::adP1CheckTime;
    // The step above already counted one frame, so after these the clock is one frame short of its
    // period. The next frame reaches it and the clock starts again from 0.
    world.StepFrames(p1 * 60 - 2);
    EXPECT_NEAR(loads->P1Timer(), static_cast<float>(p1) - 1.0f / 60, 1e-4f);
    world.StepFrames(1);
    EXPECT_EQ(loads->P1Timer(), 0.0f) << "the pass came at exactly " << p1 << " s";
}

// One ad at a time: the break's rules are checked again when its screen has had its second,
// so a video shown meanwhile, or an ad still on screen, takes the interstitial's place.
TEST_F(InterTimingTest, ABreakEndsWithoutItsInterstitialWhenAnotherAdCameMeanwhile) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool shown;
    };
    // The counter reset drops the break below its period, and the lock raises the ad flag, so the
    // two refusals come from different rules. The first case shows that the ad does come when
    // neither happens.
    const Case cases[] = {
        {"nothing else", [] {}, true},
        {"a video shown in the break's second", [this] { timing->ResetSaveTime(); }, false},
        {"a full-screen ad still on screen", [] { AdBridge::LockAding(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ading::instance().DelayUnlock();
        StepSeconds(1);
        // Host calls add up over the cases, so only the difference belongs to this one.
        const int before = host.CountCalls("showInter");
        timing->timing->CurrTime(60);
        ASSERT_TRUE(timing->InterShowTiming("Complete"));
        // The change falls between the start of the break and the second check at 1.0 s; the next
        // step ends at 1.1 s, just after it.
        StepSeconds(0.5f);
        c.meanwhile();
        StepSeconds(0.6f);
        EXPECT_EQ(host.CountCalls("showInter") - before, c.shown ? 1 : 0);
        if (!c.shown) {
            EXPECT_EQ(Screen(), "down+text") << "the screen goes at once";
        }
        StepSeconds(1.1f);
        EXPECT_FALSE(timing->isAdBreaking());
    }
    // And a break does not start over an ad on screen.
    AdBridge::LockAding();
    timing->timing->CurrTime(60);
    EXPECT_FALSE(timing->InterShowTiming("Complete"));
    // The lock lives in a singleton, so it is released before the test ends.
    Ading::instance().DelayUnlock();
}
