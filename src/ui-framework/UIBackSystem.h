#pragma once

#include "engine/scene/Component.h"

namespace Orrelin::UI::Events {

// A form that answers the back key.
class IBackHandler {
public:
    virtual void OnBackEvent() = 0;

protected:
    ~IBackHandler() = default;
};

} // namespace Orrelin::UI::Events

namespace Orrelin::UI::Management {

// Sends the back key to the topmost visible form that handles it.
class UIBackSystem : public Component {
public:
    void Back() const;

    // Raised only if a form took the key.
    Event<> onBackButtonClicked;

private:
    void OnUpdate() override;
    static Events::IBackHandler* Get();
};

} // namespace Orrelin::UI::Management
