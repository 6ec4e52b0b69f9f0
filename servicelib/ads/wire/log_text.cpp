/*
 * Builds a quoted ASCII form of outside text, byte by byte, that fits on a single log line.
 */
#include "servicelib/ads/wire/log_text.h"

namespace VantorLib {

std::string TextForLog(std::string_view text, std::size_t shown) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    // The limit counts input bytes, not output characters: 300 bytes that each need a \x escape
    // give 1200 characters between the quotes.
    const std::size_t n = text.size() < shown ? text.size() : shown;
    for (std::size_t i = 0; i < n; ++i) {
        // Unsigned, because a negative char would give a negative index into kHex below; 0xe9 must
        // count as 233 to be written as \xe9.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                if (c >= 0x20 && c < 0x7f) {
                    out.push_back(static_cast<char>(c));
                } else {
                    out += "\\x";
                    out.push_back(kHex[c >> 4]);
                    out.push_back(kHex[c & 15]);
                }
        }
    }
    out.push_back('"');
    // The size stands outside the quotes, so it cannot be taken for part of the text.
    if (n < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace VantorLib
