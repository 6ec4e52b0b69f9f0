// Where the folders are: the cache beside a named data folder or in the XDG cache home, the
// shipped data beside the program (bin/../share/strandix) unless named.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/paths.h"

namespace {
namespace fs = std::filesystem;
namespace paths = engine::paths;

// Gives each test an empty temporary folder and an environment without the variables in kNames, so
// the settings of whoever runs the tests can't change the results. The destructor puts the old
// values back and removes the folder.
class PathsTest : public ::testing::Test {
  protected:
    PathsTest() {
        // mkdtemp writes the final name into this buffer, so it has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/strandix-paths-XXXXXX";
        root_ = mkdtemp(pattern);
        for (const char* name : kNames) {
            const char* v = std::getenv(name);
            // The value is copied before the variable is removed, and nullopt keeps "not set"
            // apart from "set but empty" for the restore.
            saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
            ::unsetenv(name);
        }
    }
    ~PathsTest() override {
        // Entries of saved_ match kNames by index, as the constructor pushes one for each name in
        // order.
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(kNames[i]);
        }
        std::error_code ec;
        // The error_code form doesn't throw on a failed removal, which matters inside a
        // destructor.
        fs::remove_all(root_, ec);
    }
    static constexpr const char* kNames[] = {"STRANDIX_DATA_DIR", "STRANDIX_ASSETS_DIR",
                                             "XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"};
    fs::path root_;
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(PathsTest, TheCacheFollowsTheDataFolderOrTheXdgCacheHome) {
    struct Case {
        const char* what;
        std::string flag, dataEnv, xdgCache, home;
        fs::path data, cache;
    };
    const fs::path r = root_;
    // The first two cases also set XDG_CACHE_HOME, to show that a named data folder takes the
    // cache with it all the same.
    const Case cases[] = {
        {"the flag", (r / "d").string(), "", (r / "xc").string(), "", r / "d", r / "d/cache"},
        {"the variable", "", (r / "e").string(), (r / "xc").string(), "", r / "e", r / "e/cache"},
        {"XDG", "", "", (r / "xc").string(), (r / "h").string(), r / "h/.local/share/strandix",
         r / "xc/strandix"},
        {"home only", "", "", "", (r / "h").string(), r / "h/.local/share/strandix",
         r / "h/.cache/strandix"},
    };
    for (const Case& c : cases) {
        for (auto [name, value] :
             {std::pair{"STRANDIX_DATA_DIR", &c.dataEnv}, std::pair{"XDG_CACHE_HOME", &c.xdgCache},
              std::pair{"HOME", &c.home}}) {
            // An empty value stands for "not set", and unsetting it also clears what the previous
            // case left behind.
            if (value->empty())
                ::unsetenv(name);
            else
                ::setenv(name, value->c_str(), 1);
        }
        // Configure comes after the environment is in place and is called again for every case.
        paths::Configure(c.flag, "");
        EXPECT_EQ(paths::PrivateDataPath(), c.data) << c.what;
        EXPECT_EQ(paths::CachePath(), c.cache) << c.what;
    }
}

TEST_F(PathsTest, ShippedDataLiesBesideTheProgramUnlessNamed) {
    ::setenv("HOME", root_.c_str(), 1);
    paths::Configure((root_ / "d").string(), "");
    // This test program lives one folder below the build tree, as bin/ below a prefix.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    // The first parent_path drops the program's name and the second its folder.
    EXPECT_EQ(paths::ShippedDataPath(), exe.parent_path().parent_path() / "share" / "strandix");
    EXPECT_TRUE(fs::is_regular_file(paths::ShippedDataPath() / "fill-easy.json"))
        << "the build tree links share/strandix to the checkout's assets";

    ::setenv("STRANDIX_ASSETS_DIR", (root_ / "env").c_str(), 1);
    paths::Configure((root_ / "d").string(), "");
    EXPECT_EQ(paths::ShippedDataPath(), root_ / "env");
    // The variable is still set here, so this shows that the flag wins over it.
    paths::Configure((root_ / "d").string(), (root_ / "flag").string());
    EXPECT_EQ(paths::ShippedDataPath(), root_ / "flag");
}

}  // namespace
