/*
 * Runs UI actions when a button is clicked or a toggle changes. Set subscribes to the controls on
 * the same object, both handlers lead to OnEnabled, and the subclass acts there on the objects
 * that Describe filled in. A click counts as on, while a toggle passes its new value; changes of
 * form or page, focus and pops ignore off, but visibility flips run on both.
 */
#include "ui-framework/EventObjects.h"

#include "engine/content/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "ui-framework/UIActivityBookmark.h"
#include "ui-framework/UIActivityTransition.h"

namespace Orrelin::UI::Events {

using Management::UIActivityBookmark;

namespace {

// The push has to come first, since it records the forms visible now and ChangeTo sets off their
// hiding. An empty list hides the forms and shows none.
void ChangeForms(const std::vector<Ref<UIForm>>& forms, bool bookmark) {
    if (bookmark) {
        UIActivityBookmark::Push();
    }
    std::vector<UIForm*> targets(forms.size());
    std::ranges::transform(forms, targets.begin(), &Ref<UIForm>::Get);
    Management::UIActivityTransition::ChangeTo(targets);
}

void ChangePage(const Ref<UIPage>& page) {
    // The album is searched for upwards from the page; an empty reference or a page outside an
    // album changes nothing.
    if (auto* album = page ? page->Object().GetComponentInParent<UIPageAlbum>() : nullptr) {
        album->InternalSetActivePage(page.Get());
    }
}

template <class T>
void ToggleVisibility(const std::vector<Ref<T>>& objects) {
    // Each object flips on its own, so one shown and one hidden swap places.
    for (const Ref<T>& object : objects) {
        if (object) {
            object->SetVisibility(!object->IsVisible(), false);
        }
    }
}

} // namespace

void EventObject::Set() {
    // Set can be called by hand besides OnCreate, and the flag keeps a second call from
    // subscribing again. Unset clears it, so that Set can attach anew.
    if (std::exchange(isSet, true)) {
        return;
    }
    if (auto* control = GetComponent<Button>()) {
        button = Subscribe(control->onClick, &EventObject::OnButtonClick);
    }
    if (auto* control = GetComponent<Toggle>()) {
        toggle = Subscribe(control->onValueChanged, &EventObject::OnToggleValueChanged);
    }
}

void EventObject::Unset() {
    button.End();
    toggle.End();
    isSet = false;
}

void EventChangeFormTo::Describe(Fields& fields) {
    fields.Optional("forms", forms);
    fields.Optional("bookmark", bookmark);
}

void EventChangeFormTo::OnEnabled(bool isOn) {
    if (isOn) {
        ChangeForms(forms, bookmark);
    }
}

void EventChangePageTo::Describe(Fields& fields) {
    fields.Required("page", page);
}

void EventChangePageTo::OnEnabled(bool isOn) {
    if (isOn) {
        ChangePage(page);
    }
}

void EventPopBookmark::OnEnabled(bool isOn) {
    if (isOn) {
        UIActivityBookmark::Pop();
    }
}

void EventScrollRectFocus::Describe(Fields& fields) {
    fields.Optional("scrollRect", scrollRect);
    fields.Optional("focusObj", focusObj);
}

void EventScrollRectFocus::OnEnabled(bool isOn) {
    if (isOn && scrollRect) {
        scrollRect->Focus(focusObj.Get(), false);
    }
}

void EventSetFormVisibility::Describe(Fields& fields) {
    fields.Optional("forms", forms);
}

void EventSetFormVisibility::OnEnabled(bool /*isOn*/) {
    ToggleVisibility(forms);
}

void EventSetPageVisibility::Describe(Fields& fields) {
    fields.Optional("pages", pages);
}

void EventSetPageVisibility::OnEnabled(bool /*isOn*/) {
    ToggleVisibility(pages);
}

void EventObjectTrigger::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("changeType", changeType);
    fields.Optional("forms", forms);
    fields.Optional("pages", pages);
    fields.Optional("bookmark", bookmark);
}

void EventObjectTrigger::OnEnabled(bool isOn) {
    // Tested before isOn because a flip runs for both toggle values. PopBookmark has no objects to
    // flip, so it pops whatever changeType says.
    if (type != EType::PopBookmark && changeType == EChangeType::SetVisibility) {
        type == EType::Form ? ToggleVisibility(forms) : ToggleVisibility(pages);
        return;
    }
    if (!isOn) {
        return;
    }
    if (type == EType::Form) {
        ChangeForms(forms, bookmark);
    } else if (type == EType::Page) {
        // Pushed once for the whole list and before a page turns, so that the bookmark holds the
        // pages being left.
        if (bookmark) {
            UIActivityBookmark::Push();
        }
        std::ranges::for_each(pages, ChangePage);
    } else {
        UIActivityBookmark::Pop();
    }
}

} // namespace Orrelin::UI::Events
