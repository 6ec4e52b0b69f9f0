/*
 * Turns marked-up text into coloured runs placed on lines. ParseRichText resolves the colour tags
 * into spans, and LayoutText takes those spans, has Split cut them into words, spaces and breaks,
 * and fills lines with the pieces up to the given width. Colours travel with the text through each
 * step, so a colour change inside a word neither splits the word nor allows a break there. Text is
 * handled as UTF-8 bytes, and widths come only from the measuring callback.
 */
#include "platform/render/rich_text.h"

#include <linebreak.h>
extern "C" {
#include <linebreakdef.h>  // the UTF-8 decoder the breaking runs on
}

#include <cctype>
#include <cstdint>

namespace engine {

namespace {
// Reads 6 or 8 hex digits without the '#'. Eight digits exactly fill the 32 bits of `v`, in the
// order red, green, blue, alpha. On failure `out` is left as it was.
bool ParseHexColor(const std::string& hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    std::uint32_t v = 0;
    for (char ch : hex) {
        int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                : (ch >= 'a' && ch <= 'f')                   ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F')                   ? ch - 'A' + 10
                                                             : -1;
        if (d < 0) return false;
        v = (v << 4) | static_cast<std::uint32_t>(d);
    }
    // Six digits mean opaque: FF8000 becomes 0xFF8000FF, which gives red 1, green 128/255, blue 0
    // and alpha 1.
    if (hex.size() == 6) v = (v << 8) | 0xFFu;
    out = {static_cast<float>((v >> 24) & 0xFF) / 255.0f,
           static_cast<float>((v >> 16) & 0xFF) / 255.0f,
           static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
    return true;
}

// Text in the same colour as the last span joins it, so a tag that repeats the current colour
// makes no new span.
void Append(std::vector<TextSpan>& spans, const std::string& text, Color color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color)
        spans.back().text += text;
    else
        spans.push_back({text, color});
}

// One piece of a line: what lies between two places a line may break (a word, a Chinese
// character with the punctuation that must stay with it), the spaces after it, or a break.
// A piece may carry several colours.
struct Piece {
    std::vector<TextSpan> parts;
    bool space = false;
    bool newline = false;
};

void AddTo(std::vector<TextSpan>& parts, const std::string& text, Color color) {
    if (text.empty()) return;
    if (!parts.empty() && parts.back().color == color)
        parts.back().text += text;
    else
        parts.push_back({text, color});
}

std::string TextOf(const Piece& p) {
    std::string out;
    for (const TextSpan& part : p.parts) out += part.text;
    return out;
}

// Whether the text holds Chinese (the breaking rules then follow Chinese use of quotation
// marks too).
bool HoldsChinese(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const utf32_t cp =
            lb_get_next_char_utf8(reinterpret_cast<const utf8_t*>(s.data()), s.size(), &i);
        if (cp >= 0x2E80 && cp <= 0x9FFF) return true;
    }
    return false;
}

// Splits the spans at the line-break opportunities of the Unicode line breaking algorithm
// (a line never starts with closing punctuation such as "。" or "，").
std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
    // The static's initialiser runs once per process, before the first call that uses the breaking
    // tables.
    static const bool ready = [] {
        init_linebreak();
        return true;
    }();
    (void)ready;
    // The spans are joined before the breaks are computed, because a word may change colour
    // halfway. The start byte of each span is kept to find the colours again.
    std::string all;
    std::vector<std::size_t> spanStart;
    for (const TextSpan& span : spans) {
        spanStart.push_back(all.size());
        all += span.text;
    }
    std::vector<char> breaks(all.size());
    if (!all.empty())
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(all.data()), all.size(),
                            HoldsChinese(all) ? "zh" : nullptr, breaks.data());

    std::vector<Piece> pieces;
    Piece word, spaces;
    spaces.space = true;
    // The word and the spaces after it go out as separate pieces, so that LayoutText can drop the
    // spaces at a wrap. Both are rebuilt afterwards because they were moved from.
    const auto flush = [&] {
        if (!word.parts.empty()) pieces.push_back(std::move(word));
        if (!spaces.parts.empty()) pieces.push_back(std::move(spaces));
        word = Piece{};
        spaces = Piece{};
        spaces.space = true;
    };
    // Follows `i` through the spans: both only move forward, and a character takes the colour of
    // the span that holds its first byte.
    std::size_t span = 0;
    for (std::size_t i = 0; i < all.size();) {
        while (span + 1 < spans.size() && spanStart[span + 1] <= i) ++span;
        const Color color = spans[span].color;
        const std::size_t from = i;
        const utf32_t cp =
            lb_get_next_char_utf8(reinterpret_cast<const utf8_t*>(all.data()), all.size(), &i);
        if (i <= from) i = from + 1;  // a malformed byte: one at a time
        const std::string ch = all.substr(from, i - from);
        // What was gathered goes out first, so the pieces stay in text order. The '\n' itself is
        // not kept as text, only as the flag.
        if (cp == '\n') {
            flush();
            Piece br;
            br.newline = true;
            pieces.push_back(std::move(br));
            continue;
        }
        if (cp == ' ' || cp == '\t') {
            AddTo(spaces.parts, ch, color);
        } else {
            // Spaces before more of the same piece belong to it (a break is not allowed there).
            for (const TextSpan& part : spaces.parts) AddTo(word.parts, part.text, part.color);
            spaces.parts.clear();
            AddTo(word.parts, ch, color);
        }
        // The result for a character is stored at its last byte, and `i` is already past it: for a
        // three-byte character at bytes 0 to 2, `i` is 3 and breaks[2] is read.
        const char after = breaks[i - 1];
        if (after == LINEBREAK_ALLOWBREAK || after == LINEBREAK_MUSTBREAK) flush();
    }
    flush();
    return pieces;
}
}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text, Color baseColor, bool richText) {
    std::vector<TextSpan> spans;
    if (!richText) {
        Append(spans, text, baseColor);
        return spans;
    }
    // The top is the current colour. The base colour at the bottom is never popped, so back() is
    // always valid; a span left open simply colours the rest of the text.
    std::vector<Color> stack{baseColor};
    std::string pending;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                Color c;
                if (tag.rfind("color=", 0) == 0) {
                    std::string value = tag.substr(6);
                    // Quotes around the value are optional. The size test keeps a lone '"' from
                    // making size() - 2 wrap around.
                    if (!value.empty() && value.front() == '"' && value.back() == '"' &&
                        value.size() >= 2)
                        value = value.substr(1, value.size() - 2);
                    // Only hex colours count as tags; with any other value, such as a colour name,
                    // the tag stays as text.
                    if (!value.empty() && value.front() == '#' &&
                        ParseHexColor(value.substr(1), c)) {
                        // The text gathered so far belongs to the colour outside the tag, so it
                        // must go out before the push.
                        Append(spans, pending, stack.back());
                        pending.clear();
                        // The span's alpha follows the text's own, so fading a text fades it all.
                        stack.push_back(c.WithAlpha(c.a * baseColor.a));
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && stack.size() > 1) {
                    Append(spans, pending, stack.back());
                    pending.clear();
                    stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // No tag was recognised here, so just this one byte is taken as text. A later '<' is then
        // still tried: in "a < b <color=#FF0000>" the first '<' stays and the second opens a span.
        pending += text[i++];
    }
    Append(spans, pending, stack.back());
    return spans;
}

std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, const MeasureText& measure,
                                 float maxWidth) {
    std::vector<Piece> pieces = Split(spans);
    // Starts with one line, so empty text still gives one empty line, and a '\n' at the end adds
    // another.
    std::vector<std::vector<Piece>> lines(1);
    float width = 0;
    bool wrapped = false;  // the line began at a wrap, not at a break
    for (Piece& p : pieces) {
        if (p.newline) {
            lines.emplace_back();
            width = 0;
            wrapped = false;
            continue;
        }
        if (p.space && wrapped && lines.back().empty()) continue;  // the space it broke at
        const float w = measure(TextOf(p));
        // Only a word can start a new line, and only when something already stands on this one.
        // With width 10 and one unit per character, "aaaa bbbb cccc" reaches 10 after the second
        // space; "cccc" would make 14, so it moves down and that space is dropped.
        if (maxWidth > 0 && !p.space && width > 0 && width + w > maxWidth) {
            while (!lines.back().empty() && lines.back().back().space) lines.back().pop_back();
            lines.emplace_back();
            width = 0;
            wrapped = true;
        }
        lines.back().push_back(p);
        width += w;
    }

    std::vector<TextLine> out;
    // With a width given, spaces at the end of a line are dropped and don't count in its width;
    // without one they stay and count.
    for (auto& pieceLine : lines) {
        while (!pieceLine.empty() && pieceLine.back().space && maxWidth > 0) pieceLine.pop_back();
        TextLine line;
        for (const Piece& p : pieceLine)
            for (const TextSpan& part : p.parts) {
                if (!line.runs.empty() && line.runs.back().color == part.color)
                    line.runs.back().text += part.text;
                else
                    line.runs.push_back({part.text, part.color, 0, 0});
            }
        float x = 0;
        for (TextRun& run : line.runs) {
            run.x = x;
            // Measured as the whole merged string; the piece widths summed above only decide where
            // to wrap.
            run.width = measure(run.text);
            x += run.width;
        }
        line.width = x;
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine
