/*
 * Keeps a tree of objects and derives world transforms by walking up the parents on each call.
 * Only local position, scale and rotation are stored, so moving a parent moves its descendants
 * with nothing to update. Activity is cached instead, so a change of flag or parent must refresh
 * the subtree before the world is told. Creation numbers and component order together give the
 * sort order that the component registries search by.
 */
#include "platform/core/game_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/world.h"

namespace engine {

// The argument applies first, so its matrix stands on the right and its offset is carried through
// this transform. If this one scales by 2 at offset (10, 0) and l has offset (3, 0), the new
// offset is (16, 0).
Affine Affine::Then(const Affine& l) const {
    Affine r;
    r.m00 = m00 * l.m00 + m01 * l.m10;
    r.m01 = m00 * l.m01 + m01 * l.m11;
    r.m10 = m10 * l.m00 + m11 * l.m10;
    r.m11 = m10 * l.m01 + m11 * l.m11;
    r.offset = Apply(l.offset);
    return r;
}

bool Affine::Invert(Affine& out) const {
    float det = m00 * m11 - m01 * m10;
    // A zero scale on either axis makes the determinant 0, and out is then left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out.m00 = m11 * inv;
    out.m01 = -m01 * inv;
    out.m10 = -m10 * inv;
    out.m11 = m00 * inv;
    // Uses the inverse matrix just stored in out, so it must come after those four lines.
    out.offset = {-(out.m00 * offset.x + out.m01 * offset.y),
                  -(out.m10 * offset.x + out.m11 * offset.y), -offset.z};
    return true;
}

namespace {
std::atomic<std::uint64_t> objectsMade{0};
}  // namespace

GameObject::GameObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), creationNumber_(++objectsMade) {}

// A strict order, as binary search needs: a component never comes before itself. On a shared
// object, whichever is met first in the component list is the earlier.
bool CreatedBefore(const Component& a, const Component& b) {
    const GameObject* oa = a.gameObject();
    const GameObject* ob = b.gameObject();
    if (oa != ob) return oa->creationNumber() < ob->creationNumber();
    for (const auto& c : oa->components()) {
        if (c.get() == &a) return &a != &b;
        if (c.get() == &b) return false;
    }
    return false;
}

GameObject::~GameObject() = default;

// Only the root's flag counts, so a child takes on the state of the tree it is moved into.
bool GameObject::IsPersistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

bool GameObject::InTemplate() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isTemplate_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    // The cached flags are updated first, so they are current when the world is told.
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    world_->OnActiveChanged(*this);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (GameObject* child : children_) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::ForEachComponentInSubtree(const std::function<void(Component&)>& fn) {
    // Copy: a callback may add components.
    auto comps = components_;
    // The copied list shares ownership, so a component stays alive until the loop ends. Ones added
    // by fn are not visited.
    for (auto& c : comps) fn(*c);
    auto kids = children_;
    for (GameObject* child : kids) child->ForEachComponentInSubtree(fn);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // World values are computed through parent_, so they must be read before the link changes.
    Vec3 worldPos = position();
    Vec3 worldScale = lossyScale();
    float worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        // World scale 6 under a parent scale of 2 becomes 3 locally. A zero parent scale keeps the
        // world value rather than dividing by it.
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        localRotation_ = worldRot - (parent_ ? parent_->rotation() : 0);
    }
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    world_->OnActiveChanged(*this);
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

GameObject* GameObject::FindChild(const std::string& childName) const {
    for (GameObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Scale applies first, then rotation, then position. At 90 degrees with x scale 2, local (1, 0)
// lands at (0, 2) before the offset is added.
Affine GameObject::LocalToWorld() const {
    float rad = localRotation_ * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    Affine local;
    local.m00 = c * localScale_.x;
    local.m01 = -s * localScale_.y;
    local.m10 = s * localScale_.x;
    local.m11 = c * localScale_.y;
    local.offset = localPosition_;
    return parent_ ? parent_->LocalToWorld().Then(local) : local;
}

Vec3 GameObject::position() const {
    return parent_ ? parent_->LocalToWorld().Apply(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Affine inv;
    // With a parent that cannot be inverted, the old local position stays.
    if (parent_->LocalToWorld().Invert(inv)) localPosition_ = inv.Apply(p);
}

Vec3 GameObject::WorldToLocal(Vec3 p) const {
    Affine inv;
    if (!LocalToWorld().Invert(inv)) return {};
    return inv.Apply(p);
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

float GameObject::rotation() const {
    float r = localRotation_;
    for (const GameObject* p = parent_; p; p = p->parent_) r += p->localRotation_;
    return r;
}

// The owner is set before the world is told, because world() on the component goes through it.
void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(c);
    world_->OnComponentAttached(*c);
}

}  // namespace engine
