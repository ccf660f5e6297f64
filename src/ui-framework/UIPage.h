#pragma once

#include "ui-framework/UIObject.h"

namespace Orrelin::UI {

// One of an album's pages.
class UIPage : public UIObject {};

} // namespace Orrelin::UI
