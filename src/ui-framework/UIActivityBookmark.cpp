/*
 * Records forms with their active pages, and restores the latest record through
 * UIActivityTransition.
 */
#include "ui-framework/UIActivityBookmark.h"

#include "ui-framework/UIActivityTransition.h"

namespace Orrelin::UI::Management {

UIBookmark::UIBookmark(const std::vector<UIForm*>& forms) {
    for (UIForm* form : forms) {
        formPagePairs.push_back({form, form->GetActivePage()});
    }
}

void UIActivityBookmark::Pop() {
    if (!Stack().empty()) {
        // Moved out before pop_back destroys the entry, as ChangeTo still needs its contents.
        const UIBookmark bookmark = std::move(Stack().back());
        Stack().pop_back();
        UIActivityTransition::ChangeTo(bookmark);
    }
}

} // namespace Orrelin::UI::Management
