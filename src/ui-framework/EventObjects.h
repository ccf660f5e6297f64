#pragma once

#include "ui-framework/UIForm.h"
#include "ui-framework/UIScrollRect.h"

namespace Orrelin::UI::Events {

// Turns the click of the button, or the change of the toggle, on its object into an action that needs no code.
class EventObject : public Component {
public:
    // Attaches to the object's button and toggle, once.
    void Set();
    void Unset();

protected:
    void OnCreate() override { Set(); }
    void OnDestroy() override { Unset(); }
    virtual void OnButtonClick() { OnEnabled(true); }
    virtual void OnToggleValueChanged(bool isOn) { OnEnabled(isOn); }
    virtual void OnEnabled(bool /*isOn*/) {}

private:
    Subscription button;
    Subscription toggle;
    bool isSet = false;
};

// Switches the screen to some forms, and may bookmark the present one first.
class EventChangeFormTo : public EventObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    std::vector<Ref<UIForm>> forms;
    bool bookmark = false;
};

// Makes a page the current one of its album.
class EventChangePageTo : public EventObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    Ref<UIPage> page;
};

// Goes back to the screen that was bookmarked last.
class EventPopBookmark : public EventObject {
    void OnEnabled(bool isOn) override;
};

// Scrolls smoothly to a child of a scroll view.
class EventScrollRectFocus : public EventObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    Ref<UIScrollRect> scrollRect;
    Ref<RectTransform> focusObj;
};

// Shows those of its forms that are hidden and hides the rest, whichever way a toggle goes.
class EventSetFormVisibility : public EventObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    std::vector<Ref<UIForm>> forms;
};

// The same for pages.
class EventSetPageVisibility : public EventObject {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    std::vector<Ref<UIPage>> pages;
};

// Any of the actions on forms, pages and bookmarks, chosen by its fields.
class EventObjectTrigger : public EventObject {
public:
    enum class EType : std::uint8_t { Form, Page, PopBookmark };
    enum class EChangeType : std::uint8_t { ChangeTo, SetVisibility };

    void Describe(Fields& fields) override;

private:
    void OnEnabled(bool isOn) override;

    EType type = EType::Form;
    EChangeType changeType = EChangeType::ChangeTo;
    std::vector<Ref<UIForm>> forms;
    std::vector<Ref<UIPage>> pages;
    bool bookmark = false;
};

} // namespace Orrelin::UI::Events
