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
    void Include(const RectTransform& rect) {
        if (const CanvasGroup* group = rect.parts.group) {
            alpha *= group->Alpha();
            blocksRaycasts = blocksRaycasts && group->BlocksRaycasts();
        }
    }

    float alpha = 1;
    bool blocksRaycasts = true;
};

// Goes through one canvas's objects in drawing order. `enter` says whether to go below an object; if so, `leave`
// follows once that is done.
template <class Enter, class Leave>
void Walk(RectTransform& rect, Inherited inherited, const Enter& enter, const Leave& leave) {
    inherited.Include(rect);
    if (!enter(rect, inherited)) {
        return;
    }
    for (Transform* child : rect.Children()) {
        RectTransform* childRect = child->Object().ActiveInHierarchy() ? child->AsRect() : nullptr;
        if (childRect == nullptr) {
            continue;
        }
        const Canvas* nested = childRect->parts.canvas;
        if (nested == nullptr || (nested->Enabled() && !nested->OverrideSorting())) {
            Walk(*childRect, inherited, enter, leave);
        }
    }
    leave(rect);
}

template <class Enter, class Leave>
void Walk(const Canvas& canvas, const Enter& enter, const Leave& leave) {
    Inherited inherited;
    for (const RectTransform* above = canvas.GetRectTransform().ParentRect(); above != nullptr;
         above = above->ParentRect()) {
        if (above->parts.canvas != nullptr && !above->parts.canvas->Enabled()) {
            return;
        }
        inherited.Include(*above);
    }
    Walk(canvas.GetRectTransform(), inherited, enter, leave);
}

} // namespace

float Canvas::ScaleFactor() {
    const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / ReferenceSize;
    return std::min(ratio.x, ratio.y);
}

std::span<Canvas* const> Canvas::Sorted() {
    std::vector<Canvas*>& sorted = Engine::Service<CanvasPainter>().sorted;
    sorted.clear();
    for (Canvas* canvas : ActiveList<Canvas>::All()) {
        if (canvas->overrideSorting || canvas->IsRoot()) {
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
    const auto firstHit = static_cast<std::ptrdiff_t>(hits.size());
    const auto test = [&](const RectTransform& rect, const Inherited& inherited) {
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
        return inherited.alpha > 0;
    };
    Walk(*this, enter, [](const RectTransform&) {});
}

void Canvas::Draw(Batcher& batcher) const {
    const auto enter = [&](const RectTransform& rect, const Inherited& inherited) {
        if (inherited.alpha <= 0) {
            return false;
        }
        const Mask* mask = rect.parts.mask;
        if (rect.parts.graphic != nullptr && (mask == nullptr || mask->ShowsGraphic())) {
            rect.parts.graphic->Draw(batcher, inherited.alpha);
        }
        if (mask != nullptr) {
            mask->Push(batcher);
        }
        return true;
    };
    Walk(*this, enter, [&](const RectTransform& rect) {
        if (rect.parts.mask != nullptr) {
            batcher.PopMask();
        }
    });
}

void Canvas::OnCreate() {
    Engine::Service<CanvasPainter>();
    GetRectTransform().parts.canvas = this;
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
}

void Canvas::FitScreen() const {
    if (!IsRoot()) {
        return;
    }
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    rect.SetLocalScale(Vec3(scale));
    rect.SetPlacement({.anchoredPosition = screen / 2.0F, .sizeDelta = screen / scale});
}
