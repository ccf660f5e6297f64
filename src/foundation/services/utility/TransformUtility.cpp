/*
 * Answers ancestry questions by walking up the parents, and finds the side middles of a rect
 * through one shared helper that takes a normalized point.
 */
#include "foundation/services/utility/TransformUtility.h"

namespace Utility {
namespace {

// Only the rect's position goes through the parent's inverse transform. The offset inside the rect
// is added afterwards, so the rect's own rotation does not turn it.
Vec2 PointOf(const RectTransform& rect, Vec2 normalized, const Transform& parent) {
    return Vec2(parent.InverseTransformPoint(rect.Position())) + rect.GetRect().At(normalized);
}

} // namespace

// Compares addresses, starting at the parent and ending at the root, whose parent is null.
bool TransformUtility::IsDescendentOf(const Transform& transform, const Transform& possibleAncestor) {
    for (const Transform* parent = transform.Parent(); parent != nullptr; parent = parent->Parent()) {
        if (parent == &possibleAncestor) {
            return true;
        }
    }
    return false;
}

Vec2 RecttransformExtensions::GetMiddleRightSideOfRect(const RectTransform& rect, const Transform& parent) {
    return PointOf(rect, {1, 0.5F}, parent);
}

Vec2 RecttransformExtensions::GetMiddleTopSideOfRect(const RectTransform& rect, const Transform& parent) {
    return PointOf(rect, {0.5F, 1}, parent);
}

Vec2 RecttransformExtensions::GetMiddleBottomSideOfRect(const RectTransform& rect, const Transform& parent) {
    return PointOf(rect, {0.5F, 0}, parent);
}

Vec2 RecttransformExtensions::GetMiddleLeftSideOfRect(const RectTransform& rect, const Transform& parent) {
    return PointOf(rect, {0, 0.5F}, parent);
}

} // namespace Utility
