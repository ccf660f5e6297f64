#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Label.h"
#include "ui-framework/UIObject.h"

#include <string>

namespace UI::Forms {

// A banner that says whose turn it is.
class TurnObject : public Orrelin::UI::UIObject {
public:
    void Describe(Fields& fields) override;

    // Lasts until the banner has gone again.
    Task<> SetTurn(std::string text, float holdVisibility);

private:
    Ref<Label> turnText;
};

} // namespace UI::Forms
