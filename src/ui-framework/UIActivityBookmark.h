#pragma once

#include "ui-framework/UIActivityList.h"

namespace Orrelin::UI::Management {

// Which forms were on screen, and the page that each showed.
struct UIBookmark {
    struct UIFormPagePair {
        Ref<UIForm> uiForm;
        Ref<UIPage> uiPage;
    };

    std::vector<UIFormPagePair> formPagePairs;
};

// The screens to go back to, the latest on top.
class UIActivityBookmark {
public:
    static void Push() { Push(UIActivityList::GetAllBookmarked(true)); }
    static void Push(const std::vector<UIForm*>& forms);

    // Puts the latest screen back, if there is one.
    static void Pop();

    // Null if there is none.
    static const UIBookmark* Peek() { return Stack().empty() ? nullptr : &Stack().back(); }
    static void Clear() { Stack().clear(); }

private:
    static std::vector<UIBookmark>& Stack() { return Engine::Service<UIActivityBookmark>().stack; }

    std::vector<UIBookmark> stack;
};

} // namespace Orrelin::UI::Management
