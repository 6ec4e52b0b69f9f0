#include "game/board/templates.h"

#include "game/board/board_view.h"
#include "platform/core/hit_area.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace CtrlManager {

namespace {
constexpr int kBoardLayer = 10;

std::shared_ptr<engine::Sprite> BoardSprite(const char* path) {
    auto sprite = engine::Resources::LoadSprite(path);
    if (!sprite)
        engine::log::Error("can't load resources file : {},Error is :{}", path,
                           engine::Resources::LastError());
    return sprite;
}

engine::SceneObject* AddSpritePart(engine::World& world, engine::SceneObject& root,
                                   const char* name, const char* sprite, int sortingOrder) {
    engine::SceneObject* part = world.CreateObject(name, &root);
    part->layer = kBoardLayer;
    auto* renderer = part->Attach<engine::SpriteView>();
    renderer->sprite = BoardSprite(sprite);
    renderer->sortingOrder = sortingOrder;
    return part;
}

void BuildPoint(engine::World& world, engine::SceneObject& root) {
    root.layer = kBoardLayer;
    // Catches the finger over the face (1.625 units at the face's scale of 1.2), a little
    // inside it, so that a finger between two cells touches neither.
    root.Attach<engine::BoxHitArea>()->size = {1.6f, 1.6f};
    // The disc draws above the face: as the step effect it grows over the cell and fades.
    AddSpritePart(world, root, "circle", "Sprites/Prefab/point_disc", 2);
    engine::SceneObject* face = AddSpritePart(world, root, "face", "Sprites/Prefab/point_face", 1);
    // The face's outline: made after the face, drawn over its edge at the same order.
    AddSpritePart(world, *face, kCellOutline, "Sprites/Prefab/point_outline", 1);
    AddSpritePart(world, root, "start", "Sprites/Prefab/point_start", 3);
    engine::SceneObject* number = world.CreateObject("number", &root);
    number->layer = kBoardLayer;
    auto* text = number->Attach<engine::WorldText>();
    text->fontSize = 40;
    text->characterSize = 0.016f;  // a digit about two thirds of the disc high
    text->color = engine::Color::White();
    text->anchor = engine::TextPlacement::MiddleCenter;
    text->sortingOrder = 4;
    number->SetActiveFlag(false);
}

void BuildSquare(engine::World&, engine::SceneObject& root) {
    root.layer = kBoardLayer;
    auto* renderer = root.Attach<engine::SpriteView>();
    renderer->sprite = BoardSprite("Sprites/Prefab/square_tile");
}

void BuildFinger(engine::World&, engine::SceneObject& root) {
    root.layer = kBoardLayer;
    root.SetScaleInParent({0.3f, 0.3f, 1});
    auto* renderer = root.Attach<engine::SpriteView>();
    renderer->sprite = BoardSprite("Sprites/Prefab/finger_hand");
    renderer->sortingOrder = 30;  // above the board and its strokes
}
}  // namespace

void RegisterBoardTemplates() {
    engine::Resources::RegisterTemplate(kPointTemplate, BuildPoint);
    engine::Resources::RegisterTemplate(kSquareTemplate, BuildSquare);
    engine::Resources::RegisterTemplate(kFingerTemplate, BuildFinger);
}

}  // namespace CtrlManager
