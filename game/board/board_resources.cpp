/*
 * Gathers what a board is built from, preferring what the loader already holds. Each entry still
 * empty after that is loaded by path on its own, so a partly filled loader works too.
 */
#include "game/board/board_resources.h"

#include <string>

#include "game/level/loading_manager.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"

namespace CtrlManager {

BoardResources BoardResources::Current(engine::World& world) {
    BoardResources r;
    if (const auto* loader = LoadDataManager::LoadingManager::Instance) {
        r.point = loader->Point;
        r.square = loader->Square;
        r.lineMat = loader->LineMat;
        r.arrow = loader->Arrow;
        r.circleImg = loader->circleImg;
    }
    if (!r.point) {
        // A template that fails to load leaves the handle empty, so callers have to test it.
        if (auto* t = engine::Resources::LoadTemplate(world, "Sprites/Prefab/point"))
            r.point = t->GetHandle();
    }
    if (!r.square) {
        if (auto* t = engine::Resources::LoadTemplate(world, "Sprites/Prefab/Square"))
            r.square = t->GetHandle();
    }
    if (!r.lineMat) r.lineMat = engine::Resources::LoadMaterial("Sprites/Material/Line");
    if (!r.arrow) r.arrow = engine::Resources::LoadSprite("Sprites/icon/arrow");
    // Slot k takes the sprite q followed by k, so slot 3 loads Sprites/icon/q3.
    for (std::size_t k = 0; k < r.circleImg.size(); ++k)
        if (!r.circleImg[k])
            r.circleImg[k] = engine::Resources::LoadSprite("Sprites/icon/q" + std::to_string(k));
    return r;
}

}  // namespace CtrlManager
