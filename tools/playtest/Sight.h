#pragma once

#include "engine/scene/SceneManager.h"

#include <optional>

// What a player can see of the running game. Points are screen pixels from the bottom-left corner.
namespace Sight {

struct Text {
    std::string text;
    Vec2 position;
    SceneObject* object;
};

// Every text on the screen, back to front, covered or not.
std::vector<Text> Texts();

// The objects that show this text, front first: those where it is the whole text, else those where it is a part.
std::vector<SceneObject*> FindText(std::string_view text);

// The active objects whose path ends with this one.
std::vector<SceneObject*> FindPath(std::string_view path);

// The middle of an interface object, or the place of a world object; nothing if it is hidden or off the screen.
std::optional<Vec2> PointOf(SceneObject& object);

// Whether a tap on the object would get through to the control that it belongs to, and that control would answer.
// True for anything visible that is not part of a control.
bool CanTap(SceneObject& object);

// Every T on an active object, in any scene.
template <class T>
std::vector<T*> All() {
    std::vector<T*> all;
    for (const Scene* scene : SceneManager::Get().AllScenes()) {
        std::ranges::copy(scene->Root().Object().GetComponentsInChildren<T>(), std::back_inserter(all));
    }
    return all;
}

template <class T>
T* First() {
    const std::vector<T*> all = All<T>();
    return all.empty() ? nullptr : all.front();
}

} // namespace Sight
