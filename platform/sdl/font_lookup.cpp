#include "platform/sdl/font_lookup.h"

#ifdef __EMSCRIPTEN__
#include "platform/io/paths.h"
#else
#include <fontconfig/fontconfig.h>
#endif

#include "platform/core/log.h"

namespace engine::sdl {

#ifdef __EMSCRIPTEN__
// The page has no system fonts: its data carries one font with the glyphs of both languages.
FontFile FindChineseCapableFont() {
    static const FontFile font{(paths::ShippedDataPath() / "Fonts/text.ttf").string(), 0};
    return font;
}
#else

namespace {
// Whether the face has glyphs for common Chinese characters.
bool HasChinese(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch || !chars) return false;
    return FcCharSetHasChar(chars, 0x4E2D) && FcCharSetHasChar(chars, 0x8BBE);  // 中, 设
}

FontFile Lookup() {
    FontFile found;
    if (!FcInit()) {
        log::Error("can't start fontconfig: no font for texts");
        return found;
    }
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            found = {reinterpret_cast<const char*>(file), index};
            if (!HasChinese(match))
                log::Warn("the font {} has no Chinese glyphs; Chinese texts show as boxes",
                          found.path);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcFini();  // nothing else in the process asks fontconfig
    return found;
}
}  // namespace

FontFile FindChineseCapableFont() {
    // Asked once per process: fontconfig reads its whole configuration to answer.
    static const FontFile font = [] {
        FontFile found = Lookup();
        if (found.path.empty()) log::Error("no font found for texts (install fonts-wqy-microhei)");
        return found;
    }();
    return font;
}

#endif

}  // namespace engine::sdl
