#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "foundation/data/dialog/DialogPiece.h"

namespace Utility {

// Where something that points at `target` belongs, in the space of a form that covers the screen: the middle of one
// side of an interface object, or the spot where the camera sees a world object.
Vec2 PointBeside(Transform& target, RelativePlacement side, const RectTransform& form, const Camera& camera);

} // namespace Utility
