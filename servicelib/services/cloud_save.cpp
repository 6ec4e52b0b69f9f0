/*
 * Encodes a slot's value as tagged bytes, decodes it with strict checks, and holds the two
 * process-wide instances behind the slot interface. Each encoder writes the same five-byte header
 * before its payload, and each decoder verifies that header through one shared check before it
 * reads further. A decoder accepts only a buffer of exactly the right length, so damaged input
 * ends in CloudSaveError rather than a partial value.
 */
#include "servicelib/services/cloud_save.h"

#include <cstring>

#include "platform/core/log.h"

namespace VantorLib {

// One value is encoded self-describingly: "VCS1", a type tag, then the payload in little-endian
// order (int and float: 4 bytes; string: a 4-byte length, then UTF-8 bytes).
namespace cloud_detail {
namespace {
constexpr std::uint8_t kMagic[4] = {'V', 'C', 'S', '1'};
enum Tag : std::uint8_t { kInt = 1, kFloat = 2, kString = 3 };

Bytes Header(Tag tag) {
    Bytes b(kMagic, kMagic + 4);
    b.push_back(tag);
    return b;
}
// Shifting fixes the byte order whatever the machine's own: 258 is stored as 2, 1, 0, 0.
void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// Does no bounds check; callers must first have made sure that four bytes exist from that
// position.
std::uint32_t GetU32(const Bytes& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}
// The size test comes first, as the magic and the tag are read from the first five bytes. The
// decoders pass 9 as the minimum: five header bytes plus the four of a number or a string length.
void Expect(const Bytes& b, Tag tag, std::size_t minSize) {
    if (b.size() < 5 || std::memcmp(b.data(), kMagic, 4) != 0)
        throw CloudSaveError("cloud data is not an encoded value");
    if (b[4] != tag) throw CloudSaveError("cloud data holds a value of another type");
    if (b.size() < minSize) throw CloudSaveError("cloud data is truncated");
}
}  // namespace

Bytes Encode(int value) {
    Bytes b = Header(kInt);
    PutU32(b, static_cast<std::uint32_t>(value));
    return b;
}

Bytes Encode(float value) {
    Bytes b = Header(kFloat);
    std::uint32_t bits = 0;
    // Copies the bit pattern instead of converting the number, so the float comes back exactly.
    std::memcpy(&bits, &value, sizeof bits);
    PutU32(b, bits);
    return b;
}

Bytes Encode(const std::string& value) {
    Bytes b = Header(kString);
    PutU32(b, static_cast<std::uint32_t>(value.size()));
    b.insert(b.end(), value.begin(), value.end());
    return b;
}

template <>
int Decode<int>(const Bytes& b) {
    Expect(b, kInt, 9);
    if (b.size() != 9) throw CloudSaveError("cloud data has trailing bytes");
    return static_cast<int>(GetU32(b, 5));
}

template <>
float Decode<float>(const Bytes& b) {
    Expect(b, kFloat, 9);
    if (b.size() != 9) throw CloudSaveError("cloud data has trailing bytes");
    std::uint32_t bits = GetU32(b, 5);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

template <>
std::string Decode<std::string>(const Bytes& b) {
    Expect(b, kString, 9);
    std::size_t length = GetU32(b, 5);
    // The stored length must account for every remaining byte: "hi" has length 2 and a buffer of
    // 11.
    if (b.size() != 9 + length) throw CloudSaveError("cloud data length does not match");
    return std::string(b.begin() + 9, b.end());
}

void Log(const char* line) {
    engine::log::Info("{}", line);
}

bool SignedIn() {
    return false;
}
}  // namespace cloud_detail

GPGCloudSaveManager& GPGCloudSaveManager::instance() {
    static GPGCloudSaveManager cloudInstance;
    return cloudInstance;
}

CloudSaveBridge& CloudSaveBridge::instance() {
    static CloudSaveBridge bridgeInstance;
    return bridgeInstance;
}

}  // namespace VantorLib
