#pragma once

#include "engine/render/TextLayout.h"

// Plain text over everything else, for this frame only.
class DebugLabel {
public:
    struct Item {
        std::string text;
        // In screen pixels; the text is centred in it.
        Rect rect;
        float size = 14;
        Color color;
        Color background = Color::Clear();
    };

    DebugLabel();

    static void Show(Item item) { Engine::Service<DebugLabel>().items.push_back(std::move(item)); }
    static std::span<const Item> Shown() { return Engine::Service<DebugLabel>().items; }
    static void Draw(Batcher& batcher);

private:
    std::vector<Item> items;
    Subscription frame;
};
