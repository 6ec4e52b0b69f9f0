// Every file the game reads goes through the file guard: a FIFO (which would block a plain
// read for ever), /dev/zero (which never ends), a folder and a file over the reader's cap are
// each refused at once, with the reader's fallback, for every reader.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/scripted_play.h"
#include "app/ui_script.h"
#include "game/daily/daily_record.h"
#include "game/level/const_data_parameter.h"
#include "game/level/load_file_manager.h"
#include "game/resume/saved_board.h"
#include "game/stats/level_stats.h"
#include "platform/host/host_profile.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "support/temp_path.h"

namespace fs = std::filesystem;

namespace {
using LoadDataManager::LoadFileManager;

// The numeric value appears in failure messages: 0 Fifo, 1 DevZero, 2 Folder, 3 Huge.
enum class Hostile { Fifo, DevZero, Folder, Huge };

// Puts the hostile thing at `path`; a huge file is sparse, one byte over `cap`.
void Make(Hostile kind, const fs::path& path, std::size_t cap) {
    // mkfifo and create_symlink fail on a path that exists, so whatever stands there goes first. A
    // symbolic link is removed itself, not its target.
    fs::remove_all(path);
    switch (kind) {
        case Hostile::Fifo:
            // A fatal assertion here leaves Make only; the calling test goes on.
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Hostile::DevZero:
            fs::create_symlink("/dev/zero", path);
            break;
        case Hostile::Folder:
            fs::create_directories(path / "inside");
            break;
        case Hostile::Huge:
            // Two real bytes, then resize_file extends the file with zeros: for a cap of 64 << 10
            // = 65,536 the size becomes 65,537, the smallest one over the limit.
            ASSERT_TRUE(engine::io::WriteFileAtomic(path, "{}"));
            fs::resize_file(path, cap + 1);
            break;
    }
}

// One table entry per reader. The cap must match the limit the reader itself applies, or the Huge
// case no longer tests the boundary.
struct Reader {
    const char* name;
    const char* file;  // in the data folder, or beside it for the readers named on the command
    bool inDataFolder;
    std::size_t cap;
    // Reads the file at `path` and says whether the reader fell back soundly.
    std::function<bool(const fs::path& path)> readsAsFallback;
};

class GuardedReaders : public ::testing::Test {
  protected:
    // Paths are set before Fresh, so that anything reloaded there is looked up under this test's
    // folder.
    void SetUp() override {
        engine::paths::Configure(data_.string(), std::string(STRANDIX_SOURCE_DIR) + "/assets");
        Fresh();
    }
    // Drops state kept in the process by earlier reads, so that the next read has to go to the
    // file. It is static so that lambdas without a capture can call it.
    static void Fresh() {
        engine::Preferences::Reload();
        DataManager::ConstData::ConstDataParameter::ResetForTests();
        LoadFileManager::ResetForTests();
    }
    const fs::path data_ = test_support::TempPath("strandix-guarded");
    const fs::path outside_ = test_support::TempPath("strandix-guarded-files");
};
}  // namespace

TEST_F(GuardedReaders, AFifoDevZeroAFolderOrAHugeFileIsRefusedByEveryReader) {
    // The files of readers outside the data folder need an existing parent, since neither mkfifo
    // nor create_symlink makes one.
    fs::create_directories(outside_);
    const Reader readers[] = {
        {"host profile", "profile.json", false, engine::HostProfile::kMaxFileBytes,
         [](const fs::path& p) {
             const auto profile = engine::HostProfile::FromFile(p.string());
             return profile.fallback.fill == 1.0 && profile.networks.empty();
         }},
        {"touch script", "touches.txt", false, engine::io::kMaxScriptBytes,
         [](const fs::path& p) {
             return app::RunScriptedPlay({"fill:easy:3", p.string(), false, false}) == 2;
         }},
        {"interface script", "steps.txt", false, engine::io::kMaxScriptBytes,
         [](const fs::path& p) {
             std::string why;
             // Refusal alone is not enough: a reason must be given too.
             return !app::LoadUiScript(p.string(), 450, 800, &why) && !why.empty();
         }},
        {"preferences", "prefs.json", true, engine::io::kMaxReadBytes,
         [](const fs::path&) {
             Fresh();
             return engine::Preferences::ReadInt("Prompt", 7) == 7;
         }},
        {"progress", LoadFileManager::FillFileName, true, engine::io::kMaxReadBytes,
         [](const fs::path&) {
             Fresh();
             LoadDataManager::PackProgress records{};
             LoadFileManager::LoadingFillLevelsData(LoadFileManager::FillFileName, records);
             return records[0] == LoadFileManager::InitialRecord(0) &&
                    records[1] == LoadFileManager::InitialRecord(1);
         }},
        {"material of the shipped data", "stroke.json", false, 64u << 10,
         [this](const fs::path&) {
             // This reader takes a name, not a path, so the shipped-data folder points at outside_
             // during the call. The cache is cleared so that a material loaded earlier cannot
             // answer for the file.
             engine::paths::Configure(data_.string(), outside_.string());
             engine::Resources::ClearCache();
             const bool refused = engine::Resources::LoadMaterial("stroke") == nullptr;
             // The paths are process-wide, so the assets folder is put back before the later
             // readers run.
             engine::paths::Configure(data_.string(), std::string(STRANDIX_SOURCE_DIR) + "/assets");
             return refused;
         }},
        {"level stats", Stats::LevelStats::FileName, true, engine::io::kMaxReadBytes,
         [](const fs::path&) {
             return !Stats::LevelStats::Load().Best({true, 0, 1}).has_value();
         }},
        {"daily record", Daily::DailyRecord::FileName, true, engine::io::kMaxReadBytes,
         [](const fs::path&) { return Daily::DailyRecord::Load().Streak(20000) == 0; }},
    };
    // Eight readers times four kinds make 32 cases. Each places its own file and removes it, and
    // EXPECT lets the rest run after a failure.
    for (const Reader& r : readers)
        for (Hostile kind : {Hostile::Fifo, Hostile::DevZero, Hostile::Folder, Hostile::Huge}) {
            const fs::path path = (r.inDataFolder ? data_ : outside_) / r.file;
            Make(kind, path, r.cap);
            EXPECT_TRUE(r.readsAsFallback(path)) << r.name << ", case " << static_cast<int>(kind);
            // Nothing the reader did reached past the thing itself.
            if (kind == Hostile::Folder) {
                // The inner folder shows that a refusal did not delete or move the tree.
                EXPECT_TRUE(fs::is_directory(path / "inside")) << r.name;
            }
            std::error_code ec;
            // The error_code overload keeps a failed clean-up from throwing. The loop below also
            // removes entries with .corrupt in their names, so that no case inherits them.
            fs::remove_all(path, ec);
            for (const auto& entry : fs::directory_iterator(data_, ec))
                if (entry.path().filename().string().find(".corrupt") != std::string::npos)
                    fs::remove_all(entry.path(), ec);
        }
}

// A data file that is a symbolic link to a file elsewhere: what the game writes or deletes is
// the link in the data folder, never the file it points to.
TEST_F(GuardedReaders, WritesAndDeletesStayInsideTheDataFolderThroughSymbolicLinks) {
    fs::create_directories(outside_);
    const fs::path target = outside_ / "someone-elses.json";
    struct Writer {
        const char* name;
        const char* file;
        std::function<void()> run;
    } writers[] = {
        {"saved board", Resume::kResumeFile,
         [] {
             Resume::SaveBoard({true, 0, 3, {1, 2}, 7, 0});
         }},
        {"forgotten board", Resume::kResumeFile, [] { Resume::ForgetSavedBoard(); }},
        {"preferences", "prefs.json", [] { engine::Preferences::WriteInt("Prompt", 5); }},
        {"progress", LoadFileManager::FillFileName,
         [] {
             LoadDataManager::PackProgress records{};
             for (int i = 0; i < 8; ++i)
                 records[static_cast<std::size_t>(i)] = LoadFileManager::InitialRecord(i);
             LoadFileManager::SaveProgress(records, LoadFileManager::FillFileName);
         }},
        {"level stats", Stats::LevelStats::FileName,
         [] {
             Stats::LevelStats::Update([](Stats::LevelStats& s) { s.Record({true, 0, 1}, {}); });
         }},
    };
    for (const Writer& w : writers) {
        // Written anew for each writer, so that damage by one does not fail the next.
        ASSERT_TRUE(engine::io::WriteFileAtomic(target, "outside"));
        Fresh();
        fs::remove_all(data_ / w.file);
        fs::create_symlink(target, data_ / w.file);
        w.run();
        // A deleted or unreadable target reads as an empty text and fails too.
        EXPECT_EQ(engine::io::ReadFile(target).value_or(""), "outside") << w.name;
        // Two outcomes pass: the link replaced by a plain file, or gone. is_symlink is asked first
        // because equivalent can throw when a path is missing, as when a writer deletes the link.
        EXPECT_FALSE(fs::is_symlink(data_ / w.file) && fs::equivalent(data_ / w.file, target))
            << w.name << ": the link was written through";
    }
}
