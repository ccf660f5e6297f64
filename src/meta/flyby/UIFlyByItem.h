#pragma once

#include "engine/di/MemoryPool.h"
#include "engine/ui/Image.h"

namespace UI::Utilities {

// How a transform places a point of world space in its own: local = axes * world + origin. Found once a frame for the
// parent of many icons, instead of climbing its chain for each of them.
struct ParentSpace {
    static ParentSpace Of(const Transform& parent);

    Vec3 Local(Vec3 world) const { return axes * world + origin; }

    glm::mat3 axes{1};
    Vec3 origin{0};
};

// An icon that bursts out of its source and flies to its target. A hundred may be under way at once, so the fly-by
// helper moves them all in one step a frame, from a course that each draws when it is spawned.
class UIFlyByItem : public Component {
public:
    using Factory = MemoryPool<UIFlyByItem>;

    // Where the icon goes and when, in world space and in seconds.
    struct Course {
        // Moves on by `seconds` towards the target's world position, in the space of the icon's parent. Gives true
        // once it has arrived.
        bool Advance(float seconds, Vec3 to, const ParentSpace& space);
        // Puts the icon's transform where the course has got to.
        void Place(Transform& icon) const;

        Ref<Transform> target;
        Vec3 startPoint{0};
        Vec3 burstPoint{0};
        Vec3 explosionScale{1};
        // Where the icon stands and how large it is, in the space of its parent.
        Vec3 position{0};
        Vec3 scale{1};
        // Seconds since the burst began, so negative during the wait.
        float age = 0;
        float burstSeconds = 0;
        float travelSeconds = 0;
    };

    void Describe(Fields& fields) override;

    void OnSpawned(const Sprite* icon, Transform& parent, Transform& source, Transform& flyTarget, Factory& owner);
    void OnDespawned();

    const Course& GetCourse() const { return course; }
    Image& Img() const { return *img; }

    // Goes back to its pool.
    void Arrive();

private:
    Ref<Image> img;
    // Ranges to draw from: milliseconds, and canvas units for the size.
    Vec2Int initialWait{0};
    Vec2Int explosionSize{0};
    Vec2Int explosionTime{0};
    Vec2Int travelTime{0};
    Vec3 explosionScale{1};

    Ref<Factory> pool;
    Course course;
};

} // namespace UI::Utilities
