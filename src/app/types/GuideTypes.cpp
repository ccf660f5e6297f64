#include "app/types/Types.h"
#include "battle/presentation/tutorial/UIGuideHand.h"

void AddGuideTypes(TypeRegistry& types) {
    types.Add<UI::Forms::UIGuideHand>();
}
