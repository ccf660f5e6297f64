#include "app/types/Types.h"

void AddGuideTypes(TypeRegistry& types) {
    types.Add<>();
}
