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
}
