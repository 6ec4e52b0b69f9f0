#pragma once
// Test GIFs written with giflib: width x height pixels, frame k with the first pixel of every
// row in palette colour k % 3 (red, green, blue) and the rest white, frame k shown for
// delaysCs[k] hundredths of a second, looping `loops` times (0: for ever).
#include <gif_lib.h>

#include <cstdint>
#include <vector>

namespace test_support {

inline int WriteGifToVector(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    out->insert(out->end(), bytes, bytes + length);
    return length;
}

inline std::vector<std::uint8_t> MakeTestGif(int width, int height,
                                             const std::vector<int>& delaysCs, int loops) {
    std::vector<std::uint8_t> bytes;
    int err = 0;
    GifFileType* gif = EGifOpen(&bytes, WriteGifToVector, &err);
    EGifSetGifVersion(gif, true);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifPutScreenDesc(gif, width, height, 8, 0, map);
    unsigned char netscape[] = "NETSCAPE2.0";
    unsigned char loop[3] = {1, static_cast<unsigned char>(loops), 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, netscape);
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    std::vector<GifPixelType> line(static_cast<std::size_t>(width), 3);
    for (std::size_t k = 0; k < delaysCs.size(); ++k) {
        GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, delaysCs[k], NO_TRANSPARENT_COLOR};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr);
        line[0] = static_cast<GifPixelType>(k % 3);
        for (int y = 0; y < height; ++y) EGifPutLine(gif, line.data(), width);
    }
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return bytes;
}

// A GIF that only describes itself: a screen and one frame of the given sizes, no colour
// table and an empty picture. Without the trailer it is 25 bytes long.
inline std::vector<std::uint8_t> DescribedGif(int screenW, int screenH, int frameW, int frameH,
                                              bool trailer = true) {
    auto lo = [](int v) { return static_cast<std::uint8_t>(v & 0xFF); };
    auto hi = [](int v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); };
    std::vector<std::uint8_t> b = {
        'G', 'I', 'F', '8', '9', 'a', lo(screenW), hi(screenW), lo(screenH), hi(screenH), 0, 0, 0};
    const std::vector<std::uint8_t> frame = {0x2C,       0,          0,          0, 0, lo(frameW),
                                             hi(frameW), lo(frameH), hi(frameH), 0, 2, 0};
    b.insert(b.end(), frame.begin(), frame.end());
    if (trailer) b.push_back(0x3B);
    return b;
}

}  // namespace test_support
