/*
 * Clears its items in each Input phase, so a label must be shown again every frame, and draws them
 * in order, each background before its text.
 */
#include "engine/render/DebugLabel.h"

#include "engine/render/Renderer.h"

DebugLabel::DebugLabel() : frame(Engine::Phase(FramePhase::Input).Subscribe([this] { items.clear(); })) {
    Renderer::Get();
}

void DebugLabel::Draw(Batcher& batcher) {
    TextLayout layout;
    for (const Item& item : Shown()) {
        batcher.DrawRect(item.rect, nullptr, {.tint = item.background});
        layout.SetText(item.text, {.size = item.size, .color = item.color, .outline = 0.08F});
        layout.Arrange(item.rect, {.wrap = false});
        layout.Draw(batcher, {}, 1);
    }
}
