#pragma once

#include "ui-framework/UIPageAlbum.h"

namespace Orrelin::UI {

class UIFormGraphic;

// An overlay catches the clicks on its own area, so that nothing behind it does.
enum class EFormType : std::uint8_t { Normal, Overlay };

// A screen. It is listed in the UIActivityList from its creation on, so it is authored active even if it starts hidden.
class UIForm : public UIPageAlbum {
public:
    void Describe(Fields& fields) override;

    const std::string& GroupName() const { return _groupName; }
    bool IncludeInBookmarks() const { return includeInBookmarks; }
    EFormType FormType() const { return type; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void OnOverlayClicked() {}

private:
    std::string _groupName;
    bool includeInBookmarks = true;
    EFormType type = EFormType::Normal;
    Ref<UIFormGraphic> graphic;
};

} // namespace Orrelin::UI
