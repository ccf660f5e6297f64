#include "app/types/Types.h"

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<>();
}
