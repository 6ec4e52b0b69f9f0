/*
 * Turns marked-up text into coloured spans and spans into measured lines. ParseRichText keeps a
 * stack of colours and closes a span whenever the colour changes. LayoutText cuts the spans into
 * pieces that must not be broken, fills lines with them up to the width, then joins neighbours of
 * one colour into runs and places these from left to right. Nothing is kept between calls.
 */
#include "platform/render/rich_text.h"

#include <cctype>
#include <cstdint>

namespace engine {

namespace {
// Takes the digits without the '#'. On a wrong length or digit it returns false and leaves out
// untouched.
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
    // Six digits get a full alpha byte, so FF8000 becomes FF8000FF and both forms unpack alike.
    if (hex.size() == 6) v = (v << 8) | 0xFFu;
    out = {static_cast<float>((v >> 24) & 0xFF) / 255.0f,
           static_cast<float>((v >> 16) & 0xFF) / 255.0f,
           static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
    return true;
}

// Joins text to the last span when the colour is the same, so neighbouring spans differ in colour
// and none is empty.
void Append(std::vector<TextSpan>& spans, const std::string& text, Color color) {
    if (text.empty()) return;
    if (!spans.empty() && spans.back().color == color)
        spans.back().text += text;
    else
        spans.push_back({text, color});
}

// One piece of a line: a word, a run of spaces, one wide (Chinese) character or a break.
struct Piece {
    std::string text;
    Color color;
    bool space = false;
    bool newline = false;
    bool wide = false;
};

// Byte length of a character, from its first byte: 0xE4 gives 3. A stray byte counts as 1, so the
// scan moves on.
std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

// Joins the payload bits of len bytes: E4 B8 AD gives 0x4000 | 0xE00 | 0x2D = 0x4E2D. A sequence
// cut off by the end of the string gives the replacement character, which IsWide leaves out.
std::uint32_t DecodeAt(const std::string& s, std::size_t i, std::size_t len) {
    auto b = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i + k]));
    };
    if (i + len > s.size()) return 0xFFFD;
    switch (len) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) |
                   (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// Characters of Chinese and its punctuation: a line may break before and after each.
bool IsWide(std::uint32_t cp) {
    return cp >= 0x2E80 && cp != 0xFFFD;
}

// Cuts spans into pieces of one colour and one kind. Letters join the word before them and spaces
// the run before them, while a wide character or a break stands alone.
std::vector<Piece> Split(const std::vector<TextSpan>& spans) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        const std::string& s = span.text;
        for (std::size_t i = 0; i < s.size();) {
            std::size_t len = Utf8Length(static_cast<unsigned char>(s[i]));
            std::uint32_t cp = DecodeAt(s, i, len);
            std::string ch = s.substr(i, len);
            i += len;
            if (cp == '\n') {
                pieces.push_back({"", span.color, false, true, false});
                continue;
            }
            bool space = cp == ' ' || cp == '\t';
            bool wide = IsWide(cp);
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            if (last && !last->newline && !last->wide && !wide && last->space == space &&
                last->color == span.color)
                last->text += ch;
            else
                pieces.push_back({ch, span.color, space, false, wide});
        }
    }
    return pieces;
}
}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text, Color baseColor, bool richText) {
    std::vector<TextSpan> spans;
    if (!richText) {
        Append(spans, text, baseColor);
        return spans;
    }
    // The base colour stays at the bottom and is not popped, so back() is valid and a surplus
    // closing tag is kept as text.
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
                    if (!value.empty() && value.front() == '"' && value.back() == '"' &&
                        value.size() >= 2)
                        value = value.substr(1, value.size() - 2);
                    if (!value.empty() && value.front() == '#' &&
                        ParseHexColor(value.substr(1), c)) {
                        // The text gathered so far belongs to the outer colour, so it is written
                        // out before the new one is pushed.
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
        // An unknown tag or a bad colour lands here. Just the '<' is copied and the scan goes on
        // behind it, so a valid tag further on is still found.
        pending += text[i++];
    }
    Append(spans, pending, stack.back());
    return spans;
}

std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, const MeasureText& measure,
                                 float maxWidth) {
    std::vector<Piece> pieces = Split(spans);
    // Starts with one line, so back() is valid and empty text still gives one empty line.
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
        float w = measure(p.text);
        // With a limit of 100, a word of 40 after 70 makes 110 and moves to a new line. The test
        // for width > 0 keeps a piece wider than the limit from leaving an empty line before it.
        // Spaces add to the width but don't start a line themselves.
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
    for (auto& pieceLine : lines) {
        while (!pieceLine.empty() && pieceLine.back().space && maxWidth > 0) pieceLine.pop_back();
        TextLine line;
        for (const Piece& p : pieceLine) {
            if (!line.runs.empty() && line.runs.back().color == p.color)
                line.runs.back().text += p.text;
            else
                line.runs.push_back({p.text, p.color, 0, 0});
        }
        float x = 0;
        // Runs are measured again once joined, as a joined text need not be as wide as the sum of
        // its pieces.
        for (TextRun& run : line.runs) {
            run.x = x;
            run.width = measure(run.text);
            x += run.width;
        }
        line.width = x;
        out.push_back(std::move(line));
    }
    return out;
}

}  // namespace engine
