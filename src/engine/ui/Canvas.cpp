/*
 * Draws canvases over the scene and finds the graphics under a point. A service listens to the
 * renderer and draws the canvases of Sorted in turn. Draw runs through a flat list that ListDrawn
 * rebuilds when the hierarchy version changes, while Raycast and VisitShown walk the hierarchy
 * itself. Both ways rely on InCanvas to choose the children and on InheritedBy for what lies above
 * the canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/ActiveList.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"

namespace {

class CanvasPainter : public Owner {
public:
    CanvasPainter() {
        Listen(Renderer::Get().onDrawOverlay, [](Batcher& batcher) {
            for (const Canvas* canvas : Canvas::Sorted()) {
                canvas->Draw(batcher);
            }
        });
    }

    std::vector<Canvas*> sorted;
};

// What the groups at and above an object make of it.
struct Inherited {
    // Alphas multiply, so 0.5 inside 0.5 gives 0.25, and one group that lets the pointer through
    // does so for everything below it.
    void Include(const RectTransform& rect) {
        if (const CanvasGroup* group = rect.parts.group) {
            alpha *= group->Alpha();
            blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
        }
    }

    float alpha = 1;
    bool blocksRaycasts = true;
};

// The child as part of its parent's canvas, or null if it is not drawn in that canvas's turn.
RectTransform* InCanvas(Transform& child) {
    RectTransform* rect = child.Object().ActiveInHierarchy() ? child.AsRect() : nullptr;
    if (rect == nullptr) {
        return nullptr;
    }
    const Canvas* nested = rect->parts.canvas;
    return nested == nullptr || (nested->Enabled() && !nested->OverrideSorting()) ? rect : nullptr;
}

// Goes through one canvas's objects in drawing order. `enter` says whether to go below an object; if so, `leave`
// follows once that is done.
template <class Enter, class Leave>
void Walk(RectTransform& rect, Inherited inherited, const Enter& enter, const Leave& leave) {
    // Included before `enter`, so an object's own group counts for itself. `inherited` is a copy,
    // so siblings are not affected.
    inherited.Include(rect);
    if (!enter(rect, inherited)) {
        return;
    }
    for (Transform* child : rect.Children()) {
        if (RectTransform* childRect = InCanvas(*child)) {
            Walk(*childRect, inherited, enter, leave);
        }
    }
    leave(rect);
}

// What the objects above a canvas make of it; nothing if a canvas above is off.
std::optional<Inherited> InheritedBy(const Canvas& canvas) {
    // Starts above the canvas because the canvas's own group is counted when the canvas itself is
    // visited; here it would count twice.
    Inherited inherited;
    for (const RectTransform* above = canvas.GetRectTransform().ParentRect(); above != nullptr;
         above = above->ParentRect()) {
        if (above->parts.canvas != nullptr && !above->parts.canvas->Enabled()) {
            return std::nullopt;
        }
        inherited.Include(*above);
    }
    return inherited;
}

template <class Enter, class Leave>
void Walk(const Canvas& canvas, const Enter& enter, const Leave& leave) {
    if (const std::optional<Inherited> inherited = InheritedBy(canvas)) {
        Walk(canvas.GetRectTransform(), *inherited, enter, leave);
    }
}

} // namespace

float Canvas::ScaleFactor() {
    // The smaller ratio makes the whole reference area fit: 1280x1080 gives 0.667 and 1, so 0.667.
    // The floor of one pixel keeps the scale above zero, since FitScreen divides by it.
    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

// The span views a vector shared by all callers, and the next call refills it.
std::span<Canvas* const> Canvas::Sorted() {
    std::vector<Canvas*>& sorted = Engine::Service<CanvasPainter>().sorted;
    sorted.clear();
    for (Canvas* canvas : ActiveList<Canvas>::All()) {
        if (canvas->overrideSorting || canvas->IsRoot()) {
            // The upper bound places a canvas after those of equal order, so ties keep the order
            // of the active list.
            sorted.insert(std::ranges::upper_bound(sorted, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
        }
    }
    return sorted;
}

void Canvas::Describe(Fields& fields) {
    fields.Optional("sortOrder", sortOrder);
    fields.Optional("overrideSorting", overrideSorting);
    fields.Optional("receivesRaycasts", receivesRaycasts);
}

bool Canvas::IsRoot() const {
    return GetRectTransform().ParentRect() == nullptr;
}

void Canvas::Raycast(Vec2 point, std::vector<Graphic*>& hits) const {
    if (!receivesRaycasts) {
        return;
    }
    // Hits already in the vector stay in place; only those added here are reversed from drawing
    // order.
    const auto firstHit = static_cast<std::ptrdiff_t>(hits.size());
    const auto test = [&](const RectTransform& rect, const Inherited& inherited) {
        // Returning false skips the whole subtree, so nothing below a mask is hit outside the
        // mask's rect.
        if (!inherited.blocksRaycasts || (rect.parts.mask != nullptr && !rect.ContainsScreenPoint(point))) {
            return false;
        }
        if (rect.parts.graphic != nullptr && rect.parts.graphic->IsHitAt(point)) {
            hits.push_back(rect.parts.graphic);
        }
        return true;
    };
    Walk(*this, test, [](const RectTransform&) {});
    std::reverse(hits.begin() + firstHit, hits.end());
}

void Canvas::VisitShown(const std::function<void(Graphic&, float)>& visit) const {
    const auto enter = [&](const RectTransform& rect, const Inherited& inherited) {
        if (inherited.alpha > 0 && rect.parts.graphic != nullptr) {
            visit(*rect.parts.graphic, inherited.alpha);
        }
        // Alpha is a product, so below zero alpha nothing can show.
        return inherited.alpha > 0;
    };
    Walk(*this, enter, [](const RectTransform&) {});
}

void Canvas::Draw(Batcher& batcher) const {
    const std::optional<Inherited> above = InheritedBy(*this);
    if (!above) {
        return;
    }
    if (drawnVersion != GetTransform().HierarchyVersion()) {
        ListDrawn();
    }
    if (above->alpha <= 0) {
        return;
    }
    // Only groups and masks are opened: below anything else the alpha is that of the group above.
    open.clear();
    float alpha = above->alpha;
    // Closes the nodes whose descendants end by `index`, innermost first, and restores the alpha
    // around them. With half-alpha groups at 0 (end 4) and 1 (end 3), node 2 is drawn at 0.25; at
    // 3 the inner group closes and node 3 is drawn at 0.5.
    const auto closeBefore = [&](std::size_t index) {
        for (; !open.empty() && open.back().end <= index; open.pop_back()) {
            if (open.back().masks) {
                batcher.PopMask();
            }
        }
        alpha = open.empty() ? above->alpha : open.back().alpha;
    };
    for (std::size_t i = 0; i < drawn.size();) {
        if (!open.empty() && open.back().end <= i) {
            closeBefore(i);
        }
        const Drawn& node = drawn[i];
        // ListDrawn lists nothing without a group, graphic or mask, so a node with neither group
        // nor mask has a graphic.
        if (node.group == nullptr && node.mask == nullptr) {
            node.graphic->Draw(batcher, alpha);
            ++i;
            continue;
        }
        const float own = alpha * (node.group != nullptr ? node.group->Alpha() : 1);
        if (own <= 0) {
            // Jumps past the descendants before any mask is pushed, so none is left to pop.
            i = node.end;
            continue;
        }
        // Drawn before the push, so a mask's own graphic is not clipped by that mask.
        if (node.graphic != nullptr && (node.mask == nullptr || node.mask->ShowsGraphic())) {
            node.graphic->Draw(batcher, own);
        }
        if (node.mask != nullptr) {
            node.mask->Push(batcher);
        }
        open.push_back({node.end, own, node.mask != nullptr});
        alpha = own;
        ++i;
    }
    // Pops the masks still open at the end of the list.
    closeBefore(drawn.size());
}

void Canvas::ListDrawn() const {
    drawn.clear();
    // An object with none of these leaves what is below it as it would be without it, and is not listed.
    const auto list = [this](const auto& self, RectTransform& rect) -> void {
        const RectTransform::Parts& parts = rect.parts;
        const bool listed = parts.group != nullptr || parts.graphic != nullptr || parts.mask != nullptr;
        // An index, not a reference, because the recursion may move the vector as it grows.
        const std::size_t index = drawn.size();
        if (listed) {
            drawn.push_back({parts.group, parts.graphic, parts.mask, 0});
        }
        for (Transform* child : rect.Children()) {
            if (RectTransform* childRect = InCanvas(*child)) {
                self(self, *childRect);
            }
        }
        if (listed) {
            // One past the last descendant; a node with none ends at its own index plus one.
            drawn[index].end = static_cast<std::uint32_t>(drawn.size());
        }
    };
    list(list, GetRectTransform());
    // Room to grow, so that a frame that adds a few objects does not allocate.
    if (2 * drawn.capacity() < 3 * drawn.size()) {
        drawn.reserve(2 * drawn.size());
    }
    drawnVersion = GetTransform().HierarchyVersion();
}

void Canvas::OnCreate() {
    Engine::Service<CanvasPainter>();
    // Set from creation to destruction, not by enabling, so that InCanvas and InheritedBy can see
    // a canvas that is off and hide what is below it.
    GetRectTransform().parts.canvas = this;
    GetTransform().MarkHierarchyChanged();
    FitScreen();
    Listen(Screen::Resized(), &Canvas::FitScreen);
}

void Canvas::OnEnable() {
    ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() {
    ActiveList<Canvas>::Remove(this);
}

void Canvas::OnDestroy() {
    GetRectTransform().parts.canvas = nullptr;
    GetTransform().MarkHierarchyChanged();
}

void Canvas::FitScreen() const {
    if (!IsRoot()) {
        return;
    }
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    // A 2560x1440 screen gives a scale of 1.333, a size of 1920x1080 units and a position of
    // 1280,720.
    rect.SetLocalScale(Vec3(scale));
    rect.SetPlacement({.anchoredPosition = screen / 2.0F, .sizeDelta = screen / scale});
}
