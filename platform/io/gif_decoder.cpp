/*
 * Turns a GIF held in memory into a list of full RGBA pictures with delays and a loop count. The
 * layout is measured against a pixel budget first; then giflib pulls the bytes through a callback
 * and the records are handled in file order. A control extension is remembered until the next
 * image, which is drawn onto a canvas that carries over from frame to frame. Each frame is a copy
 * of that canvas, scaled if asked, taken after drawing and before the frame's disposal prepares
 * the canvas for the next one.
 */
#include "platform/io/gif_decoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "platform/io/gif_layout.h"

namespace engine {

namespace {
// Borrows the bytes, so the vector has to outlive the giflib handle that reads through it.
struct Reader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// The position never passes the end, so the subtraction cannot wrap. At the end of the data it
// hands over fewer bytes than asked, possibly 0, which giflib takes as a failed read; a negative
// length counts as 0.
int ReadFromMemory(GifFileType* gif, GifByteType* out, int length) {
    auto* r = static_cast<Reader*>(gif->UserData);
    std::size_t n =
        std::min(static_cast<std::size_t>(std::max(length, 0)), r->bytes->size() - r->at);
    std::memcpy(out, r->bytes->data() + r->at, n);
    r->at += n;
    return static_cast<int>(n);
}

}  // namespace

void FitGifSize(int width, int height, int fitWidth, int fitHeight, int* outWidth, int* outHeight) {
    *outWidth = width;
    *outHeight = height;
    // A zero or negative limit means no limit, which is how the shorter DecodeGif asks for full
    // size. A picture that already fits is not enlarged.
    if (fitWidth <= 0 || fitHeight <= 0 || (width <= fitWidth && height <= fitHeight)) return;
    // The tighter side decides, which keeps the proportions: 800 x 400 into 200 x 200 gives
    // min(0.25, 0.5) and so 200 x 100. The floor of 1 saves very thin pictures: 1000 x 2 into 100
    // x 100 would otherwise get a height of 0.
    const double scale =
        std::min(static_cast<double>(fitWidth) / width, static_cast<double>(fitHeight) / height);
    *outWidth = std::max(1, static_cast<int>(width * scale));
    *outHeight = std::max(1, static_cast<int>(height * scale));
}

namespace {
// The picture sampled down to w x h (each target pixel takes the source pixel at its middle).
std::vector<std::uint8_t> Shrink(const std::vector<std::uint8_t>& rgba, int width, int height,
                                 int w, int h) {
    if (w == width && h == height) return rgba;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Going from 4 rows to 2 picks rows 1 and 3. The last row gives (h - 0.5) * height / h,
        // which is below height, so the index stays inside the source.
        const int sy = static_cast<int>((y + 0.5) * height / h);
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>((x + 0.5) * width / w);
            std::memcpy(&out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                              static_cast<std::size_t>(x)) *
                             4],
                        &rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(sx)) *
                              4],
                        4);
        }
    }
    return out;
}
}  // namespace

std::optional<GifAnimation> DecodeGif(const std::vector<std::uint8_t>& bytes, std::string* error) {
    return DecodeGif(bytes, error, 0, 0);
}

std::optional<GifAnimation> DecodeGif(const std::vector<std::uint8_t>& bytes, std::string* error,
                                      int fitWidth, int fitHeight) {
    auto fail = [&](const std::string& why) -> std::optional<GifAnimation> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The signature and version, such as "GIF89a", already take 6 bytes.
    if (bytes.size() < 6) return fail("too short for a GIF");
    // Checked before the decoder sees the bytes: it sets aside each frame's raster as the
    // frame's header asks, however little data follows.
    const auto layout = ReadGifLayout(bytes.data(), bytes.size());
    if (!layout) return fail("not a GIF");
    if (std::string why; !GifWithinBudget(*layout, GifPixelBudget{}, &why)) return fail(why);
    Reader reader{&bytes};
    int code = 0;
    GifFileType* gif = DGifOpen(&reader, ReadFromMemory, &code);
    // GifErrorString returns null for a code it does not know, and a null must not become a
    // std::string.
    if (!gif) return fail(GifErrorString(code) ? GifErrorString(code) : "not a GIF");
    // Closes the handle on every return from here on, including the many failures inside the loop.
    struct Closer {
        GifFileType* g;
        ~Closer() {
            int ignored = 0;
            DGifCloseFile(g, &ignored);
        }
    } closer{gif};
    if (gif->SWidth <= 0 || gif->SHeight <= 0) return fail("a GIF without frames");
    // Multiplied as long long because two 16-bit sides can overflow an int. The limit of
    // 16,777,216 pixels holds the RGBA canvas to 64 MiB.
    if (static_cast<long long>(gif->SWidth) * gif->SHeight > 16LL * 1024 * 1024)
        return fail("a GIF too large to show");
    auto broken = [&] {
        return fail(GifErrorString(gif->Error) ? GifErrorString(gif->Error) : "broken GIF");
    };

    // Frame by frame: only the frame being read, the composing picture and the kept (scaled)
    // frames are in memory, never every frame's raster at once.
    GifAnimation anim;
    anim.width = gif->SWidth;
    anim.height = gif->SHeight;
    int outWidth = 0, outHeight = 0;
    FitGifSize(anim.width, anim.height, fitWidth, fitHeight, &outWidth, &outHeight);
    const std::size_t pixels =
        static_cast<std::size_t>(anim.width) * static_cast<std::size_t>(anim.height);
    // Starts fully transparent, so places that no frame has drawn stay see-through.
    std::vector<std::uint8_t> canvas(pixels * 4, 0);
    std::vector<GifPixelType> raster;
    GraphicsControlBlock gcb{};
    // A zeroed block would name palette index 0 as transparent, so "none" has to be set
    // explicitly.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    bool loopRead = false;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        // Data that ends without the terminating record fails here, and the frames decoded so far
        // are dropped with it.
        if (DGifGetRecordType(gif, &record) != GIF_OK) return broken();
        if (record == TERMINATE_RECORD_TYPE) break;
        if (record == EXTENSION_RECORD_TYPE) {
            int function = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &function, &block) != GIF_OK) return broken();
            bool netscape = false;
            // The first byte of a block is its length and the data starts after it; a control
            // block needs 4 data bytes.
            if (block && function == GRAPHICS_EXT_FUNC_CODE && block[0] >= 4)
                DGifExtensionToGCB(block[0], block + 1, &gcb);
            if (block && function == APPLICATION_EXT_FUNC_CODE && block[0] == 11 &&
                std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0)
                netscape = true;
            // Every sub-block has to be read, even of extensions that are ignored, or the next
            // record would be looked for in the middle of this one.
            while (block) {
                if (DGifGetExtensionNext(gif, &block) != GIF_OK) return broken();
                if (netscape && block && block[0] >= 3 && block[1] == 1 && !loopRead) {
                    // The count is 16 bits, low byte first: 0x2C, 0x01 gives 44 + 256 = 300. The
                    // first one found is kept.
                    anim.loopCount = block[2] | (block[3] << 8);
                    loopRead = true;
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) != GIF_OK) return broken();
        const GifImageDesc& d = gif->Image;
        if (d.Width <= 0 || d.Height <= 0) return fail("a frame without pixels");
        // Sized for this frame, which may be smaller than the canvas.
        raster.assign(static_cast<std::size_t>(d.Width) * static_cast<std::size_t>(d.Height), 0);
        auto row = [&](int y) { return raster.data() + static_cast<std::size_t>(y) * d.Width; };
        if (d.Interlace) {
            // Interlaced rows arrive in four passes. For 10 rows the order is 0, 8, then 4, then
            // 2, 6, then 1, 3, 5, 7, 9; writing each to its final place lets the drawing below
            // ignore the interlace.
            static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
            for (int pass = 0; pass < 4; ++pass)
                for (int y = kStart[pass]; y < d.Height; y += kStep[pass])
                    if (DGifGetLine(gif, row(y), d.Width) != GIF_OK) return broken();
        } else {
            for (int y = 0; y < d.Height; ++y)
                if (DGifGetLine(gif, row(y), d.Width) != GIF_OK) return broken();
        }
        // A frame's own palette goes before the shared one. With neither, the frame draws nothing
        // and repeats the canvas as it is.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        std::vector<std::uint8_t> before;
        // Must be taken before drawing; the copy is made only for frames that ask to be undone.
        if (gcb.DisposalMode == DISPOSE_PREVIOUS) before = canvas;
        for (int y = 0; y < d.Height; ++y) {
            for (int x = 0; x < d.Width; ++x) {
                int cx = d.Left + x, cy = d.Top + y;
                // A frame may reach past the canvas: its outside pixels are dropped, while the
                // raster keeps its full width for indexing.
                if (cx < 0 || cy < 0 || cx >= anim.width || cy >= anim.height) continue;
                int index = raster[static_cast<std::size_t>(y) * static_cast<std::size_t>(d.Width) +
                                   static_cast<std::size_t>(x)];
                // A skipped pixel leaves what earlier frames drew there, which is how a frame can
                // hold just the changes. The palette bound also keeps the lookup below inside the
                // table.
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
        GifFrame frame;
        // Composing stays at full size because frame offsets are in full-size pixels; only this
        // copy is scaled. The delay below comes in hundredths of a second: 5 becomes 0.05 s, while
        // 0 and 1 become 0.1 s.
        frame.rgba = Shrink(canvas, anim.width, anim.height, outWidth, outHeight);
        // Browsers show delays under 20 ms as 100 ms; so do we.
        frame.delay = gcb.DelayTime >= 2 ? static_cast<float>(gcb.DelayTime) / 100.0f : 0.1f;
        anim.frames.push_back(std::move(frame));
        // Clears just this frame's rectangle, to transparent and not to the file's background
        // colour.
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
            // Brings back the canvas from before this frame was drawn. Moving is fine, as each
            // frame declares its own copy.
            canvas = std::move(before);
        }
        // A control block speaks for the one frame that follows it.
        gcb = GraphicsControlBlock{};
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    }
    // A well-formed file can hold extensions and no image at all.
    if (anim.frames.empty()) return fail("a GIF without frames");
    // Until now these held the canvas size that the drawing indexes by; from here they describe
    // the scaled frames handed to the caller.
    anim.width = outWidth;
    anim.height = outHeight;
    return anim;
}

}  // namespace engine
