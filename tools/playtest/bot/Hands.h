#pragma once

#include "engine/ui/controls/Selectable.h"
#include "playtest/Playtest.h"
#include "ui-framework/UIActivityList.h"

// What every part of the bot needs in order to find things and touch them.
namespace Hands {

// The project's service of this type, to be read only.
template <class T>
T& Read() {
    return SceneManager::Get().Persistent().GetContainer().Resolve<T>();
}

bool IsInScene(std::string_view name);

// The first visible form that is a T, or null.
template <class T>
T* VisibleForm() {
    for (T* form : Orrelin::UI::Management::UIActivityList::GetAll<T>()) {
        if (form->IsVisible()) {
            return form;
        }
    }
    return nullptr;
}

// Each T that an active control belongs to.
template <class T>
std::vector<T*> OwnersOfControls() {
    std::vector<T*> owners;
    for (const Selectable* control : Selectable::All()) {
        T* owner = control->Object().GetComponentInParent<T>();
        if (owner != nullptr && std::ranges::count(owners, owner) == 0) {
            owners.push_back(owner);
        }
    }
    return owners;
}

// The controls at or below a component that would answer a tap now, in drawing order.
std::vector<Selectable*> LiveControls(const Component& top);

// Taps a control if it would answer, and says whether it did.
bool Press(Playtest& game, const Selectable* control);

// Taps wherever something shows, whatever lies over it.
bool TapAt(Playtest& game, const Component& target);

bool DragTo(Playtest& game, const Component& from, const Component& to);

} // namespace Hands
