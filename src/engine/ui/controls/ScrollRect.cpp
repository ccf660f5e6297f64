/*
 * Moves the content under the view by drag, scrollbar or momentum. OnDrag moves it directly;
 * OnLateUpdate measures its speed during the drag, then lets it coast or spring back, and last
 * shows the outcome on the scrollbars. Scrolled, Excess and Overshoot are worked out from the
 * rects at each call, so they follow a change of size.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/content/Fields.h"

void ScrollRect::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
    fields.Optional("vertical", vertical);
    fields.Optional("horizontalScrollbar", scrollbars[0]);
    fields.Optional("verticalScrollbar", scrollbars[1]);
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Vec2 excess = Excess();
    const Vec2 scrolled = Scrolled();
    return {excess.x > 0 ? scrolled.x / excess.x : 0, excess.y > 0 ? scrolled.y / excess.y : 0};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    ScrollAxisTo(0, position.x);
    ScrollAxisTo(1, position.y);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    velocity = {};
    lastPointer = GetTransform().InverseTransformPoint(Vec3(event.position, 0));
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    constexpr float GivePastTheEnds = 0.3F;

    const Vec2 pointer = GetTransform().InverseTransformPoint(Vec3(event.position, 0));
    const Vec2 move = pointer - std::exchange(lastPointer, pointer);
    const Vec2 before = Overshoot();
    MoveContent(move);
    // Takes back 70% of what the move added to the overshoot: 10 units past an end become 3.
    // Pulling back is slowed alike.
    MoveContent((Overshoot() - before) * (1 - GivePastTheEnds));
}

void ScrollRect::OnEndDrag(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollRect::OnCreate() {
    for (int axis = 0; axis < 2; ++axis) {
        if (scrollbars[axis]) {
            Listen(scrollbars[axis]->onValueChanged, [this, axis](float position) {
                if (!syncingScrollbars) {
                    ScrollAxisTo(axis, position);
                }
            });
        }
    }
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollRect::OnLateUpdate() {
    constexpr float SpeedKeptEachSecond = 0.135F;
    constexpr float SpringRate = 12;
    constexpr float SpeedSmoothing = 10;

    // A view that scrolls along neither axis and shows no bars has nothing to move or to show while it is still.
    if (!horizontal && !vertical && !scrollbars[0] && !scrollbars[1] && !dragging && velocity == Vec2(0)) {
        // Kept up to date here too, so that the next drag does not take an earlier move for speed.
        lastPosition = content->AnchoredPosition();
        return;
    }

    const float step = Time::Delta(Clock::Real);
    if (dragging && step > 0) {
        // Blends towards the speed of this frame, so that a flick does not hang on its last frame
        // alone.
        velocity = Math::Lerp(velocity, (content->AnchoredPosition() - lastPosition) / step, step * SpeedSmoothing);
    } else {
        const Vec2 overshoot = Overshoot();
        for (int axis = 0; axis < 2; ++axis) {
            const bool stops = overshoot[axis] != 0 || std::abs(velocity[axis]) < 1;
            // The power makes the slowdown independent of frame rate: a speed of 1000 is 135 after
            // one second.
            velocity[axis] = stops ? 0 : velocity[axis] * std::pow(SpeedKeptEachSecond, step);
        }
        // A step of 0.02 takes back 0.24 of the overshoot; the last 0.1 goes at once.
        const float pull = glm::length(overshoot) < 0.1F ? 1 : Math::Clamp01(step * SpringRate);
        MoveContent(velocity * step + overshoot * pull);
    }
    lastPosition = content->AnchoredPosition();

    // Changes heard from the scrollbars are ignored while this is set; otherwise ScrollAxisTo
    // would zero the velocity and end the coasting.
    syncingScrollbars = true;
    for (int axis = 0; axis < 2; ++axis) {
        if (scrollbars[axis]) {
            const float view = GetRectTransform().Size()[axis];
            // A view of 200 with an excess of 600 gives a handle of 0.25.
            scrollbars[axis]->SetHandleSpan(view / std::max(view + Excess()[axis], 1.0F));
            scrollbars[axis]->SetValue(NormalizedPosition()[axis]);
        }
    }
    syncingScrollbars = false;
}

Vec2 ScrollRect::Scrolled() const {
    const Vec2 corner = GetTransform().InverseTransformPoint(content->WorldCorners().front());
    return GetRectTransform().GetRect().min - corner;
}

Vec2 ScrollRect::Overshoot() const {
    // Content smaller than the view rests where its pivot puts it.
    const Vec2 spare = glm::max(GetRectTransform().Size() - content->Size(), Vec2(0));
    // With 40 to spare and a pivot of 0.5, content resting 20 inside the view has no overshoot.
    const Vec2 scrolled = Scrolled() + spare * content->Pivot();
    const Vec2 overshoot = scrolled - glm::clamp(scrolled, Vec2(0), Excess());
    // Drops rounding errors, as OnLateUpdate stops an axis at the slightest overshoot.
    return glm::mix(Vec2(0), overshoot, glm::greaterThan(glm::abs(overshoot), Vec2(0.01F)));
}

void ScrollRect::MoveContent(Vec2 offset) {
    offset *= Vec2(horizontal, vertical);
    if (offset != Vec2(0)) {
        content->SetAnchoredPosition(content->AnchoredPosition() + offset);
    }
}

void ScrollRect::ScrollAxisTo(int axis, float position) {
    if (Excess()[axis] > 0) {
        Vec2 offset;
        // Going to 0.5 of an excess of 600 from 100 scrolled gives -200, since content moves
        // against the scrolling.
        offset[axis] = Scrolled()[axis] - position * Excess()[axis];
        MoveContent(offset);
        velocity[axis] = 0;
    }
}
