/*
 * Keeps each form in the UIActivityList from creation to destruction and sets up the graphic that
 * catches overlay clicks. Creation runs the album's part first and lists the form last, once its
 * graphic is in place.
 */
#include "ui-framework/UIForm.h"

#include "engine/content/Fields.h"
#include "ui-framework/UIActivityList.h"
#include "ui-framework/UIFormGraphic.h"

namespace Orrelin::UI {

void UIForm::Describe(Fields& fields) {
    UIPageAlbum::Describe(fields);
    fields.Optional("_groupName", _groupName);
    fields.Optional("includeInBookmarks", includeInBookmarks);
    fields.Optional("type", type);
}

void UIForm::OnCreate() {
    UIPageAlbum::OnCreate();
    if (GetComponent<Graphic>() == nullptr && GetTransform().AsRect() != nullptr) {
        Object().AddComponent<UIFormGraphic>();
    }
    // Empty if the object has another graphic or no rect; OnOverlayClicked is then not connected.
    graphic = GetComponent<UIFormGraphic>();
    if (graphic) {
        Listen(graphic->onClicked, &UIForm::OnOverlayClicked);
    } else if (auto* picture = GetComponent<Graphic>(); picture != nullptr && type == EFormType::Overlay) {
        // An object has room for one graphic, so an authored one stands in.
        picture->SetRaycastTarget(true);
    }
    Management::UIActivityList::Add(*this);
}

void UIForm::OnDestroy() {
    UIPageAlbum::OnDestroy();
    Management::UIActivityList::Remove(*this);
}

} // namespace Orrelin::UI
