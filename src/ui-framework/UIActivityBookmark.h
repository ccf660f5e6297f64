#pragma once

#include "ui-framework/UIActivityList.h"

namespace Orrelin::UI::Management {

// Which forms were on screen, and the page that each showed.
struct UIBookmark {
    struct UIFormPagePair {
        Ref<UIForm> uiForm;
        Ref<UIPage> uiPage;
    };

    explicit UIBookmark(const std::vector<UIForm*>& forms);

    std::vector<UIFormPagePair> formPagePairs;
};

// A bookmark of forms alone, without their pages.
class UIBookmarkOld {
public:
    explicit UIBookmarkOld(std::vector<Ref<UIForm>> forms) : forms(std::move(forms)) {}

    const std::vector<Ref<UIForm>>& Forms() const { return forms; }

private:
    std::vector<Ref<UIForm>> forms;
};

// The screens to go back to, the latest on top.
class UIActivityBookmark {
public:
    static void Push() { Push(UIActivityList::GetAllBookmarked(true)); }
    static void Push(const std::vector<UIForm*>& forms) { Stack().emplace_back(forms); }

    // Puts the latest screen back, if there is one.
    static void Pop();

    // What the latest screen holds; null if there is none.
    static const std::vector<UIBookmark::UIFormPagePair>* Peek() {
        return Stack().empty() ? nullptr : &Stack().back().formPagePairs;
    }
    static void Clear() { Stack().clear(); }

private:
    static std::vector<UIBookmark>& Stack() { return Engine::Service<UIActivityBookmark>().stack; }

    std::vector<UIBookmark> stack;
};

} // namespace Orrelin::UI::Management
