#include "foundation/data/buildings/BuildingAnimations.h"

namespace Data {

void BuildingAnimations::Describe(Fields& /*fields*/) {}

} // namespace Data
