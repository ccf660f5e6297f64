#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Orrelin::UI::ComponentExtension {

// The T on the component's own object or the nearest one above it, active or not. Null if there is none.
template <class T>
T* GetComponentInParent(const Component& component) {
    return component.Object().GetComponentInParent<T>();
}

} // namespace Orrelin::UI::ComponentExtension
