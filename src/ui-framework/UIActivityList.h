#pragma once

#include "engine/core/Engine.h"
#include "ui-framework/UIForm.h"

namespace Orrelin::UI::Management {

// Every form that exists, visible or not, in order of creation. A search that finds nothing gives null.
class UIActivityList {
public:
    static void Add(UIForm& form) { Forms().push_back(&form); }
    static void Remove(UIForm& form) { std::erase(Forms(), &form); }

    template <class T>
    static T* Get(bool includeSubType = false) {
        for (UIForm* form : Forms()) {
            if (T* match = dynamic_cast<T*>(form); match != nullptr && (includeSubType || typeid(*form) == typeid(T))) {
                return match;
            }
        }
        return nullptr;
    }

    // The first form of exactly this type, named as content files name it.
    static UIForm* GetFirst(std::string_view typeName);

    static std::vector<UIForm*> GetAll() { return Forms(); }
    static std::vector<UIForm*> GetAll(bool visible);
    static std::vector<UIForm*> GetAllBookmarked(bool visible);

    // T may be an interface.
    template <class T>
    static std::vector<T*> GetAll() {
        std::vector<T*> matches;
        for (UIForm* form : Forms()) {
            if (T* match = dynamic_cast<T*>(form)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

private:
    static std::vector<UIForm*>& Forms() { return Engine::Service<UIActivityList>().FORMS; }

    std::vector<UIForm*> FORMS;
};

} // namespace Orrelin::UI::Management
