/*
 * On Escape, finds the topmost visible form that implements IBackHandler, calls it and then raises
 * onBackButtonClicked. Topmost is decided by the canvases above the form, then by sibling index.
 */
#include "ui-framework/UIBackSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "ui-framework/UIActivityList.h"

namespace Orrelin::UI::Management {

namespace {

int GetCanvasSortOrder(const UIForm& form) {
    int order = 0;
    for (const SceneObject* object = &form.Object(); object != nullptr; object = object->Parent()) {
        if (const auto* canvas = object->GetComponent<Canvas>()) {
            // A canvas further up replaces the order found so far, until one that overrides
            // sorting ends the climb. Without a canvas the order stays 0.
            order = canvas->SortOrder();
            if (canvas->OverrideSorting()) {
                break;
            }
        }
    }
    return order;
}

} // namespace

void UIBackSystem::Back() const {
    if (Events::IBackHandler* handler = Get()) {
        handler->OnBackEvent();
        onBackButtonClicked.Raise();
    }
}

Events::IBackHandler* UIBackSystem::Get() {
    std::vector<UIForm*> forms = UIActivityList::GetAll(true);
    std::erase_if(forms, [](UIForm* form) { return dynamic_cast<Events::IBackHandler*>(form) == nullptr; });
    const auto topmost = std::ranges::max_element(forms, {}, [](const UIForm* form) {
        // Pairs compare the sort order first: (2, 0) beats (1, 9), which beats (1, 3).
        return std::pair(GetCanvasSortOrder(*form), form->GetTransform().SiblingIndex());
    });
    return topmost != forms.end() ? dynamic_cast<Events::IBackHandler*>(*topmost) : nullptr;
}

void UIBackSystem::OnUpdate() {
    if (Input::KeyWentDown(Key::Escape)) {
        Back();
    }
}

} // namespace Orrelin::UI::Management
