/*
 * Switches an album between its pages. Showing the album can bring up the default page, and both
 * ways of choosing a page, by index or by pointer, end in InternalSetActivePage. There the choice
 * is stored in `current`, a routine is started over the whole page list, and the change is
 * announced.
 */
#include "ui-framework/UIPageAlbum.h"

#include "engine/content/Fields.h"
#include "ui-framework/UIActivityTransition.h"

namespace Orrelin::UI {

using Management::UIActivityTransition;

void UIPageAlbum::Describe(Fields& fields) {
    UIObject::Describe(fields);
    fields.Optional("defaultPage", defaultPage);
    fields.Optional("defaultOnVisible", defaultOnVisible);
    fields.Optional("pages", pages);
}

void UIPageAlbum::SetVisibility(bool visible, bool immediate) {
    UIObject::SetVisibility(visible, immediate);
    if (visible && (!current || defaultOnVisible)) {
        SetActivePage(defaultPage.Get());
    }
}

UIPage* UIPageAlbum::GetPageAt(int index) const {
    return index >= 0 && index < PageCount() ? pages[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UIPageAlbum::SetActivePage(int index) {
    if (index < 0 || index >= PageCount()) {
        Log::Warning("UIForm - SetActivePage: Index out of range <{0}>", index);
    } else if (GetPageAt(index) != current.Get()) {
        SetActivePage(GetPageAt(index));
    }
}

void UIPageAlbum::InternalSetActivePage(UIPage* page) {
    if (page != nullptr && page == current.Get()) {
        if (!page->IsVisible()) {
            page->SetVisibility(true, false);
        }
        return;
    }
    // The earlier switch is stopped first, so that two routines never drive the same pages.
    // `current` is replaced before the event, so a listener asking for the active page already
    // gets the new one.
    UIActivityTransition::Stop(pageRoutine);
    const Ref<UIPage> previous = std::exchange(current, page);
    pageRoutine = UIActivityTransition::ChangeTo({pages.begin(), pages.end()}, page);
    onCurrentPageChanged.Raise(page, previous.Get());
}

} // namespace Orrelin::UI
