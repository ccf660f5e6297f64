/*
 * Keeps a list of branches to lay out and works through it once a frame. MarkDirty records the
 * topmost object that a change can affect, and Flush rebuilds each recorded branch from the top
 * down, one axis at a time. Elements and fitters enter themselves in the parts of their
 * RectTransform when enabled, which is where Layout looks for them.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutGroups.h"

Layout::Layout() {
    Listen(Engine::Phase(FramePhase::Layout), &Layout::Flush);
}

void Layout::MarkDirty(RectTransform& rect) {
    RectTransform* top = &rect;
    // A resized child can move its siblings and resize the group around it, so the climb goes on
    // while the parent has a LayoutGroup.
    while (top->ParentRect() != nullptr && top->ParentRect()->parts.layoutGroup != nullptr) {
        top = top->ParentRect();
    }
    if (top->parts.layoutGroup == nullptr && top->parts.fitter == nullptr) {
        return;
    }
    auto& layout = Engine::Service<Layout>();
    // Laying out resizes objects, whose OnRectChanged can call back here; adding to `dirty` then
    // would disturb the loop in Flush that walks it.
    if (!layout.rebuilding && std::ranges::count(layout.dirty, Ref<RectTransform>(top)) == 0) {
        layout.dirty.emplace_back(top);
    }
}

void Layout::Rebuild(RectTransform& rect) {
    bool& rebuilding = Engine::Service<Layout>().rebuilding;
    // The old value is put back afterwards, not false, so that a nested Rebuild does not lift the
    // outer one's block on marking.
    const bool wasRebuilding = std::exchange(rebuilding, true);
    Log::Guard([&rect] {
        Apply(rect, 0);
        Apply(rect, 1);
    });
    rebuilding = wasRebuilding;
}

void Layout::Flush() {
    std::vector<Ref<RectTransform>>& dirty = Engine::Service<Layout>().dirty;
    for (const Ref<RectTransform>& rect : dirty) {
        if (rect && rect->Object().ActiveInHierarchy()) {
            Rebuild(*rect);
        }
    }
    dirty.clear();
}

float Layout::PreferredSize(const RectTransform& rect, int axis) {
    const RectTransform::Parts& parts = rect.parts;
    if (parts.layoutElement != nullptr && parts.layoutElement->preferredSize[axis] >= 0) {
        return parts.layoutElement->preferredSize[axis];
    }
    if (parts.layoutGroup != nullptr) {
        return parts.layoutGroup->PreferredSize(axis);
    }
    return parts.graphic != nullptr ? parts.graphic->PreferredSize(axis) : rect.Size()[axis];
}

void Layout::Apply(RectTransform& rect, int axis) {
    // The object's own size comes first because Arrange measures its room from it, and the
    // children last because Arrange may have resized them.
    if (rect.parts.fitter != nullptr && rect.parts.fitter->Fits(axis)) {
        Vec2 size = rect.Size();
        size[axis] = PreferredSize(rect, axis);
        rect.SetSize(size);
    }
    if (rect.parts.layoutGroup != nullptr) {
        rect.parts.layoutGroup->Arrange(axis);
    }
    for (Transform* child : rect.Children()) {
        if (child->Object().ActiveInHierarchy() && child->AsRect() != nullptr) {
            Apply(*child->AsRect(), axis);
        }
    }
}

void LayoutElement::Describe(Fields& fields) {
    fields.Optional("ignoreLayout", ignoreLayout);
    fields.Optional("preferredSize", preferredSize);
}

void LayoutElement::OnEnable() {
    GetRectTransform().parts.layoutElement = this;
    Layout::MarkDirty(GetRectTransform());
}

void ContentSizeFitter::Describe(Fields& fields) {
    fields.Optional("fitWidth", fitWidth);
    fields.Optional("fitHeight", fitHeight);
}

void ContentSizeFitter::OnEnable() {
    GetRectTransform().parts.fitter = this;
    Layout::MarkDirty(GetRectTransform());
}
