#include "engine/render/Drawable.h"

#include "engine/content/Fields.h"
#include "engine/render/ActiveList.h"

void Drawable::Describe(Fields& fields) {
    fields.Optional("order", order);
    fields.Optional("fog", fog);
}

void Drawable::OnEnable() {
    ActiveList<Drawable>::Add(this);
}

void Drawable::OnDisable() {
    ActiveList<Drawable>::Remove(this);
    // Its group lets go of it as the group gathers again; if it comes back elsewhere, nothing else may claim it.
    isGrouped = false;
}
