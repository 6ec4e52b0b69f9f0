/*
 * Keeps the object tree and derives world transforms and active states from it. Position, scale
 * and rotation are stored relative to the parent, and world values are computed by walking up the
 * chain on each call, so nothing needs refreshing when an ancestor moves. The active state is
 * cached instead: a change of flag or parent pushes it down the subtree, and then the world is
 * told, so that it can wake or disable components.
 */
#include "platform/core/scene_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/component_registry.h"
#include "platform/core/world.h"

namespace engine {

// The argument is applied first, then this: with this scaling by 2 at offset x 10 and l at offset
// x 3, the result's offset x is 10 + 2 * 3 = 16.
Affine Affine::Then(const Affine& l) const {
    Affine r;
    r.m00 = m00 * l.m00 + m01 * l.m10;
    r.m01 = m00 * l.m01 + m01 * l.m11;
    r.m10 = m10 * l.m00 + m11 * l.m10;
    r.m11 = m10 * l.m01 + m11 * l.m11;
    r.offset = Apply(l.offset);
    return r;
}

// False when the matrix is nearly flat, as with a scale of 0 on one axis; out is then left
// untouched. out must not be this object, whose matrix is still being read while out is written.
bool Affine::Invert(Affine& out) const {
    float det = m00 * m11 - m01 * m10;
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out.m00 = m11 * inv;
    out.m01 = -m01 * inv;
    out.m10 = -m10 * inv;
    out.m11 = m00 * inv;
    out.offset = {-(out.m00 * offset.x + out.m01 * offset.y),
                  -(out.m10 * offset.x + out.m11 * offset.y), -offset.z};
    return true;
}

namespace {
std::atomic<std::uint64_t> objectsMade{0};
}  // namespace

SceneObject::SceneObject(World& world, std::string objectName)
    : name(std::move(objectName)), world_(&world), creationNumber_(++objectsMade) {}

void SceneObject::PictureChanged() {
    if (activeWithParents_) world_->MarkPictureChanged();  // a hidden object shows nothing
}

// The registry finds entries by halving with this order, so a component must still be in its
// object's list when it leaves the registry.
bool CreatedBefore(const Component& a, const Component& b) {
    const SceneObject* oa = a.sceneObject();
    const SceneObject* ob = b.sceneObject();
    if (oa != ob) return oa->creationNumber() < ob->creationNumber();
    for (const auto& c : oa->components()) {
        if (c.get() == &a) return &a != &b;
        if (c.get() == &b) return false;
    }
    return false;
}

SceneObject::~SceneObject() = default;

bool SceneObject::IsPersistent() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

bool SceneObject::InTemplate() const {
    const SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->isTemplate_;
}

void SceneObject::SetActiveFlag(bool on) {
    if (activeFlag_ == on) return;
    activeFlag_ = on;
    world_->MarkPictureChanged();
    // The flags of the whole subtree must be settled before the world is told, because it reads
    // them to choose what to wake or disable.
    RefreshActiveWithParents(parent_ ? parent_->activeWithParents_ : true);
    world_->OnActiveChanged(*this);
}

void SceneObject::RefreshActiveWithParents(bool parentActive) {
    activeWithParents_ = parentActive && activeFlag_;
    for (SceneObject* child : children_) child->RefreshActiveWithParents(activeWithParents_);
}

void SceneObject::ForEachComponentInSubtree(const std::function<void(Component&)>& fn) {
    // Copy: a callback may add components.
    auto comps = components_;
    for (auto& c : comps) fn(*c);
    auto kids = children_;
    for (SceneObject* child : kids) child->ForEachComponentInSubtree(fn);
}

void SceneObject::MoveUnder(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    world_->MarkPictureChanged();
    for (SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read while the old parent is still linked.
    Vec3 worldPos = position();
    Vec3 worldScale = scaleInWorld();
    float worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPosition) {
        SetPosition(worldPos);
        Vec3 ps = parent_ ? parent_->scaleInWorld() : Vec3::One();
        // A world scale of 4 under a parent scaled by 2 becomes 2; a parent scale of 0 can't be
        // divided out, so the world value is kept.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        scaleInParent_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y),
                          div(worldScale.z, ps.z)};
        rotationInParent_ = worldRot - (parent_ ? parent_->rotation() : 0);
    }
    RefreshActiveWithParents(parent_ ? parent_->activeWithParents_ : true);
    world_->OnActiveChanged(*this);
}

SceneObject* SceneObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
    for (SceneObject* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

SceneObject* SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// Scale acts first, then rotation, then offset: at 90 degrees and scale 2, the local point (1, 0)
// lands at (0, 2) from the object's position.
Affine SceneObject::LocalToWorld() const {
    float rad = rotationInParent_ * kDegToRad;
    float c = std::cos(rad), s = std::sin(rad);
    Affine local;
    local.m00 = c * scaleInParent_.x;
    local.m01 = -s * scaleInParent_.y;
    local.m10 = s * scaleInParent_.x;
    local.m11 = c * scaleInParent_.y;
    local.offset = positionInParent_;
    return parent_ ? parent_->LocalToWorld().Then(local) : local;
}

Vec3 SceneObject::position() const {
    return parent_ ? parent_->LocalToWorld().Apply(positionInParent_) : positionInParent_;
}

void SceneObject::SetPosition(Vec3 p) {
    PictureChanged();
    if (!parent_) {
        positionInParent_ = p;
        return;
    }
    Affine inv;
    // Under a parent flattened to zero scale no local position can be solved for, so the old one
    // stays.
    if (parent_->LocalToWorld().Invert(inv)) positionInParent_ = inv.Apply(p);
}

Vec3 SceneObject::WorldToLocal(Vec3 p) const {
    Affine inv;
    if (!LocalToWorld().Invert(inv)) return {};
    return inv.Apply(p);
}

Vec3 SceneObject::scaleInWorld() const {
    Vec3 s = scaleInParent_;
    for (const SceneObject* p = parent_; p; p = p->parent_)
        s = {s.x * p->scaleInParent_.x, s.y * p->scaleInParent_.y, s.z * p->scaleInParent_.z};
    return s;
}

// Angles are summed without wrapping: 270 under 180 gives 450.
float SceneObject::rotation() const {
    float r = rotationInParent_;
    for (const SceneObject* p = parent_; p; p = p->parent_) r += p->rotationInParent_;
    return r;
}

void SceneObject::AttachComponent(std::shared_ptr<Component> c) {
    // Owner and list entry come first: waking asks for the owner's state, and the registry looks
    // up the component's place in the list.
    c->owner_ = this;
    components_.push_back(c);
    world_->OnComponentAttached(*c);
}

}  // namespace engine
