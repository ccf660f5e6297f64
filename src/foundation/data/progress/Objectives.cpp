/*
 * Treats the collection's amount as an index into its objectives, so a change of target is stored
 * and announced like that of any other amount.
 */
#include "foundation/data/progress/Objectives.h"

#include "engine/content/Fields.h"
#include "meta/guides/ScriptableMetaGuide.h"

#include <algorithm>

namespace Data {

void Objective::Describe(Fields& fields) {
    fields.Optional("description", description);
    fields.Required("itemObject", itemObject);
    fields.Optional("amount", amount);
    fields.Optional("grandCompletion", grandCompletion);
}

void MetaObjectiveCollection::Describe(Fields& fields) {
    PlayerInventoryItemObject::Describe(fields);
    fields.Optional("objectives", objectives);
}

Objective* MetaObjectiveCollection::CurrentObjective() const {
    const int index = Amount();
    // With three objectives, 0 to 2 pick one, while -1 and 3 both give null.
    return index >= 0 && index < std::ssize(objectives) ? objectives[index] : nullptr;
}

void MetaObjectiveCollection::SetObjectiveTarget(const Objective* objective) {
    const auto found = std::ranges::find(objectives, objective);
    // An objective that is not in the list sets -1, which CurrentObjective() reads as no target.
    SetAmount(found != objectives.end() ? static_cast<int>(found - objectives.begin()) : -1);
}

} // namespace Data
