#include "app/types/Types.h"

void AddUIFrameworkTypes(TypeRegistry& types) {
    types.Add<>();
}
