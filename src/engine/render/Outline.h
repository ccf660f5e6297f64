#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <optional>

// An octagon round all that shows of a picture, from (0, 0) at its bottom left to (1, 1). Software GL pays for
// transparent pixels as for any other, so a tree or a figure is cheaper drawn as this than as its whole rect.
using Outline = std::array<Vec2, 8>;

// `margin` is in pixels, and leaves room for the filter's blur. Nothing for a picture that is all transparent.
std::optional<Outline> TraceOutline(const Picture& picture, int margin);

// For a wide picture whose top or bottom edge is far from straight, such as a hillside, a strip that follows both:
// a point on its bottom edge and one on its top, in turn from left to right. Nothing unless it leaves out clearly more
// than `rival` does.
constexpr int ProfileStretches = 32;
using Profile = std::array<Vec2, 2 * (ProfileStretches + 1)>;
std::optional<Profile> TraceProfile(const Picture& picture, int margin, const Outline& rival);
