#pragma once
// A stand-in for the cell and node template of the boards, for tests that need no shipped
// sprites: a root with a box collider and four child parts, each with a sprite renderer; part 3
// also carries the number text. For a fill cell, part 0 is the circle, part 1 the face and
// part 2 the start marker (as in CtrlManager's "Sprites/Prefab/point").
#include <string>

#include "platform/core/physics2d.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace test_support {

inline engine::GameObject* MakeStandInPoint(engine::World& world,
                                            const std::string& name = "Point") {
    engine::GameObject* root = world.CreateTemplate(name);
    root->AddComponent<engine::BoxCollider2D>()->size = {1.6f, 1.6f};  // the face at scale 1
    for (int part = 0; part < 4; ++part) {
        engine::GameObject* child = world.CreateObject("part" + std::to_string(part), root);
        child->AddComponent<engine::SpriteRenderer>()->sortingOrder = part;
        if (part == 3) child->AddComponent<engine::TextMesh>();
    }
    return root;
}

inline engine::SpriteRenderer* Part(engine::GameObject* object, int part) {
    return object->GetChild(part)->GetComponent<engine::SpriteRenderer>();
}

}  // namespace test_support
