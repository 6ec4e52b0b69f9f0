// The dispatch by network number: every row of the adapter table, run through every operation
// with every network switched on and the host answering yes to every question.
#include <string>

#include "ads_fixture.h"
#include "servicelib/ads/bridges/ad_dispatch.h"
#include "servicelib/ads/bridges/video_dispatch.h"

using namespace VantorLib;

namespace {

using NetworkAdaptersTest = AdsTest;

// Runs every network number through the same eleven dispatch calls and compares the outcome with a
// table row. All networks are switched on and the host answers yes, so a false answer or an absent
// host call comes from the dispatch and its bridge, not from the setup. The sequence of host
// calls, the answers, the log line and the ad flag are checked for each number. State is reset
// between rows, so they do not influence each other.
struct Case {
    int network;
    // The host calls, in order, of Init, BannerReady, BannerPreLoad, BannerShow, RemoveBanner,
    // InterReady, InterPreLoad, InterShow, VideoReady, VideoShow and VideoPreLoad.
    const char* hostCalls;
    bool bannerNetwork;
    bool bannerReady;
    bool interReady;
    bool videoReady;
    bool videoShown;        // VideoShow answered that a bridge took the request
    // Null means that no line is expected, and the log check is then skipped.
    const char* videoLine;  // logged by VideoShow
    bool adOnScreen;        // the ad flag raised by the show calls
};

const char* const kHosted =
    "initAds isInterReady loadInter showInter isVideoReady showVideo loadVideo";

// ADMOB counts as a banner network yet is not banner-ready, because its banner question never
// reaches the host. IRONSRC has no loadVideo, so VideoPreLoad passes nothing on. Some networks
// take VideoShow without any host call. AD_NONE and AD_NUM must do nothing at all.
const Case kCases[] = {
    {AD_GDT, "", false, false, false, false, false, nullptr, false},
    {AD_ADMOB, kHosted, true, false, true, true, true, "--show video admob ", false},
    {AD_CHARTBOOST, kHosted, false, false, true, true, true, "--video chartboost ready", false},
    {AD_APPLOVIN, "", true, false, false, false, true, "--show video applovin ", true},
    {AD_IRONSRC,
     "initAds isBannerReady loadBanner showBanner removeBanner isInterReady loadInter showInter "
     "isVideoReady showVideo",
     true, true, true, true, true, "--show video ironsrc ", false},
    {AD_VUNGLE, kHosted, false, false, true, true, true, "--show video vungle", false},
    {AD_UNITY, "", true, false, false, false, true, "--video unity ready", false},
    {AD_FACEBOOK, kHosted, true, false, true, true, true, "--show video facebook ", false},
    {AD_BYTEDANCE, "", false, false, false, false, true, "--show video bytedance ", false},
    {AD_UPLTV, "", true, false, false, false, true, "--show video upltv ", false},
    {AD_COMPETITOR, "", false, false, false, false, true, "--show video competitor ", false},
    {AD_NONE, "", false, false, false, false, false, nullptr, false},
    {AD_NUM, "", false, false, false, false, false, nullptr, false},
};

TEST_F(NetworkAdaptersTest, EachNetworkNumberReachesItsOwnBridge) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("network " + std::to_string(c.network));
        // The reset comes first, so whatever it might send or log is cleared too; the switches are
        // set after it so that they last.
        ResetLibrary();
        host.calls.clear();
        ClearLog();
        for (int k = 0; k < AD_NUM; ++k) AdBridge::SetAdEnable(k, 1);
        for (const char* ask : {"isBannerReady", "isInterReady", "isVideoReady"})
            host.Answer(ask, true);

        // The order of these calls must match the order in the table, since the host calls are
        // compared as one string.
        dispatch::Init(c.network);
        const bool bannerReady = dispatch::BannerReady(c.network);
        dispatch::BannerPreLoad(c.network);
        dispatch::BannerShow(c.network, -15);
        dispatch::RemoveBanner(c.network);
        const bool interReady = dispatch::InterReady(c.network);
        dispatch::InterPreLoad(c.network);
        dispatch::InterShow(c.network);
        const bool videoReady = dispatch::VideoReady(c.network);
        const bool shown = dispatch::VideoShow(c.network);
        dispatch::VideoPreLoad(c.network);

        std::string calls;
        for (const auto& call : host.calls) {
            // Every host call has to carry the number it was dispatched for; the names alone would
            // not show a call made for another network.
            EXPECT_EQ(engine::FirstIntArg(call.args), c.network) << call.method;
            calls += (calls.empty() ? "" : " ") + call.method;
        }
        EXPECT_EQ(calls, c.hostCalls);
        EXPECT_EQ(dispatch::IsBannerNetwork(c.network), c.bannerNetwork);
        EXPECT_EQ(bannerReady, c.bannerReady);
        EXPECT_EQ(interReady, c.interReady);
        EXPECT_EQ(videoReady, c.videoReady);
        EXPECT_EQ(shown, c.videoShown);
        if (c.videoLine) {
            EXPECT_TRUE(LoggedLine(c.videoLine));
        }
        EXPECT_EQ(AdBridge::IsAding(), c.adOnScreen);
    }
}

}  // namespace
