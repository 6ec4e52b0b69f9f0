/*
 * Checks the GIF decoder on byte buffers built in memory. One test reads a valid animation back
 * field by field, the others feed it broken or oversized data and expect an empty result with a
 * reason. The reason goes through an optional out-pointer, which may be null.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/io/gif_decoder.h"
#include "support/gif_writer.h"

using namespace engine;

namespace {
// A 2x1 GIF with `frames` frames (frame k: first pixel palette colour k % 3, second white),
// 30 ms apart, looping `loops` times.
std::vector<std::uint8_t> MakeGif(int frames, int loops) {
    // One list entry per frame: GIF counts delays in hundredths of a second, so 3 means 30 ms.
    return test_support::MakeTestGif(2, 1, std::vector<int>(static_cast<std::size_t>(frames), 3),
                                     loops);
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
    // Pixels are four bytes each, RGBA, so index 1 is the first pixel's green, while 4 and 7 are
    // the second pixel's red and alpha.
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

TEST(GifDecoder, FramesLargerThanTheBudgetAreRefusedBeforeDecoding) {
    using test_support::DescribedGif;
    for (const auto& bomb :
         {DescribedGif(1, 1, 65535, 32767), DescribedGif(1, 1, 65535, 25600, false),
          DescribedGif(9000, 1, 1, 1)}) {
        std::string why;
        EXPECT_FALSE(DecodeGif(bomb, &why));
        // Matching the text shows that the size limit refused it, not some other parse error.
        EXPECT_NE(why.find("too large"), std::string::npos) << why;
    }
}
