#include "app/types/Types.h"

void AddMetaTypes(TypeRegistry& types) {
    types.Add<>();
}
