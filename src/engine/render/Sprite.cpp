/*
 * Makes one shared white square on first use, with bounds from -0.5 to 0.5.
 */
#include "engine/render/Sprite.h"

const Sprite& Sprite::White() {
    static const Sprite white{.id = "white", .size = Vec2(PixelsPerUnit), .pivot = Vec2(PixelsPerUnit / 2)};
    return white;
}
