/*
 * Keeps the tree of transforms and works out placement in space. Local position, rotation and
 * scale are what is stored; the world matrix is a cache, rebuilt on the first read after
 * Invalidate marked it stale. Setters in world space convert the value to the parent's space and
 * go through the local setters. Links, unlinks and moves among siblings raise the version up the
 * chain of parents, then tell the direct parent's components.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Divides axis by axis, giving 0 where the divisor is 0 instead of infinity or NaN: (6, 4, 5) by
// (2, 0, 1) gives (3, 0, 5).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    }
    return value;
}

// Multiplies the local scales up the tree, axis by axis, without regard to rotation: 2 below a
// parent of 3 gives 6.
Vec3 WorldScale(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return transform.LocalScale() * (parent != nullptr ? WorldScale(*parent) : Vec3(1));
}

} // namespace

Transform* Transform::Parent() const {
    // Every scene hangs from one hidden root.
    return parent != nullptr && parent->parent != nullptr ? parent : nullptr;
}

void Transform::SetParent(Transform& newParent, bool keepWorldPlacement) {
    if (&newParent == parent || Object().IsDying() || newParent.Object().IsDying()) {
        return;
    }
    // Starts at the new parent itself, so a transform cannot become its own parent either. Checked
    // before Unlink, so a refusal leaves the tree as it was.
    for (const Transform* ancestor = &newParent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor == this) {
            throw std::logic_error(Object().Path() + " cannot be put below itself");
        }
    }
    // Worked out only when wanted: pooled objects change parents all the time.
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::optional<Placement> kept;
    if (keepWorldPlacement) {
        // Must be read before Unlink, as all three values depend on the old parent.
        kept = Placement{.position = Position(), .rotation = Rotation(), .scale = WorldScale(*this)};
    }
    Unlink();
    Link(newParent);
    if (kept) {
        SetPosition(kept->position);
        SetRotation(kept->rotation);
        // A kept world scale of 6 below a parent of 3 becomes a local scale of 2.
        SetLocalScale(DivideOrZero(kept->scale, WorldScale(newParent)));
    }
    // The new parent may differ in activity from the old one. This comes last, so hooks run by the
    // switch see the final placement.
    Object().RefreshActive();
}

Transform* Transform::Find(std::string_view path) {
    // "Panel/Title" splits into the step "Panel" and the rest "Title"; without a slash the whole
    // path is the last step. An empty step stays where it is, so a leading or doubled slash
    // changes nothing.
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Transform* next = nullptr;
    if (step.empty() || step == ".") {
        next = this;
    } else if (step == "..") {
        // Takes the raw link, so from the top of a scene this reaches the hidden root, and a
        // further step can name another top object.
        next = parent;
    } else {
        // Among children of the same name the first in sibling order is taken.
        const auto child = std::ranges::find_if(children, [step](auto* c) { return c->Object().Name() == step; });
        next = child != children.end() ? *child : nullptr;
    }
    return next != nullptr && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this one: in A, B, C, moving A to 1 gives B, A, C.
    // Anything too large means last, anything negative first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyParent();
}

void Transform::SetLocalPosition(Vec3 value) {
    if (value != localPosition) {
        localPosition = value;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat value) {
    if (value != localRotation) {
        localRotation = value;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 value) {
    if (value != localScale) {
        localScale = value;
        Invalidate();
    }
}

Quat Transform::Rotation() const {
    // Combined from the rotations themselves, because the columns of the world matrix also carry
    // scale.
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(Vec3 value) {
    // Needs a parent. Below one at (10, 0, 0), unrotated and scaled by 2, the world position (14,
    // 0, 0) becomes (2, 0, 0).
    SetLocalPosition(parent->InverseTransformPoint(value));
}

void Transform::SetRotation(Quat value) {
    SetLocalRotation(glm::inverse(parent->Rotation()) * value);
}

const Mat4& Transform::LocalToWorld() const {
    if (stale) {
        stale = false;
        Mat4 local = glm::mat4_cast(localRotation);
        for (int axis = 0; axis < 3; ++axis) {
            // Scaling the columns applies scale before rotation; the translation then goes into
            // the last column.
            local[axis] *= localScale[axis];
        }
        local[3] = Vec4(localPosition, 1);
        // Reading the parent's matrix refreshes that one too, so a fresh transform has fresh ones
        // above it. Invalidate relies on this when it stops at a stale transform.
        localToWorld = parent != nullptr ? parent->LocalToWorld() * local : local;
    }
    return localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes the matrices from the top of the tree downwards, and within each one translation,
    // then rotation, then scale. The conjugate equals the inverse only for unit quaternions, so
    // localRotation has to stay normalized.
    const Vec3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

void Transform::Link(Transform& newParent) {
    parent = &newParent;
    parent->children.push_back(this);
    // Before the hooks, so that they read the placement below the new parent.
    Invalidate();
    OnParentChanged();
    NotifyParent();
}

void Transform::Unlink() {
    if (parent != nullptr) {
        std::erase(parent->children, this);
        // Called after the erasure, so hooks see the list without this child, but before the link
        // is cleared, as NotifyParent follows it.
        NotifyParent();
        parent = nullptr;
    }
}

void Transform::MarkHierarchyChanged() {
    // The whole chain gets the same new number: with the latest at 7, this transform and all above
    // it are set to 8.
    ++latestHierarchyVersion;
    for (Transform* above = this; above != nullptr; above = above->parent) {
        above->hierarchyVersion = latestHierarchyVersion;
    }
}

void Transform::NotifyParent() const {
    if (parent == nullptr) {
        return;
    }
    // Marked first, so a hook that compares versions already finds the new one.
    parent->MarkHierarchyChanged();
    TellParent();
}

void Transform::TellParent() const {
    if (parent == nullptr) {
        return;
    }
    // By index, because a hook may add components.
    const SceneObject& above = parent->Object();
    for (std::size_t i = 0; i < above.Components().size(); ++i) {
        if (Component& component = *above.Components()[i]; component.IsActiveAndEnabled()) {
            Log::Guard([&component] { component.OnChildrenChanged(); });
        }
    }
}

void Transform::Invalidate() {
    // Below a stale transform everything is stale already.
    if (!std::exchange(stale, true)) {
        for (Transform* child : children) {
            child->Invalidate();
        }
    }
}
