/*
 * Mirrors the runner's commands as markers on the screen. The first command of an input takes a
 * marker from the pool and places it; later ones with the same id only change its animator state.
 * The marker goes back when its animation raises OnAnimatorReturn, or when play stops.
 */
#include "ui-framework/testing/UITestVisual.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"

namespace Orrelin::UI::Testing {

void UITestVisualItem::SetTarget(UITestVisual& overlay, const UITestInputType& target) {
    visual = &overlay;
    id = target.Id();
    GetTransform().SetLocalPosition(overlay.GetTransform().InverseTransformPoint(Vec3(target.GetScreenPosition(), 0)));
    Object().SetActive(true);
}

void UITestVisualItem::SetEventType(ETestEvents testEvent) const {
    if (animator) {
        animator->SetInteger(ID_STATE, static_cast<int>(testEvent));
    }
}

void UITestVisualItem::OnAnimatorReturn() {
    // Emptying visual first means a marker is handed back once, however often this is called. The
    // id is reset only afterwards, because Return needs it to find the table entry.
    if (const Ref<UITestVisual> overlay = std::exchange(visual, nullptr)) {
        overlay->Return(*this);
    }
    id = -1;
    Object().SetActive(false);
}

void UITestVisualItem::OnCreate() {
    animator = GetComponent<Animator>();
    if (animator) {
        Listen(animator->onEvent, [this](const std::string& name) {
            if (name == "OnAnimatorReturn") {
                OnAnimatorReturn();
            }
        });
    }
}

void UITestVisual::Describe(Fields& fields) {
    fields.Required("marker", marker);
    fields.Required("objPlaying", objPlaying);
}

void UITestVisual::Return(UITestVisualItem& item) {
    table.erase(item.Id());
    // Only a marker that was in use goes back, so none can be in the pool twice.
    if (std::erase(unavailable, Ref<UITestVisualItem>(&item)) > 0) {
        available.emplace_back(&item);
    }
}

void UITestVisual::OnCreate() {
    constexpr int SortOrder = 1000;
    constexpr int FirstMarkers = 64;

    Ref<Canvas>(GetComponent<Canvas>())->SetSortOrder(SortOrder);
    const Ref<UITestRunner> runner = GetComponent<UITestRunner>();
    Listen(runner->onPlayingChanged, &UITestVisual::OnPlayingChanged);
    // The runner has no event system until it first plays, so the subscription to its commands
    // waits for this event.
    Listen(runner->onEventSystemChanged,
           [this, runner] { commands = Subscribe(runner->Events()->onCommand, &UITestVisual::OnCommand); });
    objPlaying->SetActive(false);
    // availableCount is the number of markers ever made, not of those free, and MakeMarker raises
    // it.
    while (availableCount < FirstMarkers) {
        MakeMarker();
    }
}

void UITestVisual::OnPlayingChanged(bool isPlaying) {
    objPlaying->SetActive(isPlaying);
    // Each call takes the last marker off the list through Return, which is what ends the loop.
    while (!isPlaying && !unavailable.empty()) {
        unavailable.back()->OnAnimatorReturn();
    }
}

void UITestVisual::OnCommand(const UITestInputType& inputType, ETestEvents eventType) {
    // A new id gets an empty entry here, filled just below.
    Ref<UITestVisualItem>& item = table[inputType.Id()];
    if (!item) {
        item = &GetAvailable();
        item->SetTarget(*this, inputType);
    }
    item->SetEventType(eventType);
}

UITestVisualItem& UITestVisual::GetAvailable() {
    if (available.empty()) {
        MakeMarker();
    }
    unavailable.push_back(available.back());
    available.pop_back();
    return *unavailable.back();
}

void UITestVisual::MakeMarker() {
    UITestVisualItem& item = marker.InstantiateInactive(GetTransform());
    // The number is taken before it is raised, so the first 64 run from Item #000 to Item #063.
    item.Object().SetName(fmt::format("Item #{:03}", availableCount++));
    available.emplace_back(&item);
}

} // namespace Orrelin::UI::Testing
