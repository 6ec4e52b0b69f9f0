/*
 * Checks writing, reading, naming and cleaning up of files against the real file system. The
 * fixture gives each test an empty folder, so a plain count of its entries shows whether a write
 * left a temporary file behind. Child processes stand for writers that die: one is killed in the
 * middle of its work, another has ended before its leftovers are swept. Refusals are checked
 * through an empty result and, for reads, the reason text.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/io/file_io.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {
class FileIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        dir = fs::temp_directory_path() /
              ("strandix-fileio-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::size_t EntryCount() const {
        // Counts files and folders directly in dir, not what lies deeper. The {} is the end
        // iterator.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
    }
    fs::path dir;
};
}  // namespace

TEST_F(FileIoTest, WriteThenReadGivesTheSameBytesAndLeavesNoTemporaryFile) {
    // The length is given because the text holds a NUL: 9 bytes up to the newline, 1 NUL, 6 for
    // "binary" and 1 for \xff make 17. Without it the string would end after 9.
    const std::string bytes("line one\n\0binary\xff", 17);
    ASSERT_TRUE(io::WriteFileAtomic(dir / "a.json", bytes));
    ASSERT_TRUE(io::WriteFileAtomic(dir / "a.json", bytes + "more"));
    EXPECT_EQ(io::ReadFile(dir / "a.json"), bytes + "more");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FileIoTest, ReadingAMissingFileGivesNothingAndAReason) {
    std::string error;
    EXPECT_FALSE(io::ReadFile(dir / "missing.json", &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos);
}

TEST_F(FileIoTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(io::WriteFileAtomic(dir / "a.json", "old"));
    // The target is a folder: the rename fails, the old file elsewhere is untouched.
    fs::create_directories(dir / "taken");
    fs::create_directories(dir / "taken" / "inner");
    EXPECT_FALSE(io::WriteFileAtomic(dir / "taken", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_EQ(io::ReadFile(dir / "a.json"), "old");
    // The two are a.json and taken; inner lies a level deeper and is not counted.
    EXPECT_EQ(EntryCount(), 2u);  // no temporary file left behind
}

// A writer killed at any moment leaves either the old content or the new, whole.
TEST_F(FileIoTest, AKilledWriterLeavesTheOldOrTheNewFileWhole) {
    // The contents differ in letter and length, so a cut or mixed file equals neither.
    const std::string oldBytes(200000, 'o');
    const std::string newBytes(300000, 'n');
    const auto target = dir / "progress.json";
    // The pause before the kill grows from 500 to 8200 microseconds, so the rounds stop the writer
    // at different points.
    for (int round = 0; round < 12; ++round) {
        // Written before the fork, so the target exists even if the child is killed before its
        // first write.
        ASSERT_TRUE(io::WriteFileAtomic(target, oldBytes));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child never leaves this loop, so it cannot run on into the rest of the test; only
        // the kill ends it.
        if (child == 0) {
            for (;;) {
                io::WriteFileAtomic(target, newBytes);
                io::WriteFileAtomic(target, oldBytes);
            }
        }
        ::usleep(static_cast<useconds_t>(500 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for, so nothing writes while this reads.
        auto got = io::ReadFile(target);
        ASSERT_TRUE(got) << "round " << round;
        EXPECT_TRUE(*got == oldBytes || *got == newBytes)
            << "round " << round << ": " << got->size() << " bytes";
    }
}

TEST(SafeFileName, AcceptsPlainNamesAndRefusesPathsAndEmptyNames) {
    struct Case {
        const char* name;
        bool safe;
    };
    // Two dots are refused even at the end of a name, and a percent sign even when no valid escape
    // follows.
    const Case cases[] = {
        {"promo.gif", true},    {"fill-easy.json", true},
        {"a b.png", true},      {"", false},
        {".", false},           {"..", false},
        {"../x", false},        {"a/b", false},
        {"/etc/passwd", false}, {"a\\b", false},
        {"..\\x", false},       {"x..", false},
        {"tab\tname", false},   {"nl\n", false},
        {"a%zz.png", false},    {"%2e%2e%2fevil.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(io::IsSafeFileName(c.name), c.safe) << '"' << c.name << '"';
    // The explicit length keeps the NUL inside the name; as a plain C string it would be just "a".
    EXPECT_FALSE(io::IsSafeFileName(std::string("a\0b", 3)));
}

TEST_F(FileIoTest, JoinSafeJoinsOnlySafeNames) {
    EXPECT_EQ(io::JoinSafe(dir, "a.gif"), dir / "a.gif");
    EXPECT_FALSE(io::JoinSafe(dir, "../a.gif"));
}

TEST_F(FileIoTest, KeepAsideNumbersItsCopiesAndKeepsTheFirstAndTheNewest) {
    for (int k = 1; k <= 8; ++k) {
        ASSERT_TRUE(io::WriteFileAtomic(dir / "p.json", "copy " + std::to_string(k)));
        const auto aside = io::KeepAside(dir / "p.json");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->filename(),
                  k == 1 ? "p.json.corrupt" : "p.json.corrupt." + std::to_string(k));
    }
    EXPECT_FALSE(fs::exists(dir / "p.json"));
    EXPECT_EQ(io::ReadFile(dir / "p.json.corrupt"), "copy 1");
    // After eight rounds copies 5 to 8 remain beside the unnumbered first, while 2, 3 and 4 are
    // gone. Numbering goes on past the removed ones.
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(fs::exists(dir / ("p.json.corrupt." + std::to_string(k))), k > 4) << k;
    EXPECT_FALSE(io::KeepAside(dir / "missing.json"));
}

TEST_F(FileIoTest, OnlyRegularFilesWithinTheCapAreRead) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that did so
    // would hang here.
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    fs::create_directories(dir / "folder");
    ASSERT_TRUE(io::WriteFileAtomic(dir / "big", std::string(1000, 'x')));
    struct Case {
        const char* what;
        fs::path path;
        std::size_t cap;
        const char* reason;
    } cases[] = {
        {"a FIFO with no writer", dir / "fifo", io::kMaxReadBytes, "not a regular file"},
        {"a device that never ends", "/dev/zero", io::kMaxReadBytes, "not a regular file"},
        {"a folder", dir / "folder", io::kMaxReadBytes, "not a regular file"},
        {"over the cap", dir / "big", 999, "more than 999"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(io::ReadFile(c.path, &why, c.cap)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    // The cap is inclusive: 1000 bytes pass a cap of 1000 and fail one of 999.
    EXPECT_EQ(io::ReadFile(dir / "big", nullptr, 1000)->size(), 1000u);
}

TEST_F(FileIoTest, LeftoverTemporaryFilesOfEndedWritersAreRemoved) {
    // A writer that has ended: a child process that is waited for.
    const pid_t ended = ::fork();
    // _exit ends the child at once, without running the exit handlers copied from the test
    // process.
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // The child has been reaped, so its id no longer names a process; a zombie would still hold
    // it.
    const std::string gone = std::to_string(ended);
    const std::string mine = std::to_string(::getpid());
    // A name is removed only if it has a base name, ".tmp.", the id of an ended process and a
    // further number. The last four rows each lack part of that.
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {"prefs.json.tmp." + gone + ".0", true},
        {"FillFileName.json.tmp." + gone + ".17", true},
        {"prefs.json.tmp." + mine + ".9999", false},  // this process may still rename it
        {"prefs.json", false},
        {"notes.tmp", false},
        {"prefs.json.tmp." + gone, false},
        {"prefs.json.tmp.x.1", false},
        {".tmp." + gone + ".1", false},
    };
    for (const Case& c : cases) ASSERT_TRUE(io::WriteFileAtomic(dir / c.name, "x"));
    EXPECT_EQ(io::RemoveLeftoverTempFiles(dir), 2);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
}
