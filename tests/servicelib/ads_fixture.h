#pragma once
// A fixture for the ad mediation: a world stepped at 1/60 s with a seeded random source, a
// scripted host, a temporary data folder, the library's process-wide state back at its start
// values, and the log lines of the test.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/host/scripted_host.h"
#include "platform/io/paths.h"
#include "platform/io/player_prefs.h"
#include "servicelib/ads/ad_bridge.h"
#include "servicelib/ads/ad_request_timer.h"
#include "servicelib/ads/ading.h"
#include "servicelib/ads/ads_manager.h"
#include "servicelib/ads/android_plugin_callback.h"
#include "servicelib/ads/config_server.h"
#include "servicelib/ads/configuration.h"
#include "servicelib/ads/kesto_ad_request.h"
#include "servicelib/ads/kesto_config_request.h"
#include "servicelib/services/common.h"

class AdsTest : public ::testing::Test {
  public:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() /
              ("strandix-ads-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        engine::paths::Configure(dir.string(), "");
        engine::PlayerPrefs::Reload();

        world.clock().SetFixedStep(1.0f / 60.0f);
        world.random().Seed(20261223);
        engine::HostActivity::SetCurrent(&host);
        ResetLibrary();

        logged = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        spdlog::default_logger()->sinks().push_back(logged);
        previousLevel = spdlog::get_level();
        spdlog::set_level(spdlog::level::debug);
    }
    void TearDown() override {
        std::erase(spdlog::default_logger()->sinks(), logged);
        spdlog::set_level(previousLevel);
        engine::HostActivity::SetCurrent(nullptr);
        ResetLibrary();
        std::filesystem::remove_all(dir);
    }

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
    }

    std::vector<std::string> Logged() const {
        std::vector<std::string> lines;
        for (const auto& m : logged->last_raw())
            lines.emplace_back(m.payload.data(), m.payload.size());
        return lines;
    }
    bool LoggedLine(const std::string& line) const {
        auto lines = Logged();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool LoggedContaining(const std::string& part) const {
        auto lines = Logged();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void ClearLog() {
        auto& sinks = spdlog::default_logger()->sinks();
        std::erase(sinks, logged);
        logged = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(512);
        sinks.push_back(logged);
    }

    // The host calls of one method, by the network number they carried.
    std::vector<int> NetworksOf(const std::string& method) const {
        std::vector<int> out;
        for (const auto& c : host.calls)
            if (c.method == method) out.push_back(engine::FirstIntArg(c.args));
        return out;
    }
    void ReadyFor(const std::string& method, std::initializer_list<int> networks) {
        for (int n : networks) host.Answer(method, n, true);
    }

    std::filesystem::path dir;
    engine::World world;
    engine::ScriptedHost host;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logged;
    spdlog::level::level_enum previousLevel = spdlog::level::info;
};
