#include "app/types/Types.h"

void AddDataTypes(TypeRegistry& types) {
    types.Add<>();
}
