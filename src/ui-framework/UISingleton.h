#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/SceneManager.h"

namespace Orrelin::UI {

// A component of which there is one, made on first use, and which outlives every scene.
template <class T>
class UISingleton : public Component {
public:
    // Null once the instance has been destroyed.
    static T* Instance() {
        State& state = Engine::Service<State>();
        if (!state._instance && !state.isDestroyed) {
            SceneObject& object = SceneObject::Create(TypeName<T>(), SceneManager::Get().Persistent().Root());
            state._instance = &object.AddComponent<T>();
        }
        return state._instance.Get();
    }

protected:
    void OnCreate() override {
        State& state = Engine::Service<State>();
        if (state._instance && state._instance.Get() != this) {
            Destroy();
            return;
        }
        state._instance = dynamic_cast<T*>(this);
        GetTransform().SetParent(SceneManager::Get().Persistent().Root());
    }

    void OnDestroy() override {
        if (State& state = Engine::Service<State>(); state._instance.Get() == this) {
            state = {._instance = nullptr, .isDestroyed = true};
        }
    }

private:
    struct State {
        Ref<T> _instance;
        bool isDestroyed = false;
    };
};

} // namespace Orrelin::UI
