#include "app/types/Types.h"

void AddWorldTypes(TypeRegistry& types) {
    types.Add<>();
}
