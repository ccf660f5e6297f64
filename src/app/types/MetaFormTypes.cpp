/*
 * Passes Add an empty list, so no type is named here.
 */
#include "app/types/Types.h"

void AddMetaFormTypes(TypeRegistry& types) {
    types.Add<>();
}
