#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string_view>

// An object's place in the hierarchy and in space. For interface objects, world space is screen pixels.
class Transform : public Component {
public:
    // This transform as a RectTransform, or null.
    virtual RectTransform* AsRect() { return nullptr; }

    // Null at the top of a scene.
    Transform* Parent() const;

    // Moves the object, with its descendants, into the parent's scene too.
    void SetParent(Transform& newParent, bool keepWorldPlacement = false);

    std::span<Transform* const> Children() const { return children; }

    // Follows a path of names such as "Panel/Title"; "." and ".." work as in a file system.
    Transform* Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent->children.size()) - 1); }

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    virtual void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    Vec3 Forward() const { return Rotation() * Math::Forward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }

    // An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Changes whenever an object at or below this one is added, removed, moved among its siblings or switched on or
    // off, or a component there comes to life or stops; so what is worked out from the hierarchy can be kept till then.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }
    // The same for every object there is.
    static std::uint64_t AnyHierarchyVersion() { return latestHierarchyVersion; }
    // Tells this transform and those above it.
    void MarkHierarchyChanged();

protected:
    virtual void OnParentChanged() {}

private:
    friend class RectTransform;
    friend class SceneManager;
    friend class SceneObject;

    void Link(Transform& newParent);
    void Unlink();
    // Marks the hierarchy as changed at the parent and above, and tells the parent's components.
    void NotifyParent() const;
    // Only tells them, of a change that leaves the hierarchy as it was.
    void TellParent() const;
    void Invalidate();

    Vec3 localPosition;
    mutable bool stale = true;
    Quat localRotation = Math::NoRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    mutable Mat4 localToWorld;
    std::uint64_t hierarchyVersion = 0;

    static inline std::uint64_t latestHierarchyVersion = 1;
};
