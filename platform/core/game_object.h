/*
 * Declares a tree node that shares ownership of its components but holds its parent, children and
 * world as plain pointers, so those must be kept alive elsewhere. The transform setters write
 * fields without telling anyone, since world values are computed on request. Activity and parent
 * changes go through methods that refresh the cached flags and notify the world.
 */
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
    // Starts as the identity. The local x axis lands on (m00, m10) and the y axis on (m01, m11).
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    Vec3 offset;
    Vec3 Apply(Vec3 p) const {
        // Z is only shifted, never scaled or rotated.
        return {offset.x + m00 * p.x + m01 * p.y, offset.y + m10 * p.x + m11 * p.y, offset.z + p.z};
    }
    Affine Then(const Affine& local) const;  // this * local
    // Returns false and leaves out as it was when the matrix is close to singular.
    bool Invert(Affine& out) const;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // Only a pointer to the world is stored, so the world must outlive the object.
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::string name;
    int layer = 0;

    World& world() const { return *world_; }
    // The handle is empty unless a shared pointer already owns the object, so it is no use during
    // construction.
    Handle<GameObject> GetHandle() { return Handle<GameObject>(weak_from_this()); }

    // Active flag of this object, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool IsMarkedForDestroy() const { return markedForDestroy_; }
    // Rises with every object made in the process: creation order across worlds and copies.
    std::uint64_t creationNumber() const { return creationNumber_; }
    bool IsPersistent() const;
    // Part of a template (an object kept outside the scene to be copied).
    bool InTemplate() const;

    // Hierarchy; children keep their order.
    GameObject* parent() const { return parent_; }
    // A null parent makes this a root. Passing the current parent, this object or one of its
    // descendants changes nothing.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject* FindChild(const std::string& childName) const;
    int SiblingIndex() const;
    GameObject* Root();

    // Transform. Rotation is about the screen axis, in degrees.
    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    float rotation() const;
    Affine LocalToWorld() const;
    Vec3 WorldToLocal(Vec3 worldPoint) const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        // Taken before the move leaves c empty; the component list keeps the target alive.
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        // Searches in attachment order and also matches types derived from T. Destroyed components
        // can still be in the list, so they are skipped.
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Unlike the typed queries, this includes components already marked destroyed.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    void AttachComponent(std::shared_ptr<Component> c);

  private:
    friend class World;
    void RefreshActiveInHierarchy(bool parentActive);
    void ForEachComponentInSubtree(const std::function<void(Component&)>& fn);

    World* world_;
    std::uint64_t creationNumber_;
    bool activeSelf_ = true;
    // Cached result of the own flag and the parent's cached value; it needs a refresh down the
    // subtree whenever either changes.
    bool activeInHierarchy_ = true;
    bool markedForDestroy_ = false;
    bool isTemplate_ = false;
    // Read from the root alone, like isTemplate_, so a value on a child has no effect while it has
    // a parent.
    bool persistent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    float localRotation_ = 0;
};

// Depth first, with an object's own components before its children's. Null when nothing matches.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
        if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace engine
