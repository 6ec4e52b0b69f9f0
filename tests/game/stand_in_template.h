#pragma once
// A stand-in for the cell and node template of the boards, for tests that need no shipped
// sprites: a root with a box collider and four child parts, each with a sprite renderer; part 3
// also carries the number text. For a fill cell, part 0 is the circle, part 1 the face and
// part 2 the start marker (as in CtrlManager's "Sprites/Prefab/point").
#include <string>

#include "platform/core/hit_area.h"
#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace test_support {

inline engine::SceneObject* MakeStandInPoint(engine::World& world,
                                             const std::string& name = "Point") {
    engine::SceneObject* root = world.CreateTemplate(name);
    root->Attach<engine::BoxHitArea>()->size = {1.6f, 1.6f};  // the face at scale 1
    for (int part = 0; part < 4; ++part) {
        engine::SceneObject* child = world.CreateObject("part" + std::to_string(part), root);
        child->Attach<engine::SpriteView>()->sortingOrder = part;
        if (part == 3) child->Attach<engine::WorldText>();
    }
    return root;
}

inline engine::SpriteView* Part(engine::SceneObject* object, int part) {
    return object->GetChild(part)->Get<engine::SpriteView>();
}

}  // namespace test_support
