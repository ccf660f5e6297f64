#include "app/types/Types.h"
#include "foundation/installers/ServiceInstallers.h"
#include "foundation/services/TapHandlers.h"
#include "foundation/services/audio/AudioListenerFollow.h"
#include "foundation/services/audio/SoundOnClick.h"
#include "foundation/services/cameras/AlignWorldObjectWithUIRect.h"
#include "foundation/services/cameras/SkippableCamera.h"
#include "foundation/services/time/TimeScaleDebug.h"
#include "foundation/services/utility/UtilityComponents.h"

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<AdsInstaller, AudioInstaller, CameraInstaller, OverlayInstaller>();
    types.Add<Audio::AudioListenerFollow, Audio::AudioObject, Audio::AudioReference, Audio::SoundOnClick>();
    types.Add<AlignWorldObjectWithUIRect, Cameras::SkippableCamera>();
    types.Add<RotateObject, Utility::CopyText, Utility::SafeAreaAdjustment, Utility::TutorialTapHandler,
              Utility::TimeManager::TimeScaleDebug>();
}
