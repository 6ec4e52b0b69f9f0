/*
 * Recognises a picture by its leading signature bytes and reads its pixel size from the header,
 * without decoding any pixels. PNG and GIF keep the size at fixed offsets, while a JPEG has to be
 * walked segment by segment until its frame header turns up. A size that is found still has to
 * pass the range check in Sized, and refusals go through Fail, which tolerates a null error
 * pointer.
 */
#include "servicelib/promo/image_probe.h"

namespace VantorLib {

namespace {
// The cast keeps bytes from 0x80 up from turning negative where char is signed. The index is not
// checked, so callers compare the size first.
unsigned Byte(std::string_view b, std::size_t i) {
    return static_cast<unsigned char>(b[i]);
}
unsigned BigEndian16(std::string_view b, std::size_t i) {
    return Byte(b, i) << 8 | Byte(b, i + 1);
}
std::uint32_t BigEndian32(std::string_view b, std::size_t i) {
    return BigEndian16(b, i) << 16 | BigEndian16(b, i + 2);
}

std::optional<ImageProbe> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

std::optional<ImageProbe> Sized(ImageProbe::Format format, std::uint32_t w, std::uint32_t h,
                                std::string* error) {
    // Sides up to 65536 pass, so the casts to int below can't overflow.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return Fail(error, "no usable size");
    return ImageProbe{format, static_cast<int>(w), static_cast<int>(h)};
}

std::optional<ImageProbe> ProbeJpeg(std::string_view b, std::string* error) {
    // Segments follow the start marker; the frame header (SOFn) carries the size.
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (Byte(b, i) != 0xFF) return Fail(error, "a broken JPEG");
        const unsigned marker = Byte(b, i + 1);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        const unsigned length = BigEndian16(b, i + 2);
        if (length < 2) return Fail(error, "a broken JPEG");
        // C4, C8 and CC lie within the SOFn range but are not frame headers.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (i + 9 > b.size()) break;
            // A precision byte follows the length, then the height, then the width, hence the
            // swapped offsets.
            return Sized(ImageProbe::Format::Jpeg, BigEndian16(b, i + 7), BigEndian16(b, i + 5),
                         error);
        }
        // The length counts its own two bytes but not the marker's: length 16 at i = 2 leads to i
        // = 20.
        i += 2 + length;
    }
    return Fail(error, "a JPEG cut short");
}
}  // namespace

std::optional<ImageProbe> ProbeImage(std::string_view b, std::string* error) {
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    if (b.starts_with(kPng)) {
        if (b.size() < 24 || b.substr(12, 4) != "IHDR") return Fail(error, "a PNG cut short");
        return Sized(ImageProbe::Format::Png, BigEndian32(b, 16), BigEndian32(b, 20), error);
    }
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) {
        if (b.size() < 10) return Fail(error, "a GIF cut short");
        // GIF stores the low byte first: 0x40 0x01 is 320.
        return Sized(ImageProbe::Format::Gif, Byte(b, 6) | Byte(b, 7) << 8,
                     Byte(b, 8) | Byte(b, 9) << 8, error);
    }
    if (b.size() >= 3 && Byte(b, 0) == 0xFF && Byte(b, 1) == 0xD8 && Byte(b, 2) == 0xFF)
        return ProbeJpeg(b, error);
    return Fail(error, b.empty() ? "no bytes" : "not a PNG, JPEG or GIF picture");
}

}  // namespace VantorLib
