/*
 * Works out the part of the world that an opaque graphic covers, and keeps itself in the list of
 * screen occluders while enabled. HiddenRect gives nothing as soon as one condition for full cover
 * fails.
 */
#include "engine/ui/Occluder.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

void Occluder::Describe(Fields& fields) {
    fields.Optional("insets", insets);
}

std::optional<Rect> Occluder::HiddenRect() const {
    const RectTransform& own = GetRectTransform();
    const Graphic* graphic = own.parts.graphic;
    if (graphic == nullptr || !graphic->IsActiveAndEnabled() || graphic->GetColor().a < 1 || graphic->GetTint().a < 1) {
        return std::nullopt;
    }
    // Whatever fades it, hides a canvas on the way, or clips it to a mask may let the world show through.
    for (const RectTransform* rect = &own; rect != nullptr; rect = rect->ParentRect()) {
        const CanvasGroup* group = rect->parts.group;
        const Canvas* canvas = rect->parts.canvas;
        // The object's own group and canvas count here, but its own mask does not: just those of
        // its ancestors.
        if ((group != nullptr && group->Alpha() < 1) || (canvas != nullptr && !canvas->IsActiveAndEnabled()) ||
            (rect != &own && rect->parts.mask != nullptr)) {
            return std::nullopt;
        }
    }
    const std::array<Vec3, 4> corners = own.WorldCorners();
    constexpr float Tolerance = 0.01F;
    // The corners run from bottom left to top left, top right and bottom right. A half turn passes
    // this test, but its negative size is turned away below.
    const bool isUpright =
        std::abs(corners[0].x - corners[1].x) < Tolerance && std::abs(corners[0].y - corners[3].y) < Tolerance &&
        std::abs(corners[2].x - corners[3].x) < Tolerance && std::abs(corners[2].y - corners[1].y) < Tolerance;
    const Vec2 size = Vec2(corners[2]) - Vec2(corners[0]);
    if (!isUpright || own.Size().x <= 0 || own.Size().y <= 0 || size.x <= 0 || size.y <= 0) {
        return std::nullopt;
    }
    const Vec2 scale = size / own.Size();
    // Insets are scaled from the rect's units to the world's: if 200 units span 100, the scale is
    // 0.5 and a left inset of 10 moves the edge by 5.
    const Rect hidden{Vec2(corners[0]) + Vec2(insets.left, insets.bottom) * scale, size - insets.Total() * scale};
    if (hidden.size.x <= 0 || hidden.size.y <= 0) {
        return std::nullopt;
    }
    return hidden;
}

void Occluder::OnEnable() {
    ActiveList<ScreenOccluder>::Add(this);
}

void Occluder::OnDisable() {
    ActiveList<ScreenOccluder>::Remove(this);
}
