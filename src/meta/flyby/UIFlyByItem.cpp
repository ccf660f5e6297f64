/*
 * Draws a random course for an icon when it is spawned, and works out where on that course it
 * stands as time passes. The course waits, bursts away from the source, then speeds up towards the
 * target. It is planned in world space, while its results are in the space of the icon's parent.
 * The fly-by helper copies the course after the spawn and advances that copy.
 */
#include "meta/flyby/UIFlyByItem.h"

#include "engine/animation/Ease.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/services/RandomDraws.h"

namespace UI::Utilities {

namespace {

float DrawSeconds(Vec2Int milliseconds) {
    // Converted before the division, so that 250 milliseconds give 0.25 and not 0.
    return static_cast<float>(Utility::Rnd(Random::Cosmetic(), milliseconds)) / 1000;
}

} // namespace

ParentSpace ParentSpace::Of(const Transform& parent) {
    // The mapping is affine, so the images of the origin and of the three unit points give all of it.
    ParentSpace space;
    space.origin = parent.InverseTransformPoint(Vec3(0));
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 unit(0);
        unit[axis] = 1;
        // Taking off the origin leaves only the direction. For a parent at x = 100 with scale 2,
        // the origin is -50 and the x axis 0.5, so world x = 300 becomes 100.
        space.axes[axis] = parent.InverseTransformPoint(unit) - space.origin;
    }
    return space;
}

void UIFlyByItem::Describe(Fields& fields) {
    fields.Required("img", img);
    fields.Optional("initialWait", initialWait);
    fields.Optional("explosionSize", explosionSize);
    fields.Optional("explosionTime", explosionTime);
    fields.Optional("travelTime", travelTime);
    fields.Optional("explosionScale", explosionScale);
}

void UIFlyByItem::OnSpawned(const Sprite* icon, Transform& parent, Transform& source, Transform& flyTarget,
                            Factory& owner) {
    pool = &owner;

    const Vec2 start =
        source.AsRect() != nullptr ? source.Position() : Camera::Main()->WorldToScreen(source.Position());
    Random& random = Random::Cosmetic();
    const Vec2 burst{random.Range(-explosionSize.x, explosionSize.x), random.Range(-explosionSize.y, explosionSize.y)};
    // Assigning a whole course also resets the scale that a pooled icon had.
    course = {.target = &flyTarget,
              .startPoint = Vec3(start, 0),
              .burstPoint = Vec3(start + burst * Canvas::ScaleFactor(), 0),
              .explosionScale = explosionScale};
    course.age = -DrawSeconds(initialWait);
    course.burstSeconds = DrawSeconds(explosionTime);
    course.travelSeconds = DrawSeconds(travelTime);

    img->SetSprite(icon);
    GetTransform().SetParent(parent);
    GetTransform().SetLocalScale(Vec3(1));
    GetTransform().SetPosition(course.startPoint);
    // Kept because Advance leaves the position alone during the wait. It is read after the parent
    // is set, as it is local to it.
    course.position = GetTransform().LocalPosition();
}

void UIFlyByItem::OnDespawned() {
    // Whether the image draws itself is settled again at the next spawn.
    img->SetSprite(nullptr);
}

void UIFlyByItem::Arrive() {
    pool->Despawn(*this);
}

// A phase of zero length is skipped by these comparisons, so neither division meets a zero. With a
// burst of 0.5 seconds and a travel of 1, age 1 is halfway in time, but InExpo has covered only
// about 3% of the way. The target point is passed in anew on each call, so a moving target is
// followed.
bool UIFlyByItem::Course::Advance(float seconds, Vec3 to, const ParentSpace& space) {
    age += seconds;
    if (age >= burstSeconds + travelSeconds) {
        return true;
    }
    if (age >= burstSeconds) {
        const float t = Eased(Ease::InExpo, (age - burstSeconds) / travelSeconds);
        position = space.Local(Math::Lerp(burstPoint, to, t));
        scale = Math::Lerp(explosionScale, Vec3(1), t);
    } else if (age > 0) {
        const float t = Eased(Ease::OutExpo, age / burstSeconds);
        position = space.Local(Math::Lerp(startPoint, burstPoint, t));
        scale = Math::Lerp(Vec3(1), explosionScale, t);
    }
    return false;
}

void UIFlyByItem::Course::Place(Transform& icon) const {
    icon.SetLocalPosition(position);
    icon.SetLocalScale(scale);
}

} // namespace UI::Utilities
