/*
 * Binds a row's widgets by child name when the cell wakes, and fills them later from the row's
 * data. Each part is looked up through its handle and skipped when absent, so a template lacking
 * one part still shows the others.
 */
#include "servicelib/promo/more_game_cell.h"

#include "platform/core/scene_object.h"

namespace VantorLib {

namespace {
// A missing child or a child without the wanted component gives an empty handle, not an error.
template <class T>
engine::Handle<T> Part(engine::SceneObject& cell, const char* name) {
    engine::SceneObject* child = cell.FindChild(name);
    T* part = child ? child->Get<T>() : nullptr;
    return part ? part->template HandleOf<T>() : engine::Handle<T>();
}
}  // namespace

void MoreGameCell::Wake() {
    engine::SceneObject& cell = *sceneObject();
    titleText = Part<engine::Text>(cell, kTitle);
    subTitleText = Part<engine::Text>(cell, kSubTitle);
    numberText = Part<engine::Text>(cell, kNumber);
    iconImage = Part<engine::Image>(cell, kIcon);
    enterButton = Part<engine::Button>(cell, kEnterButton);
}

void MoreGameCell::SetCellInfo(int rowIndex, const MoreGameCellInfo& info, bool chinese) {
    if (auto* t = titleText.Get()) t->text = info.title;
    if (auto* t = subTitleText.Get()) t->text = info.subTitle;
    if (!chinese)
        if (auto* button = enterButton.Get())
            if (button->sceneObject()->ChildCount() > 0)
                if (auto* label = button->sceneObject()->children()[0]->Get<engine::Text>())
                    label->text = "Enter";
    appid = info.appid;
    if (auto* t = numberText.Get()) t->text = std::to_string(rowIndex + 1);
    // A row without a texture clears the sprite, so a reused cell doesn't keep the previous row's
    // icon.
    if (auto* icon = iconImage.Get())
        icon->sprite = info.tex ? info.tex->MakeSprite("MoreGameIcon " + info.appid) : nullptr;
    // The list controller reads these two to decide whether a cell needs filling again.
    assigned = true;
    filledRow = rowIndex;
}

}  // namespace VantorLib
