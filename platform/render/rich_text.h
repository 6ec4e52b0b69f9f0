#pragma once
// Rich text of texts and text meshes: colour spans written <color=#RRGGBB>...</color> (or
// #RRGGBBAA), which may nest, and line breaks. Other tags stay as text. The layout breaks lines
// at '\n' and, given a width, where the Unicode line breaking algorithm allows (libunibreak):
// between words and between Chinese characters, never before closing punctuation such as "。"
// or "，"; it measures with the backend's font through a callback, so it runs the same without
// a window.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

struct TextSpan {
    std::string text;  // UTF-8, may hold '\n'
    Color color;
};

std::vector<TextSpan> ParseRichText(const std::string& text, Color baseColor, bool richText = true);

struct TextRun {
    std::string text;
    Color color;
    float x = 0;  // from the start of the line
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

using MeasureText = std::function<float(const std::string& utf8)>;

// Lines of the spans; maxWidth <= 0 breaks at '\n' only. A word wider than the line stays whole.
std::vector<TextLine> LayoutText(const std::vector<TextSpan>& spans, const MeasureText& measure,
                                 float maxWidth);

}  // namespace engine
