#include "app/types/Types.h"

void AddRuleTypes(TypeRegistry& types) {
    types.Add<>();
}
