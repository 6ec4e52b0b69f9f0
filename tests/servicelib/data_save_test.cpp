// Files of the private data folder by name.
#include "servicelib/ads/requests/data_save.h"
#include "ads_fixture.h"

using namespace VantorLib;

namespace {
using DataSaveTest = AdsTest;
}  // namespace

TEST_F(DataSaveTest, TextIsWrittenAndReadBackAndHostileNamesAreRefused) {
    DataSave& save = DataSave::instance();
    EXPECT_FALSE(save.IsFileExists("moregame.json"));
    // A missing file loads as no value at all, which a caller can tell apart from a file with
    // text.
    EXPECT_FALSE(save.LoadJson("moregame.json"));
    ASSERT_TRUE(save.SaveJsonToLocal("moregame.json", "{\"games\":[]}"));
    EXPECT_TRUE(save.IsFileExists("moregame.json"));
    EXPECT_EQ(save.LoadJson("moregame.json"), "{\"games\":[]}");
    // Parent steps, absolute paths and subfolders are refused by saving and by the existence check
    // alike.
    for (const char* hostile : {"../escape.json", "/etc/passwd", "", "..", "a/b"}) {
        SCOPED_TRACE(hostile);
        EXPECT_FALSE(save.SaveJsonToLocal(hostile, "x"));
        EXPECT_FALSE(save.IsFileExists(hostile));
    }
    // Looks beside the test's folder, in case a refused save still wrote there.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.json"));
}
