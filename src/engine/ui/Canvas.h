#pragma once

#include "engine/scene/RectTransform.h"

#include <functional>

class Batcher;
class CanvasGroup;
class Mask;

// The top of an interface. A root canvas covers the screen and is scaled so that at least 1920x1080 units fit.
// Canvases are drawn over the scene in rising sort order, and what is below one in hierarchy order. Disabling a canvas
// hides what is below it while leaving it active.
class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    // Screen pixels to one unit of a root canvas.
    static float ScaleFactor();

    // The enabled canvases that are sorted on their own, back to front.
    static std::span<Canvas* const> Sorted();

    void Describe(Fields& fields) override;

    bool IsRoot() const;

    // A nested canvas is drawn in its parent's turn unless it overrides sorting.
    bool OverrideSorting() const { return overrideSorting; }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }

    // Appends the graphics under a screen point, front to back.
    void Raycast(Vec2 point, std::vector<Graphic*>& hits) const;

    // Calls `visit` with each graphic that is shown, back to front, and the alpha of the groups above it.
    void VisitShown(const std::function<void(Graphic&, float)>& visit) const;

    void Draw(Batcher& batcher) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FitScreen() const;
    void ListDrawn() const;

    // An object that Draw goes through, in drawing order, and where its descendants end in the list.
    struct Drawn {
        const CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        const Mask* mask = nullptr;
        std::uint32_t end = 0;
    };
    // An object whose descendants are being drawn.
    struct Open {
        std::uint32_t end = 0;
        float alpha = 1;
        bool masks = false;
    };

    // Walking the hierarchy costs more than going through a list, and it changes far less often than it is drawn.
    mutable std::vector<Drawn> drawn;
    mutable std::vector<Open> open;
    mutable std::uint64_t drawnVersion = 0;

    int sortOrder = 0;
    bool overrideSorting = false;
    // Whether the pointer can hit anything on this canvas.
    bool receivesRaycasts = true;
};
