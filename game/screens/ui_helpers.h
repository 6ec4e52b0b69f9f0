#pragma once
// Small helpers of the screen controller: texts and objects set in both theme twins.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/text.h"

namespace UIManager {

inline void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    auto* t = text.Get();
    if (!t || t->text == value) return;
    t->text = value;
    t->world().MarkPictureChanged();  // a count shown by the second, for one
}
inline void SetTexts(const engine::Handle<engine::Text>& night,
                     const engine::Handle<engine::Text>& day, const std::string& value) {
    SetText(night, value);
    SetText(day, value);
}
inline void Show(engine::SceneObject* object, bool on) {
    if (object) object->SetActiveFlag(on);
}
inline void Show(const engine::Handle<engine::SceneObject>& object, bool on) {
    Show(object.Get(), on);
}
template <class C>
void ShowObjectOf(const engine::Handle<C>& component, bool on) {
    if (auto* c = component.Get()) Show(c->sceneObject(), on);
}
inline engine::SceneObject* Child(engine::SceneObject* object, int index) {
    return object ? object->GetChild(index) : nullptr;
}

}  // namespace UIManager
