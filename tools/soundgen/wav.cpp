/*
 * Builds the whole WAV image in memory, header first and then samples, and only then touches the
 * disk. The Put helpers append to one byte vector, so the order of calls is the file layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace soundgen {

namespace {

void Put16(std::vector<char>& out, std::uint16_t v) {
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

bool WriteWav(const std::string& path, const Buffer& buffer) {
    // Two bytes per sample: a 0.12 s clip has 2646 samples, so 5292 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(buffer.size() * 2);
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: the 44-byte header less its first 8 bytes, plus the data.
    Put32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);               // format chunk size
    Put16(bytes, 1);                // PCM
    Put16(bytes, 1);                // mono
    Put32(bytes, kSampleRate);      // samples per second
    Put32(bytes, kSampleRate * 2);  // bytes per second
    Put16(bytes, 2);                // bytes per frame
    Put16(bytes, 16);               // bits per sample
    PutTag(bytes, "data");
    Put32(bytes, dataBytes);
    for (float s : buffer.samples) {
        // Clamping keeps the result within 16 bits; 1 maps to 32767 and -1 to -32767.
        const long v = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
        Put16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Pushes buffered bytes out so that a write error shows in the check below. The enclosing
        // block then closes the stream before the rename.
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) std::filesystem::remove(temporary, ec);
    return !ec;
}

}  // namespace soundgen
