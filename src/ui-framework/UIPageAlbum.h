#pragma once

#include "ui-framework/UIPage.h"

namespace Orrelin::UI {

// A fixed set of pages, of which at most one is current and shown.
class UIPageAlbum : public UIObject {
public:
    void Describe(Fields& fields) override;
    void SetVisibility(bool visible, bool immediate) override;

    int PageCount() const { return static_cast<int>(pages.size()); }

    // Null for an index out of range.
    UIPage* GetPageAt(int index) const;

    // The default page while there is no current one.
    UIPage* GetActivePage() const { return current ? current.Get() : defaultPage.Get(); }

    template <class T>
    T* GetPage() const {
        for (const Ref<UIPage>& page : pages) {
            if (T* match = dynamic_cast<T*>(page.Get())) {
                return match;
            }
        }
        return nullptr;
    }

    void SetActivePage(int index);

    // The page appears once the others have gone. Null hides them all.
    void SetActivePage(UIPage* page) { InternalSetActivePage(page); }

    template <class T>
    void SetActivePage() {
        if (T* page = GetPage<T>()) {
            SetActivePage(page);
        }
    }

    // The switch itself, which bookmarks and event components share with the three above.
    void InternalSetActivePage(UIPage* page);

    // The new page and the previous one, as the switch begins.
    Event<UIPage*, UIPage*> onCurrentPageChanged;

private:
    Ref<UIPage> defaultPage;
    bool defaultOnVisible = false;
    std::vector<Ref<UIPage>> pages;
    Ref<UIPage> current;
    TaskHandle pageRoutine;
};

} // namespace Orrelin::UI
