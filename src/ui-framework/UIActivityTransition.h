#pragma once

#include "ui-framework/UIActivityList.h"
#include "ui-framework/UISingleton.h"

namespace Orrelin::UI::Management {

struct UIBookmark;

// Switches screens and pages: hides some objects, waits until they have gone, and shows others a frame later.
// A new switch does not stop one that is running.
class UIActivityTransition : public UISingleton<UIActivityTransition> {
public:
    using Objects = std::vector<Ref<UIObject>>;

    // Does nothing unless there is a form of exactly this type.
    template <class T>
    static void ChangeTo() {
        if (T* form = UIActivityList::Get<T>(false)) {
            ChangeTo(std::vector<UIForm*>{form});
        }
    }

    // These three hide every other form.
    static void ChangeTo(const std::vector<UIForm*>& forms);
    static void ChangeTo(const UIBookmark& bookmark);
    static void ChangeToGroup(std::string_view groupName);

    // Shows one of `all`, or none.
    static TaskHandle ChangeTo(Objects all, UIObject* visible);
    static TaskHandle ChangeTo(Objects hides, Objects visible);

    static void Stop(const TaskHandle& handle) { handle.Stop(); }

private:
    TaskHandle InternalChangeTo(Objects hides, Objects visible);
};

} // namespace Orrelin::UI::Management
