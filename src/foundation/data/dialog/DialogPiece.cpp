/*
 * Binds a dialog step's speaker and text; both are optional, and the speaker starts as null.
 */
#include "foundation/data/dialog/DialogPiece.h"

#include "foundation/data/dialog/DialogCharacter.h"

namespace UI::Forms {

void DialogPiece::Describe(Fields& fields) {
    fields.Optional("dialogCharacter", dialogCharacter);
    fields.Optional("message", message);
}

} // namespace UI::Forms
