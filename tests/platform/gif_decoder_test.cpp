#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/io/gif_decoder.h"

using namespace engine;

namespace {
// Writes a 2x1 GIF with `frames` frames (frame k: pixel 0 palette colour k), 30 ms apart,
// looping `loops` times, and returns its bytes.
std::vector<std::uint8_t> MakeGif(int frames, int loops) {
    auto path = std::filesystem::temp_directory_path() / "strandix-test.gif";
    int err = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    gif->SWidth = 2;
    gif->SHeight = 1;
    gif->SColorResolution = 8;
    gif->SBackGroundColor = 0;
    gif->SColorMap = map;
    for (int k = 0; k < frames; ++k) {
        SavedImage* image = GifMakeSavedImage(gif, nullptr);
        image->ImageDesc = {0, 0, 2, 1, false, nullptr};
        image->RasterBits = static_cast<GifByteType*>(malloc(2));
        image->RasterBits[0] = static_cast<GifByteType>(k % 3);
        image->RasterBits[1] = 3;
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 3, NO_TRANSPARENT_COLOR};
        EGifGCBToSavedExtension(&gcb, gif, k);
        if (k == 0) {
            GifAddExtensionBlock(
                &image->ExtensionBlockCount, &image->ExtensionBlocks, APPLICATION_EXT_FUNC_CODE, 11,
                reinterpret_cast<unsigned char*>(const_cast<char*>("NETSCAPE2.0")));
            unsigned char sub[3] = {1, static_cast<unsigned char>(loops), 0};
            GifAddExtensionBlock(&image->ExtensionBlockCount, &image->ExtensionBlocks,
                                 CONTINUE_EXT_FUNC_CODE, 3, sub);
        }
    }
    EGifSpew(gif);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    return bytes;
}
}  // namespace

TEST(GifDecoder, FramesDelaysSizeAndLoopCount) {
    auto anim = DecodeGif(MakeGif(3, 2), nullptr);
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->width, 2);
    EXPECT_EQ(anim->height, 1);
    EXPECT_EQ(anim->loopCount, 2);
    ASSERT_EQ(anim->frames.size(), 3u);
    EXPECT_FLOAT_EQ(anim->frames[0].delay, 0.03f);
    EXPECT_EQ(anim->frames[1].rgba[1], 255);  // frame 1: green first pixel
    EXPECT_EQ(anim->frames[2].rgba[2], 255);  // frame 2: blue
    EXPECT_EQ(anim->frames[2].rgba[4], 255);  // second pixel white
    EXPECT_EQ(anim->frames[2].rgba[7], 255);
}

TEST(GifDecoder, GarbageAndTruncatedBytesAreRefusedWithAReason) {
    auto good = MakeGif(2, 0);
    std::vector<std::uint8_t> truncated(good.begin(),
                                        good.begin() + static_cast<long>(good.size() / 2));
    for (const auto& bad :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0},
          truncated, std::vector<std::uint8_t>(100, 0x41)}) {
        std::string why;
        EXPECT_FALSE(DecodeGif(bad, &why));
        EXPECT_FALSE(why.empty());
    }
}
