/*
 * Makes grey placeholder pictures and turns a picture, from a file or from pixels, into a sprite.
 */
#include "servicelib/promo/picture.h"

namespace VantorLib {

std::shared_ptr<Picture> Picture::Placeholder() {
    // Built once and shared: each placeholder is a new Picture, but all point to the same 64
    // bytes.
    static const auto pixels = [] {
        auto p = std::make_shared<engine::PixelData>();
        p->width = 4;
        p->height = 4;
        p->rgba.assign(4 * 4 * 4, 0xDD);
        return std::shared_ptr<const engine::PixelData>(p);
    }();
    auto tex = std::make_shared<Picture>();
    tex->pixels = pixels;
    return tex;
}

std::shared_ptr<engine::Sprite> Picture::MakeSprite(const std::string& name) const {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->path = name;
    sprite->file = file;
    // A file wins: pixels are passed on only when its name is empty.
    sprite->pixels = file.empty() ? pixels : nullptr;
    sprite->pixelWidth = width;
    sprite->pixelHeight = height;
    sprite->pixelsPerUnit = 100;
    sprite->pivot = {0.5f, 0.5f};
    return sprite;
}

}  // namespace VantorLib
