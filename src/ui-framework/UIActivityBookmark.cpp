#include "ui-framework/UIActivityBookmark.h"

#include "ui-framework/UIActivityTransition.h"

namespace Orrelin::UI::Management {

void UIActivityBookmark::Push(const std::vector<UIForm*>& forms) {
    UIBookmark& bookmark = Stack().emplace_back();
    for (UIForm* form : forms) {
        bookmark.formPagePairs.push_back({form, form->GetActivePage()});
    }
}

void UIActivityBookmark::Pop() {
    if (!Stack().empty()) {
        const UIBookmark bookmark = std::move(Stack().back());
        Stack().pop_back();
        UIActivityTransition::ChangeTo(bookmark);
    }
}

} // namespace Orrelin::UI::Management
