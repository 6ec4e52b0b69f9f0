#include <gtest/gtest.h>

#include <gif_lib.h>

#include <cstdint>
#include <vector>

#include "platform/io/gif_decoder.h"

using namespace engine;

namespace {
int WriteToVector(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

// A 2x1 GIF with `frames` frames (frame k: first pixel palette colour k % 3, second white),
// 30 ms apart, looping `loops` times.
std::vector<std::uint8_t> MakeGif(int frames, int loops) {
    std::vector<std::uint8_t> bytes;
    int err = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteToVector, &err);
    EGifSetGifVersion(gif, true);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifPutScreenDesc(gif, 2, 1, 8, 0, map);
    unsigned char netscape[] = "NETSCAPE2.0";
    unsigned char loop[3] = {1, static_cast<unsigned char>(loops), 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, netscape);
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    for (int k = 0; k < frames; ++k) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 3, NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, 0, 0, 2, 1, false, nullptr);
        GifPixelType line[2] = {static_cast<GifPixelType>(k % 3), 3};
        EGifPutLine(gif, line, 2);
    }
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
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
