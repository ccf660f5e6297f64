#include "foundation/start/StartForms.h"

#include "engine/scene/SceneManager.h"
#include "foundation/start/SceneLoader.h"
#include "ui-framework/UIActivityTransition.h"

void UILoadingForm::LeaveStartFor(std::string sceneName) {
    using namespace Orrelin::UI::Management;
    UIActivityTransition::ChangeTo<UILoadingForm>();
    const Ref<UILoadingForm> form = UIActivityList::Get<UILoadingForm>();
    form->Start(form->LoadOnceDrawn(std::move(sceneName)));
}

// A scene loads within one frame, and the picture drawn before that is the one that stays up meanwhile. While it is
// up, the scene is read and its pictures and sounds start to be made ready.
Task<> UILoadingForm::LoadOnceDrawn(std::string sceneName) {
    co_await WaitUntil([this] { return IsVisible(); });
    SceneManager::Get().Prepare(sceneName);
    co_await NextFrame();
    Utility::SceneLoader::ChangeScene(std::move(sceneName), "Start");
}
