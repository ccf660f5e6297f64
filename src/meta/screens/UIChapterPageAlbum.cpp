/*
 * Lets the player leaf through chapters and start the world from a chapter's page. Arrow clicks,
 * showing the album and the first frame all go through SetActivePage, and the page-change event
 * then updates pageIndex, the arrows and the chapter collection. The collection is written just
 * after the first frame has restored its stored index.
 */
#include "meta/screens/UIChapterPageAlbum.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/layout/Layout.h"
#include "foundation/start/SceneLoader.h"
#include "world/map/Chapter.h"

namespace UI::Meta {

void UIChapterPage::Describe(Fields& fields) {
    UIPage::Describe(fields);
    fields.Required("chapter", chapter);
    fields.Required("buttonPlay", buttonPlay);
    fields.Required("textChapterNumber", textChapterNumber);
    fields.Required("textChapterName", textChapterName);
    fields.Required("textChapterDescription", textChapterDescription);
    fields.Required("imageChapterThumb", imageChapterThumb);
}

void UIChapterPage::SetVisibility(bool visible, bool immediate) {
    UIPage::SetVisibility(visible, immediate);
    if (visible) {
        Layout::Flush();
    }
}

void UIChapterPage::Set(int position) {
    index = position;
    textChapterNumber->SetText(fmt::format("Chapter {0}", index + 1));
    textChapterName->SetText(chapter->DisplayName());
    textChapterDescription->SetText(chapter->Description());
    imageChapterThumb->SetSprite(chapter->Icon());
}

void UIChapterPage::OnCreate() {
    UIPage::OnCreate();
    // The scene loader is told no chapter here; the page merely starts the world.
    Listen(buttonPlay->onClick, Utility::SceneLoader::GoToWorld);
}

void UIChapterPageAlbum::Describe(Fields& fields) {
    UIPageAlbum::Describe(fields);
    fields.Required("chapterCollection", chapterCollection);
    fields.Required("buttonLeft", buttonLeft);
    fields.Required("buttonRight", buttonRight);
}

void UIChapterPageAlbum::SetVisibility(bool visible, bool immediate) {
    // Read first, because the album may turn to its default page as it is shown.
    const Chapter* current = chapterCollection->CurrentChapter();
    UIPageAlbum::SetVisibility(visible, immediate);
    if (!visible) {
        return;
    }
    // If no page holds the current chapter, the album stays on the page it has.
    for (int i = 0; i < PageCount(); ++i) {
        if (PageAt(i).Chapter() == current) {
            SetActivePage(i);
            break;
        }
    }
    // Needed even after SetActivePage, since the page may not have changed and then no event need
    // have refreshed the arrows.
    UpdateNavigationButtons();
}

void UIChapterPageAlbum::OnCreate() {
    UIPageAlbum::OnCreate();
    for (int i = 0; i < PageCount(); ++i) {
        PageAt(i).Set(i);
    }
    // No range check here: the left arrow is hidden on the first page and the right one on the
    // last, which keeps the index within the pages.
    Listen(buttonLeft->onClick, [this] { SetActivePage(pageIndex - 1); });
    Listen(buttonRight->onClick, [this] { SetActivePage(pageIndex + 1); });
    Listen(onCurrentPageChanged, [this](const auto* page, const auto* /*previous*/) { OnPageChanged(page); });
}

void UIChapterPageAlbum::OnFirstFrame() {
    UIPageAlbum::OnFirstFrame();
    // The collection can point past the pages this album has; then the page stays as it is.
    if (const int index = chapterCollection->Index(); index < PageCount()) {
        SetActivePage(index);
        Log::Info("Chapter {0}", index);
    }
    // Set last, so that page changes during start-up can't overwrite the stored index before it
    // has been restored.
    initialized = true;
}

void UIChapterPageAlbum::OnPageChanged(const Orrelin::UI::UIPage* page) {
    // The cast also gives null for a null page, so that case is ignored like a page of another
    // type.
    if (const auto* chapterPage = dynamic_cast<const UIChapterPage*>(page)) {
        pageIndex = chapterPage->Index();
        UpdateNavigationButtons();
        if (initialized) {
            chapterCollection->SetIndex(pageIndex);
        }
    }
}

void UIChapterPageAlbum::UpdateNavigationButtons() const {
    buttonLeft->Object().SetActive(pageIndex > 0);
    buttonRight->Object().SetActive(pageIndex < PageCount() - 1);
}

} // namespace UI::Meta
