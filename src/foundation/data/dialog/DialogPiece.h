#pragma once

#include "engine/content/Fields.h"
#include "foundation/GameTypes.h"

#include <string>

namespace UI::Forms {

// The side of its target on which a speech bubble or the guide hand sits.
enum class RelativePlacement { Right, Left, Above, Below };

// One step of a dialog, with or without a speaker.
class DialogPiece {
public:
    DialogPiece() = default;
    DialogPiece(::DialogCharacter* dialogCharacter, std::string message)
        : dialogCharacter(dialogCharacter), message(std::move(message)) {}

    void Describe(Fields& fields);

    ::DialogCharacter* DialogCharacter() const { return dialogCharacter; }
    const std::string& Message() const { return message; }

private:
    ::DialogCharacter* dialogCharacter = nullptr;
    std::string message;
};

} // namespace UI::Forms
