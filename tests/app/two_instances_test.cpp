// Two games on one data folder: one reads the progress, then the other passes two levels while
// the first is held; when the first passes its level, neither game's passes are lost.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "support/run_binary.h"
#include "support/temp_path.h"

namespace fs = std::filesystem;

namespace {
std::string Progress(int passed) {
    auto items = engine::json::Json::array();
    for (int pack = 0; pack < 8; ++pack)
        items.push_back({{"TotalLevel", 200},
                         {"OpenLevel", pack == 0 ? passed + 1 : 1},
                         {"PassLevel", pack == 0 ? passed : 0},
                         {"Star", pack == 0 ? passed : 0},
                         {"Lock", pack > 0}});
    return engine::json::Pretty({{"Items", items}});
}

engine::json::Json EasyRecord(const fs::path& dir) {
    const auto doc =
        engine::json::Parse(engine::io::ReadFile(dir / "FillFileName.json").value_or(""));
    return doc ? (*doc)["Items"][0] : engine::json::Json();
}
}  // namespace

TEST(TwoInstances, APassWrittenByOneGameSurvivesTheOtherGamesLaterPass) {
    const fs::path dir = test_support::TempPath("strandix-two");
    const fs::path scripts = test_support::TempPath("strandix-two-scripts");
    fs::create_directories(dir);
    fs::create_directories(scripts);
    ASSERT_TRUE(engine::io::WriteFileAtomic(dir / "FillFileName.json", Progress(33)));
    // No unfinished board is kept between the runs: each opens its level afresh.
    ASSERT_TRUE(engine::io::WriteFileAtomic(dir / "prefs.json", R"({"resumeBoard": 0})"));
    auto args = [&](int level, const fs::path& script, bool dump = false) {
        std::vector<std::string> a = {"--headless",     "--mute",
                                      "--data-dir",     dir.string(),
                                      "--play",         "fill:easy:" + std::to_string(level),
                                      "--touch-script", script.string()};
        if (dump) a.push_back("--dump-board");
        return a;
    };
    // The solutions of levels 34 and 35, from the boards as laid out.
    ASSERT_TRUE(engine::io::WriteFileAtomic(scripts / "wait", "wait 1\n"));
    for (int level : {34, 35}) {
        test_support::RunningBinary dump(STRANDIX_BINARY, args(level, scripts / "wait", true));
        ASSERT_EQ(dump.Wait(), 0);
        const auto board = engine::json::Parse(dump.output().substr(0, dump.output().find('\n')));
        ASSERT_TRUE(board && board->contains("cells")) << dump.output().substr(0, 200);
        const std::string solution = test_support::FillSolutionScript(*board);
        ASSERT_TRUE(engine::io::WriteFileAtomic(scripts / std::to_string(level), solution));
        // The first game waits a while on its board before it draws the solution.
        if (level == 34) {
            ASSERT_TRUE(engine::io::WriteFileAtomic(scripts / "late34", "wait 1200\n" + solution));
        }
    }
    ASSERT_EQ(EasyRecord(dir)["PassLevel"], 33);

    // A has read the progress (its board is printed once laid out) and is held there.
    test_support::RunningBinary a(STRANDIX_BINARY, args(34, scripts / "late34", true));
    ASSERT_TRUE(a.WaitForFirstLine(std::chrono::seconds(30)));
    a.Pause();
    // B passes 34 and then 35.
    for (int level : {34, 35}) {
        test_support::RunningBinary b(STRANDIX_BINARY,
                                      args(level, scripts / std::to_string(level)));
        ASSERT_EQ(b.Wait(), 0);
        EXPECT_TRUE(b.Printed("over"));
    }
    ASSERT_EQ(EasyRecord(dir)["PassLevel"], 35);
    // A passes 34 after B's passes are on file.
    a.Resume();
    ASSERT_EQ(a.Wait(), 0);
    EXPECT_TRUE(a.Printed("over"));
    const auto record = EasyRecord(dir);
    EXPECT_EQ(record["PassLevel"], 35) << record.dump();
    EXPECT_EQ(record["OpenLevel"], 36) << record.dump();
    EXPECT_EQ(record["Star"], 35) << record.dump();
}
