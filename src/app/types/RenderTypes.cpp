#include "app/types/Types.h"

void AddRenderTypes(TypeRegistry& types) {
    types.Add<>();
}
