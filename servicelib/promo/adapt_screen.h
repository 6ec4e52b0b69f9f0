#pragma once
// Fits the game to screens taller than the 750 x 1334 reference: the interface then matches the
// screen's width and the orthographic cameras see more height, so the board keeps its width on
// screen. Other screens match the interface to the height and leave the cameras as they are.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace VantorLib {

class AdaptScreen : public engine::ComponentOf<AdaptScreen> {
  public:
    std::vector<engine::Handle<engine::Camera>> orthographicsCamera;
    engine::Handle<engine::CanvasFit> canvasScaler;
    // The engine has no perspective cameras; nothing here stands for `perspectiveCamera`.

    void Wake() override;
};

}  // namespace VantorLib
