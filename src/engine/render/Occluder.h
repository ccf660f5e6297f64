#pragma once

#include "engine/core/Math.h"

#include <optional>

// Something opaque that is drawn over the whole world, such as an interface panel: the cameras leave out what it
// hides. Each adds itself to the ActiveList while it is enabled.
class ScreenOccluder {
public:
    ScreenOccluder() = default;
    ScreenOccluder(const ScreenOccluder&) = delete;
    ScreenOccluder& operator=(const ScreenOccluder&) = delete;

    // In screen pixels from the bottom-left corner; nothing while it might not hide all of that.
    virtual std::optional<Rect> HiddenRect() const = 0;

protected:
    ~ScreenOccluder() = default;
};
