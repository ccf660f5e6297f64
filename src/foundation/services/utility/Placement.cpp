/*
 * Picks the point for a pointer or bubble by the kind of target: a rect yields the middle of the
 * requested side, anything else its projected position, for which the side is ignored.
 */
#include "foundation/services/utility/Placement.h"

#include "foundation/services/utility/TransformUtility.h"

namespace Utility {

Vec2 PointBeside(Transform& target, RelativePlacement side, const RectTransform& form, const Camera& camera) {
    const RectTransform* rect = target.AsRect();
    if (rect == nullptr) {
        // Moves the origin to the middle of the form: viewport (0.75, 0.5) on an 800 by 600 form
        // gives (200, 0).
        return (Vec2(camera.WorldToViewport(target.Position())) - 0.5F) * form.Size();
    }
    switch (side) {
    case RelativePlacement::Right:
        return RecttransformExtensions::GetMiddleRightSideOfRect(*rect, form);
    case RelativePlacement::Left:
        return RecttransformExtensions::GetMiddleLeftSideOfRect(*rect, form);
    case RelativePlacement::Above:
        return RecttransformExtensions::GetMiddleTopSideOfRect(*rect, form);
    case RelativePlacement::Below:
        return RecttransformExtensions::GetMiddleBottomSideOfRect(*rect, form);
    }
    return {};
}

} // namespace Utility
