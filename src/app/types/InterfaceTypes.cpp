#include "app/types/Types.h"

void AddInterfaceTypes(TypeRegistry& types) {
    types.Add<>();
}
