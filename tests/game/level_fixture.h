/*
 * Gives level tests a base class that isolates them from each other and from the player's real
 * files. SetUp points the paths at a folder of its own, drops the singletons and hooks a sink into
 * the default logger; TearDown undoes this. The singletons are reset after the paths are
 * configured, so what a test creates later is built against the new folder. Tests reach the
 * results through the store, the data files and the captured log.
 */
#pragma once
// A fresh private data folder, empty preferences and an empty level store for each test, with
// the log lines of the test kept for checks.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

namespace test_support {

namespace fs = std::filesystem;

inline fs::path LevelFixtures() {
    return fs::path(STRANDIX_TEST_DATA_DIR) / "levels";
}

class LevelDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folder.
        dir = fs::temp_directory_path() /
              ("strandix-level-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        UseAssets(LevelFixtures());
        DataManager::ConstData::ConstDataParameter::ResetForTests();
        DataManager::ConstData::GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        // The ring holds the latest 128 lines; in a test that logs more, the earliest can no
        // longer be found.
        logged = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(128);
        spdlog::default_logger()->sinks().push_back(logged);
    }
    void TearDown() override {
        // The default logger outlives the test, so without this a sink would pile up per test.
        std::erase(spdlog::default_logger()->sinks(), logged);
        DataManager::ConstData::ConstDataParameter::ResetForTests();
        DataManager::ConstData::GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        fs::remove_all(dir);
    }
    // A test may call this again to change the assets; the data folder stays the same, and the
    // preferences are read anew.
    void UseAssets(const fs::path& assets) {
        engine::paths::Configure((dir / "data").string(), assets.string());
        engine::Preferences::Reload();
    }
    fs::path DataFile(const std::string& name) const { return dir / "data" / name; }
    std::string ReadData(const std::string& name) const {
        return engine::io::ReadFile(DataFile(name)).value_or("<missing>");
    }
    // Whether a log line of this test contains the text (and the second text too).
    bool LoggedLine(const std::string& text, const std::string& also = "") const {
        auto lines = logged->last_formatted();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos && l.find(also) != std::string::npos;
        });
    }
    LoadDataManager::LoadFileManager& Store() {
        return LoadDataManager::LoadFileManager::Instance();
    }

    fs::path dir;
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> logged;
};

}  // namespace test_support
