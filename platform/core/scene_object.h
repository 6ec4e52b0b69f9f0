#pragma once
// A scene object: name, layer, active flag, a transform in a parent hierarchy, and components.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {

class World;

// A 2-D affine transform: world = offset + M * local.
struct Affine {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    Vec3 offset;
    // The matrix mixes x and y only, and z is simply added. With rows (0, -1) and (1, 0), a
    // quarter turn, and offset (5, 0, 1), the point (2, 0, 3) becomes (5, 2, 4).
    Vec3 Apply(Vec3 p) const {
        return {offset.x + m00 * p.x + m01 * p.y, offset.y + m10 * p.x + m11 * p.y, offset.z + p.z};
    }
    Affine Then(const Affine& local) const;  // this * local
    bool Invert(Affine& out) const;
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    SceneObject(World& world, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    int layer = 0;

    World& world() const { return *world_; }
    // weak_from_this is empty until a shared_ptr owns the object, so a handle taken inside the
    // constructor would be built from an empty reference.
    Handle<SceneObject> GetHandle() { return Handle<SceneObject>(weak_from_this()); }

    // Active flag of this object, and whether it and every ancestor are active.
    bool activeFlag() const { return activeFlag_; }
    bool activeWithParents() const { return activeWithParents_; }
    void SetActiveFlag(bool on);
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    // Rises with every object made in the process: creation order across worlds and copies.
    std::uint64_t creationNumber() const { return creationNumber_; }
    bool IsPersistent() const;
    // Part of a template (an object kept outside the scene to be copied).
    bool InTemplate() const;

    // Hierarchy; children keep their order.
    SceneObject* parent() const { return parent_; }
    void MoveUnder(SceneObject* parent, bool keepWorldPosition = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* FindChild(const std::string& childName) const;
    int SiblingIndex() const;
    SceneObject* Root();

    // Transform. Rotation is about the screen axis, in degrees.
    Vec3 positionInParent() const { return positionInParent_; }
    void SetPositionInParent(Vec3 p) {
        if (positionInParent_ == p) return;
        positionInParent_ = p;
        PictureChanged();
    }
    Vec3 scaleInParent() const { return scaleInParent_; }
    void SetScaleInParent(Vec3 s) {
        if (scaleInParent_ == s) return;
        scaleInParent_ = s;
        PictureChanged();
    }
    float rotationInParent() const { return rotationInParent_; }
    void SetRotationInParent(float degrees) {
        if (rotationInParent_ == degrees) return;
        rotationInParent_ = degrees;
        PictureChanged();
    }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 scaleInWorld() const;
    float rotation() const;
    Affine LocalToWorld() const;
    Vec3 WorldToLocal(Vec3 worldPoint) const;

    // Components.
    template <class T, class... Args>
    T* Attach(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        // The pointer is read before the move, because c is empty afterwards.
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* Get() const {
        // A destroyed component can still be listed, so it is skipped. dynamic_cast lets T be a
        // base class, and the first match in list order wins.
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetInSubtree(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void AttachComponent(std::shared_ptr<Component> c);

  private:
    // Tells the world the picture may have changed (a move, a turn, a new scale).
    void PictureChanged();
    friend class World;
    void RefreshActiveWithParents(bool parentActive);
    void ForEachComponentInSubtree(const std::function<void(Component&)>& fn);

    World* world_;
    std::uint64_t creationNumber_;
    bool activeFlag_ = true;
    // Cached answer for this object and its ancestors. Lookups and lifecycle checks read it
    // without walking up the tree, so a change of flag or parent has to refresh it for the whole
    // subtree.
    bool activeWithParents_ = true;
    bool markedForDestroy_ = false;
    // Also set for a short time on each object CopyObject builds, which keeps the unfinished tree
    // silent.
    bool isTemplate_ = false;
    // LoadScene tests this on roots only; the children of a persistent root stay with it.
    bool persistent_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 positionInParent_;
    Vec3 scaleInParent_ = Vec3::One();
    float rotationInParent_ = 0;
};

// Depth first: the object itself, then each child's subtree in child order. For an inactive object
// only its own components are passed over; the children are still visited and judged by their own
// flag.
template <class T>
T* SceneObject::GetInSubtree(bool includeInactive) const {
    if (includeInactive || activeWithParents_)
        if (T* t = Get<T>()) return t;
    for (SceneObject* child : children_)
        if (T* t = child->GetInSubtree<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
