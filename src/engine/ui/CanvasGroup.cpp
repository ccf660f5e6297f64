/*
 * Ties a group's alpha and two pointer flags to optional authored fields.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", alpha);
    fields.Optional("interactable", interactable);
    fields.Optional("blocksRaycasts", blocksRaycasts);
}
