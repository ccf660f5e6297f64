#pragma once

#include "engine/scene/RectTransform.h"

namespace Utility {

namespace TransformUtility {

// A transform is not its own descendant.
bool IsDescendentOf(const Transform& transform, const Transform& possibleAncestor);

} // namespace TransformUtility

// The middles of a rect's sides, in the space of `parent`. The rect's own size is used, whatever its scale.
namespace RecttransformExtensions {

Vec2 GetMiddleRightSideOfRect(const RectTransform& rect, const Transform& parent);
Vec2 GetMiddleTopSideOfRect(const RectTransform& rect, const Transform& parent);
Vec2 GetMiddleBottomSideOfRect(const RectTransform& rect, const Transform& parent);
Vec2 GetMiddleLeftSideOfRect(const RectTransform& rect, const Transform& parent);

} // namespace RecttransformExtensions

} // namespace Utility
