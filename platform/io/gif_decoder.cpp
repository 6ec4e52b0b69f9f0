/*
 * Turns the bytes of a GIF into full-screen RGBA pictures with giflib. The block layout is
 * measured and held against a pixel budget first, then the whole file is decoded from memory, and
 * the frames are painted in file order onto one shared canvas. Each picture is a copy of that
 * canvas, taken after its frame is painted and before its disposal is applied, so no frame can be
 * composed without those before it. A failure at any stage yields nothing, not a partial
 * animation.
 */
#include "platform/io/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/io/gif_layout.h"

namespace engine {

namespace {
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// The read callback of giflib. Copying stops at the end of the buffer: a request for 100 bytes
// with 30 left returns 30, and giflib takes the short count as a failed read. `at` never passes
// the size, so the subtraction cannot wrap.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    std::size_t n =
        std::min(static_cast<std::size_t>(std::max(length, 0)), r->bytes->size() - r->at);
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
    return static_cast<int>(n);
}

// The loop count of the NETSCAPE2.0 extension: sub-block 1, little-endian 16 bits.
int LoopCountOf(const SavedImage& image) {
    // The identifier and its data are separate entries in giflib's list, so the loop looks at
    // pairs and stops one short of the end.
    for (int i = 0; i + 1 < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& app = image.ExtensionBlocks[i];
        if (app.Function != APPLICATION_EXT_FUNC_CODE || app.ByteCount != 11) continue;
        if (std::memcmp(app.Bytes, "NETSCAPE2.0", 11) != 0) continue;
        const ExtensionBlock& sub = image.ExtensionBlocks[i + 1];
        // Data bytes 1, 5, 0 give 5 and 1, 0, 1 give 256. A result of 0 is a real count, so
        // absence is reported as -1.
        if (sub.ByteCount >= 3 && sub.Bytes[0] == 1) return sub.Bytes[1] | (sub.Bytes[2] << 8);
    }
    return -1;
}
}  // namespace

std::optional<GifAnimation> DecodeGif(const std::vector<std::uint8_t>& bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<GifAnimation> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < 6) return fail("too short for a GIF");
    // Checked before the decoder sees the bytes: it sets aside each frame's raster as the
    // frame's header asks, however little data follows.
    const auto layout = ReadGifLayout(bytes.data(), bytes.size());
    if (!layout) return fail("not a GIF");
    if (std::string why; !GifWithinBudget(*layout, GifPixelBudget{}, &why)) return fail(why);
    Reader reader{&bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &code);
    if (!gif) return fail(GifErrorString(code) ? GifErrorString(code) : "not a GIF");
    // Closes giflib's handle on every return below, also when decoding fails halfway.
    struct Closer {
        GifFileType* g;
        ~Closer() {
            int ignored = 0;
            DGifCloseFile(g, &ignored);
        }
    } closer{gif};
    if (DGifSlurp(gif) != GIF_OK)
        return fail(GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "broken GIF");
    if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->ImageCount <= 0)
        return fail("a GIF without frames");
    // Caps the canvas area besides the sides: 8192 x 2048 just passes, 8192 x 2049 does not. The
    // product is taken in 64 bits so that it cannot overflow.
    if (static_cast<long long>(gif->SWidth) * gif->SHeight > 16LL * 1024 * 1024)
        return fail("a GIF too large to show");

    GifAnimation anim;
    anim.width = gif->SWidth;
    anim.height = gif->SHeight;
    const std::size_t pixels =
        static_cast<std::size_t>(anim.width) * static_cast<std::size_t>(anim.height);
    std::vector<std::uint8_t> canvas(pixels * 4, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // An explicit 0 leaves the search open for later frames; the first count above 0 ends it.
        if (i == 0 || anim.loopCount == 0) {
            int loops = LoopCountOf(image);
            if (loops >= 0) anim.loopCount = loops;
        }
        GraphicsControlBlock gcb{};
        // A frame without a graphics control extension keeps these values: no transparent index,
        // no disposal and a delay of 0. That is why the result of the next call is not needed.
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(gif, i, &gcb);
        // A frame's own colour table wins over the shared one. With neither, the frame paints
        // nothing but still yields a picture.
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        std::vector<std::uint8_t> before;
        // Must be taken before painting, since this disposal brings back the canvas as the frame
        // found it.
        if (gcb.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
        const GifImageDesc& d = image.ImageDesc;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                int cx = d.Left + x, cy = d.Top + y;
                // A frame may hang over the screen's edge: one of width 20 at column 90 of a
                // 100-pixel screen paints only columns 90 to 99.
                if (cx < 0 || cy < 0 || cx >= anim.width || cy >= anim.height) continue;
                int index = image.RasterBits[static_cast<std::size_t>(y) *
                                                 static_cast<std::size_t>(d.Width) +
                                             static_cast<std::size_t>(x)];
                // A skipped pixel keeps what earlier frames left there. The last test also stops
                // an index from reading past the end of a short colour table.
                if (index == gcb.TransparentColor || !map || index >= map->ColorCount) continue;
                const GifColorType& c = map->Colors[index];
                std::uint8_t* px =
                    &canvas[(static_cast<std::size_t>(cy) * static_cast<std::size_t>(anim.width) +
                             static_cast<std::size_t>(cx)) *
                            4];
                px[0] = c.Red;
                px[1] = c.Green;
                px[2] = c.Blue;
                px[3] = 255;
            }
        }
        // The delay is stored in hundredths of a second: 7 becomes 0.07 s, while 0 and 1 become
        // 0.1 s.
        GifFrame frame;
        frame.rgba = canvas;
        // Browsers show delays under 20 ms as 100 ms; so do we.
        frame.delay = gcb.DelayTime >= 2 ? static_cast<float>(gcb.DelayTime) / 100.0f : 0.1f;
        anim.frames.push_back(std::move(frame));
        // Clears the frame's rectangle to transparent, not to the screen's background colour, for
        // the next frame to paint on.
        if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    int cx = d.Left + x, cy = d.Top + y;
                    if (cx < 0 || cy < 0 || cx >= anim.width || cy >= anim.height) continue;
                    std::memset(&canvas[(static_cast<std::size_t>(cy) *
                                             static_cast<std::size_t>(anim.width) +
                                         static_cast<std::size_t>(cx)) *
                                        4],
                                0, 4);
                }
        } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
            canvas = std::move(before);
        }
    }
    return anim;
}

}  // namespace engine
