#pragma once
// The enabled components of one kind on active objects, kept by the world as they are
// enabled and disabled, so that a query (the collider under a finger, the canvases to draw)
// reads a short list instead of walking the scene. The list keeps creation order: objects in
// the order they were made, components in their order on the object.
#include <algorithm>
#include <vector>

#include "platform/core/scene_object.h"

namespace engine {

// Whether a comes before b in creation order.
bool CreatedBefore(const Component& a, const Component& b);

template <class T>
class ComponentRegistry {
  public:
    // Both keep the list sorted, so they find their place by halving.
    void Add(T* c) {
        auto at = std::lower_bound(items_.begin(), items_.end(), c, Before);
        if (at == items_.end() || *at != c) items_.insert(at, c);
    }
    void Remove(const T* c) {
        auto at = std::lower_bound(items_.begin(), items_.end(), c, Before);
        if (at != items_.end() && *at == c) items_.erase(at);
    }
    // In creation order; an entry may belong to an object marked for destruction this frame.
    const std::vector<T*>& items() const { return items_; }

  private:
    static bool Before(const T* x, const T* y) { return CreatedBefore(*x, *y); }
    std::vector<T*> items_;
};

}  // namespace engine
