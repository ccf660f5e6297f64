#include "app/types/Types.h"

void AddAnimationTypes(TypeRegistry& types) {
    types.Add<>();
}
