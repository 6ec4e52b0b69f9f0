/*
 * Turns the world's components into one flat, sorted list for drawing. CollectDrawItems tests each
 * enabled component for the four drawable types, drops those with nothing to show, and records
 * kind, layer and order beside a pointer to the component. A reader of the list checks the kind,
 * then calls the matching accessor. The items don't own their components, so a list must not
 * outlive them.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/render/line_view.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace engine {

// The cast is unchecked, here and in the three accessors below: `kind` must match the accessor and
// `component` must not be null.
const SpriteView& DrawItem::sprite() const {
    return static_cast<const SpriteView&>(*component);
}
const LineView& DrawItem::line() const {
    return static_cast<const LineView&>(*component);
}
const WorldText& DrawItem::text() const {
    return static_cast<const WorldText&>(*component);
}
const ParticleBurst& DrawItem::particles() const {
    return static_cast<const ParticleBurst&>(*component);
}

std::vector<DrawItem> CollectDrawItems(const World& world) {
    std::vector<DrawItem> items;
    for (Component* c : world.FindAllComponents<Component>(false)) {
        if (!c->enabled()) continue;
        if (auto* s = dynamic_cast<SpriteView*>(c)) {
            if (s->sprite && s->color.a > 0)
                items.push_back({DrawKind::Sprite, s->sortingLayer, s->sortingOrder, c});
        } else if (auto* l = dynamic_cast<LineView*>(c)) {
            // A line collapsed onto one point (a rubber band at rest) shows nothing, caps
            // included.
            const bool collapsed =
                l->positions[0].x == l->positions[1].x && l->positions[0].y == l->positions[1].y;
            if (l->positionCount >= 2 && !collapsed)
                items.push_back({DrawKind::Line, l->sortingLayer, l->sortingOrder, c});
        } else if (auto* t = dynamic_cast<WorldText*>(c)) {
            // Texts and particles carry no layer of their own, so they enter at layer 0, the
            // default one.
            if (!t->text.empty()) items.push_back({DrawKind::Text, 0, t->sortingOrder, c});
        } else if (auto* p = dynamic_cast<ParticleBurst*>(c)) {
            if (!p->particles().empty())
                items.push_back({DrawKind::Particles, 0, p->sortingOrder, c});
        }
    }
    // Components come in creation order; a stable sort keeps it among equals.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        // Layer outranks order: layer -1 with order 50 comes before layer 0 with order 0.
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        return a.sortingOrder < b.sortingOrder;
    });
    return items;
}

}  // namespace engine
