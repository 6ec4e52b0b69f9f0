#pragma once
// A fixture for the promotion pieces: a world stepped at 1/60 s, a scripted host, temporary
// private and shipped data folders, a "server" folder reached through file:// addresses, and
// the log lines of the test. File reads finish on a worker thread, so StepUntil steps frames
// (with a short real pause between them) until a condition holds.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/world.h"
#include "platform/host/scripted_host.h"
#include "platform/io/paths.h"
#include "platform/io/web_request.h"
#include "support/log_capture.h"

class PromoTest : public ::testing::Test {
  public:
    void SetUp() override {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() /
               ("strandix-promo-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "assets");
        fs::create_directories(root / "server");
        engine::paths::Configure((root / "data").string(), (root / "assets").string());
        world.clock().SetFixedStep(1.0f / 60.0f);
        world.random().Seed(7);
        engine::HostActivity::SetCurrent(&host);
        logCapture.emplace();
    }
    void TearDown() override {
        logCapture.reset();
        engine::HostActivity::SetCurrent(nullptr);
        std::filesystem::remove_all(root);
    }

    // Steps frames until `done` holds; false after about five seconds.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 5000; ++i) {
            if (done()) return true;
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string ServerUrl() const { return engine::FileUrl((root / "server").string()) + "/"; }

    std::vector<std::string> Logged() const { return logCapture->Lines(); }
    bool LoggedLine(const std::string& line) const { return logCapture->HasLine(line); }
    bool LoggedContaining(const std::string& part) const {
        return logCapture->HasLineContaining(part);
    }

    std::filesystem::path root;
    engine::World world;
    engine::ScriptedHost host;
    std::optional<test_support::LogCapture> logCapture;
};
