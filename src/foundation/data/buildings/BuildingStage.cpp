/*
 * Binds a stage's requirements, the two parts of its duration and its stat text to content keys,
 * none of them required.
 */
#include "foundation/data/buildings/BuildingStage.h"

#include "engine/content/Fields.h"

namespace Data {

void BuildingStage::Describe(Fields& fields) {
    fields.Optional("requirements", requirements);
    fields.Optional("upgradeSeconds", upgradeSeconds);
    fields.Optional("upgradeMinutes", upgradeMinutes);
    fields.Optional("_upgradeStatDescription", _upgradeStatDescription);
}

} // namespace Data
