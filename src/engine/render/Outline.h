#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <optional>

// An octagon round all that shows of a picture, from (0, 0) at its bottom left to (1, 1). Software GL pays for
// transparent pixels as for any other, so a tree or a figure is cheaper drawn as this than as its whole rect.
using Outline = std::array<Vec2, 8>;

// `margin` is in pixels, and leaves room for the filter's blur. Nothing for a picture that is all transparent.
std::optional<Outline> TraceOutline(const Picture& picture, int margin);
