/*
 * Declares a chapter page and the album that holds such pages. The album numbers its pages on
 * creation, and a page later reports that number back, which is how a page change becomes a
 * chapter index.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "foundation/GameTypes.h"
#include "ui-framework/UIPageAlbum.h"

namespace UI::Meta {

// One chapter's card in the chapter picker.
class UIChapterPage : public Orrelin::UI::UIPage {
public:
    void Describe(Fields& fields) override;
    void SetVisibility(bool visible, bool immediate) override;

    void Set(int position);
    ::Chapter* Chapter() const { return chapter; }
    int Index() const { return index; }

private:
    void OnCreate() override;

    ::Chapter* chapter = nullptr;
    Ref<Button> buttonPlay;
    Ref<Label> textChapterNumber;
    Ref<Label> textChapterName;
    Ref<Label> textChapterDescription;
    Ref<Image> imageChapterThumb;
    int index = 0;
};

// The chapter picker: turning to a page makes its chapter the current one.
class UIChapterPageAlbum : public Orrelin::UI::UIPageAlbum {
public:
    void Describe(Fields& fields) override;
    void SetVisibility(bool visible, bool immediate) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    // The cast to a reference throws for a page of another type, so the album may hold nothing but
    // chapter pages, and the position must lie below PageCount().
    UIChapterPage& PageAt(int position) const { return dynamic_cast<UIChapterPage&>(*GetPageAt(position)); }
    void OnPageChanged(const Orrelin::UI::UIPage* page);
    void UpdateNavigationButtons() const;

    ChapterCollection* chapterCollection = nullptr;
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    // Stays -1 until the first page change arrives.
    int pageIndex = -1;
    bool initialized = false;
};

} // namespace UI::Meta
