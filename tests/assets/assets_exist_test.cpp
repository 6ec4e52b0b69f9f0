// The shipped pictures and sounds: every resource the game loads by path is there, every SVG
// rasterises with SDL2_image at the size it declares, and every clip is a WAV the mixer plays.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "support/temp_path.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

// The path is fixed at build time, so the tests check the source tree's assets and not an
// installed copy.
const fs::path kAssets = fs::path(STRANDIX_SOURCE_DIR) / "assets";

// Sprites the loader and the board ask for by path.
std::vector<std::string> NamedSprites() {
    // Names are relative to the asset folder and have no extension, the form LoadSprite takes. A
    // picture newly asked for by path has to be added here by hand: the SVG test below walks the
    // files that exist and cannot notice a missing one.
    std::vector<std::string> names = {
        "Sprites/icon/arrow",
        "Sprites/english/logo",
        "Sprites/english/d_logo",
        "Sprites/chinese/logo",
        "Sprites/chinese/d_logo",
        "Sprites/english/language",
        "Sprites/english/d_language",
        "Sprites/chinese/language",
        "Sprites/chinese/d_language",
        "Sprites/english/n_moregames",
        "Sprites/english/d_moregames",
        "Sprites/chinese/n_moregames",
        "Sprites/chinese/d_moregames",
        "Sprites/icon/n_soundon",
        "Sprites/icon/d_soundon",
        "Sprites/icon/n_soundoff",
        "Sprites/icon/d_soundoff",
        "Sprites/icon/n_comment",
        "Sprites/icon/d_comment",
        "Sprites/icon/n_back",
        "Sprites/icon/d_back",
        // The parts of the cell/node, hole and hand templates.
        "Sprites/Prefab/point_disc",
        "Sprites/Prefab/point_face",
        "Sprites/Prefab/point_start",
        "Sprites/Prefab/square_tile",
        "Sprites/Prefab/finger_hand",
    };
    // The upper bound is included, which adds nine names, q0 to q8.
    for (int i = 0; i <= 8; ++i) names.push_back("Sprites/icon/q" + std::to_string(i));
    return names;
}

std::vector<fs::path> FilesWithExtension(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> files;
    // A missing folder gives an empty list, where the iterator would throw. The caller therefore
    // has to check that it got files, or its loop would pass without testing anything.
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ext)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting makes failures come in the same order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = test_support::TempPath("strandix-assets-test");
        engine::paths::Configure(data.string(), kAssets.string());
        // Emptied after the paths are set, so that a sprite cached by an earlier test cannot stand
        // in for the file on disk.
        Resources::ClearCache();
    }
    void TearDown() override { Resources::ClearCache(); }
};

}  // namespace

TEST_F(AssetsTest, EverySpriteTheGameNamesIsShipped) {
    for (const auto& name : NamedSprites()) {
        auto sprite = Resources::LoadSprite(name);
        // Stops the test at the first missing sprite, since the size checks read through the
        // pointer.
        ASSERT_NE(sprite, nullptr) << name << ": " << Resources::LastError();
        EXPECT_GT(sprite->pixelWidth, 0) << name;
        EXPECT_GT(sprite->pixelHeight, 0) << name;
    }
}

TEST_F(AssetsTest, EverySvgRasterisesAtItsDeclaredSize) {
    auto files = FilesWithExtension(kAssets / "Sprites", ".svg");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        // Turns a file path into a resource name: Sprites/icon/a.svg under the asset folder
        // becomes Sprites/icon/a, with forward slashes on every platform.
        auto rel = fs::relative(file, kAssets).replace_extension("").generic_string();
        auto sprite = Resources::LoadSprite(rel);
        ASSERT_NE(sprite, nullptr) << rel;

        // Reads the same file a second time, directly through SDL2_image, to have a size to
        // compare with the one the resource loader reports.
        SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
        ASSERT_NE(rw, nullptr) << file;
        // The 1 hands the stream over: IMG_Load_RW closes it even when loading fails, so it must
        // not be closed again here.
        SDL_Surface* loaded = IMG_Load_RW(rw, 1);
        ASSERT_NE(loaded, nullptr) << file << ": " << IMG_GetError();
        EXPECT_EQ(loaded->w, sprite->pixelWidth) << rel;
        EXPECT_EQ(loaded->h, sprite->pixelHeight) << rel;

        // Something is drawn: an SVG that nanosvg cannot follow comes out fully transparent.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // The converted surface has its own pixels, so the source can go before the result is
        // checked.
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        int drawn = 0;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            // Rows lie pitch bytes apart, which may be more than four times the width, so the row
            // address has to come from the pitch.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            // RGBA32 keeps the bytes in the order red, green, blue, alpha on either endianness, so
            // the alpha of pixel 2 is byte 2 * 4 + 3 = 11.
            for (int x = 0; x < rgba->w; ++x) drawn += row[x * 4 + 3] > 0 ? 1 : 0;
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        EXPECT_GT(drawn, 0) << rel << " draws nothing";
    }
}

// The clips of the sound controller and the music; each a mono 16-bit 22050 Hz PCM WAV.
TEST_F(AssetsTest, EveryClipIsAShortMonoWav) {
    struct Clip {
        const char* path;
        float minSeconds, maxSeconds;
    };
    const Clip clips[] = {
        {"Sounds/buttonClicked", 0.05f, 0.5f},
        {"Sounds/win", 1.0f, 4.0f},
        {"Sounds/link_1", 0.1f, 0.6f},
        {"Sounds/link_2", 0.1f, 0.8f},
        {"Sounds/tip", 0.3f, 2.0f},
        {"Sounds/bgmusic", 20.0f, 30.0f},
    };
    for (const auto& clip : clips) {
        auto loaded = Resources::LoadSoundClip(clip.path);
        ASSERT_NE(loaded, nullptr) << clip.path << ": " << Resources::LastError();
        EXPECT_GE(loaded->length, clip.minSeconds) << clip.path;
        EXPECT_LE(loaded->length, clip.maxSeconds) << clip.path;

        std::ifstream in(loaded->file, std::ios::binary);
        // Room for the plain WAV layout: 12 bytes of RIFF header, 24 of format chunk and 8 of data
        // chunk header. A clip with another chunk before its data is still a valid WAV but fails
        // here, because the data mark is expected at byte 36.
        char header[44] = {};
        in.read(header, sizeof header);
        ASSERT_EQ(in.gcount(), 44) << clip.path;
        // WAV numbers are little-endian. The casts keep a byte of 0x80 or more from turning
        // negative where char is signed. The rate 22050 is 0x5622, stored as 22 56 00 00, so
        // le16(24) gives 0x22 + 0x5600.
        auto le16 = [&](int at) {
            return static_cast<unsigned char>(header[at]) |
                   (static_cast<unsigned char>(header[at + 1]) << 8);
        };
        // The upper half is widened to unsigned before the shift, so a value of 0x8000 or more
        // does not run into the sign bit of an int.
        auto le32 = [&](int at) {
            return static_cast<std::uint32_t>(le16(at)) |
                   (static_cast<std::uint32_t>(le16(at + 2)) << 16);
        };
        EXPECT_EQ(std::string(header, 4), "RIFF") << clip.path;
        EXPECT_EQ(std::string(header + 8, 4), "WAVE") << clip.path;
        EXPECT_EQ(le16(20), 1) << clip.path << ": PCM";
        EXPECT_EQ(le16(22), 1) << clip.path << ": mono";
        EXPECT_EQ(le32(24), 22050u) << clip.path;
        EXPECT_EQ(le16(34), 16) << clip.path;
        EXPECT_EQ(std::string(header + 36, 4), "data") << clip.path;
    }
}
