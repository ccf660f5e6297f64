/*
 * Works out which forms a screen change hides and shows, then runs it as a routine on the
 * singleton instance. The overloads for form lists, bookmarks and groups end in the one that takes
 * two object lists, which returns an empty handle if there is no instance.
 */
#include "ui-framework/UIActivityTransition.h"

#include "ui-framework/UIActivityBookmark.h"

namespace Orrelin::UI::Management {

namespace {

using Objects = UIActivityTransition::Objects;

Objects FormsExcept(const std::vector<UIForm*>& kept) {
    std::vector<UIForm*> forms = UIActivityList::GetAll();
    std::erase_if(forms, [&kept](const UIForm* form) { return std::ranges::count(kept, form) > 0; });
    return {forms.begin(), forms.end()};
}

void SetVisibility(const Objects& objects, bool visible) {
    for (const Ref<UIObject>& object : objects) {
        if (object) {
            object->SetVisibility(visible, false);
        }
    }
}

// The lists are taken by value because the routine outlives its caller; references would dangle
// after the first wait.
Routine DoChangeTo(Objects hides, Objects visible) {
    SetVisibility(hides, false);
    for (const Ref<UIObject>& hide : hides) {
        // All hides have begun by now, so waiting for them in turn lasts only as long as the
        // slowest. An always visible object would never go, so it is passed over.
        while (hide && hide->IsVisible() && !hide->AlwaysVisible()) {
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    SetVisibility(visible, true);
}

} // namespace

void UIActivityTransition::ChangeTo(const std::vector<UIForm*>& forms) {
    ChangeTo(FormsExcept(forms), Objects(forms.begin(), forms.end()));
}

void UIActivityTransition::ChangeTo(const UIBookmark& bookmark) {
    // Checked here as well as in the last overload, because the loop below already changes pages.
    if (Instance() == nullptr) {
        return;
    }
    std::vector<UIForm*> kept;
    Objects shows;
    for (const auto& [form, page] : bookmark.formPagePairs) {
        if (!form) {
            continue;
        }
        form->InternalSetActivePage(page.Get());
        kept.push_back(form.Get());
        // A visible form is kept without being shown again: if A is visible and the bookmark holds
        // A and B, only B is added.
        if (!form->IsVisible()) {
            shows.emplace_back(form);
        }
    }
    ChangeTo(FormsExcept(kept), std::move(shows));
}

void UIActivityTransition::ChangeToGroup(std::string_view groupName) {
    std::vector<UIForm*> forms = UIActivityList::GetAll();
    std::erase_if(forms, [groupName](const UIForm* form) { return form->GroupName() != groupName; });
    ChangeTo(forms);
}

TaskHandle UIActivityTransition::ChangeTo(Objects all, UIObject* visible) {
    // Without this the object to show would be hidden first.
    std::erase(all, Ref<UIObject>(visible));
    return ChangeTo(std::move(all), Objects{visible});
}

TaskHandle UIActivityTransition::ChangeTo(Objects hides, Objects visible) {
    UIActivityTransition* instance = Instance();
    return instance != nullptr ? instance->InternalChangeTo(std::move(hides), std::move(visible)) : TaskHandle();
}

TaskHandle UIActivityTransition::InternalChangeTo(Objects hides, Objects visible) {
    return StartRoutine(DoChangeTo(std::move(hides), std::move(visible)));
}

} // namespace Orrelin::UI::Management
