/*
 * Looks forms up by type name or filters them by visibility and bookmark inclusion. The filters
 * erase from a copy, so the list itself stays whole.
 */
#include "ui-framework/UIActivityList.h"

#include "engine/core/TypeName.h"

namespace Orrelin::UI::Management {

UIForm* UIActivityList::GetFirst(std::string_view typeName) {
    // Dereferencing makes typeid give the form's actual type, so a derived form does not match its
    // base's name.
    const auto found = std::ranges::find(Forms(), typeName, [](const UIForm* form) { return TypeName(typeid(*form)); });
    return found != Forms().end() ? *found : nullptr;
}

std::vector<UIForm*> UIActivityList::GetAll(bool visible) {
    std::vector<UIForm*> matches = GetAll();
    std::erase_if(matches, [visible](const UIForm* form) { return form->IsVisible() != visible; });
    return matches;
}

std::vector<UIForm*> UIActivityList::GetAllBookmarked(bool visible) {
    std::vector<UIForm*> matches = GetAll(visible);
    std::erase_if(matches, [](const UIForm* form) { return !form->IncludeInBookmarks(); });
    return matches;
}

} // namespace Orrelin::UI::Management
