/*
 * Hands the stored blueprint to ObjectBuilder::Instantiate with references kept inside the new
 * object, which can be left inactive.
 */
#include "engine/content/ObjectTemplate.h"

#include "engine/content/ObjectBuilder.h"

SceneObject& ObjectTemplate::Instantiate(Transform& parent) const {
    return ObjectBuilder::Instantiate(blueprint, parent, {});
}

SceneObject& ObjectTemplate::InstantiateInactive(Transform& parent) const {
    return ObjectBuilder::Instantiate(blueprint, parent, {.inactive = true});
}
