#pragma once
// A picture for an interface image: a picture file on disk (a cached icon) or pixels made at
// run time. A new texture is a 4 x 4 placeholder until a picture replaces it.
#include <memory>
#include <string>

#include "platform/render/assets.h"

namespace VantorLib {

struct Picture {
    int width = 4;
    int height = 4;
    std::string file;  // the picture file; empty for pixels
    std::shared_ptr<const engine::PixelData> pixels;

    // The 4 x 4 placeholder: light grey pixels.
    static std::shared_ptr<Picture> Placeholder();
    // A sprite of the whole texture with its pivot in the centre.
    std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) const;
};

}  // namespace VantorLib
