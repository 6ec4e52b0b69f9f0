/*
 * Isolates tests from one another although the ad library keeps its state in process-wide
 * singletons and statics. SetUp gives the test its own folder, makes the member host the current
 * one, resets the library and starts the log capture last, so lines written by the reset stay out
 * of it. A test then scripts answers on the host, calls the library or steps the world, and reads
 * the effects back from host.calls and the log. A fixture derived from AdsTest calls the base
 * SetUp first and the base TearDown last.
 */
#pragma once
// A fixture for the ad mediation: a world stepped at 1/60 s with a seeded random source, a
// scripted host, a temporary data folder, the library's process-wide state back at its start
// values, and the log lines of the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/host/scripted_host.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/ad_stats.h"
#include "servicelib/ads/bridges/android_plugin_callback.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/services/state/ading.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/consent.h"
#include "servicelib/services/state/download_limits.h"
#include "support/log_capture.h"

class AdsTest : public ::testing::Test {
  public:
    void SetUp() override {
        namespace fs = std::filesystem;
        // The process id keeps parallel runs apart and the test name keeps the tests of one
        // process apart; the removal below clears what an earlier run may have left under the same
        // name.
        dir = fs::temp_directory_path() /
              ("strandix-ads-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        // The paths must point at the new folder before the preferences are reloaded.
        engine::paths::Configure(dir.string(), "");
        engine::Preferences::Reload();

        // With this step frames convert directly to time: 60 frames are one second.
        world.clock().SetFixedStep(1.0f / 60.0f);
        world.random().Seed(20261223);
        engine::HostActivity::SetCurrent(&host);
        ResetLibrary();

        logCapture.emplace();
    }
    void TearDown() override {
        logCapture.reset();
        // The host is a member and dies with the fixture, so the global pointer to it is cleared
        // first.
        engine::HostActivity::SetCurrent(nullptr);
        ResetLibrary();
        std::filesystem::remove_all(dir);
    }

    // Being static, it cannot touch the members. A test that loops over cases has to clear the
    // world, host.calls and the log itself.
    static void ResetLibrary() {
        using namespace VantorLib;
        AdBridge::Reset();
        AdsManager::Reset();
        Configuration::RestoreDefaults();
        AdRequestTimer::RestoreDefaultPeriods();
        AdRequestTimer::SetVideoLoads(nullptr);
        Common::instance().adTestOpen = false;
        Common::instance().logOpen = false;
        KestoConfigRequest::SetLoadAds(nullptr);
        KestoConfigRequest::SetAddTimeStore(nullptr);
        KestoConfigRequest::Shutdown.clear();
        KestoConfigRequest::MarketId.clear();
        KestoAdRequest::SetShowTip(nullptr);
        AndroidPluginCallback::SetOnAdStarted(nullptr);
        AndroidPluginCallback::SetOnAdFinished(nullptr);
        AndroidPluginCallback::SetOnRewarded(nullptr);
        AndroidPluginCallback::SetOnRewardFailed(nullptr);
        ConfigServer::SetBaseAddress("");
        Ading::instance().DelayUnlock();
        ResetStartBudget();
        Consent::Reset();
        AdStats::Reset();
    }

    // Valid between SetUp and TearDown; outside them the optional is empty and must not be
    // dereferenced.
    std::vector<std::string> Logged() const { return logCapture->Lines(); }
    bool LoggedLine(const std::string& line) const { return logCapture->HasLine(line); }
    bool LoggedContaining(const std::string& part) const {
        return logCapture->HasLineContaining(part);
    }
    void ClearLog() { logCapture->Clear(); }

    // The host calls of one method, by the network number they carried.
    std::vector<int> NetworksOf(const std::string& method) const {
        // Order and repeats are kept, so a comparison also checks the sequence of the calls.
        std::vector<int> out;
        for (const auto& c : host.calls)
            if (c.method == method) out.push_back(engine::FirstIntArg(c.args));
        return out;
    }
    // Adds ready answers and withdraws none: networks outside the list keep the answer they had.
    void ReadyFor(const std::string& method, std::initializer_list<int> networks) {
        for (int n : networks) host.Answer(method, n, true);
    }

    std::filesystem::path dir;
    engine::World world;
    engine::ScriptedHost host;
    std::optional<test_support::LogCapture> logCapture;
};
