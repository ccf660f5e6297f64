#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerEvent.h"

namespace Utility {

// An overlay that catches the pointer on its own graphic, and may pass it on to one chosen object beneath.
class PlayerTapHandler : public Component, public IPressHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override { PassOn(PointerEventKind::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { PassOn(PointerEventKind::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { PassOn(PointerEventKind::Click, event); }

    bool propagateClicks = false;

protected:
    // The overlay's own object, and the hits that events may be passed on to, front to back.
    virtual std::vector<SceneObject*> FilteredRaycastResults() const = 0;

    std::vector<SceneObject*> raycastResults;

private:
    void PassOn(PointerEventKind kind, const PointerEvent& event);
};

// Blocks every tap but those on what the tutorial points at.
class TutorialTapHandler : public PlayerTapHandler {
public:
    const std::vector<Ref<Transform>>& Targets() const { return targets; }
    void SetTargets(std::vector<Ref<Transform>> value) { targets = std::move(value); }

protected:
    std::vector<SceneObject*> FilteredRaycastResults() const override;

private:
    std::vector<Ref<Transform>> targets;
};

} // namespace Utility
