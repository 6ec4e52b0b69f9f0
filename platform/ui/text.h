#pragma once
// An interface text in the element's rectangle: rich-text colour spans, line breaks, wrapping
// at the rectangle's width (or not), aligned by an anchor. The font is the game's one font with
// Chinese glyphs; sizes are canvas units.
#include <string>

#include "platform/render/world_text.h"
#include "platform/ui/graphic.h"

namespace engine {

class Text : public ComponentOf<Text, Graphic> {
  public:
    enum class Overflow { Wrap, Overflow };

    Text() { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    std::string text;
    int fontSize = 28;
    TextPlacement alignment = TextPlacement::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;
    Overflow horizontalOverflow = Overflow::Wrap;
};

}  // namespace engine
