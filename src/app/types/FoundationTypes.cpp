/*
 * Registers the types of the foundation's services and of the start of the game: installers,
 * audio, cameras, time, overlay cards, and the loading, title and letter screens. The function
 * opens no namespace, so each name is given in full.
 */
#include "app/types/Types.h"
#include "foundation/installers/Logging.h"
#include "foundation/installers/ServiceInstallers.h"
#include "foundation/services/OverlayCards.h"
#include "foundation/services/TapHandlers.h"
#include "foundation/services/audio/AudioListenerFollow.h"
#include "foundation/services/audio/SoundOnClick.h"
#include "foundation/services/audio/UIObjectSound.h"
#include "foundation/services/authoring/TestDice.h"
#include "foundation/services/authoring/VolumeVisualizer.h"
#include "foundation/services/cameras/AlignWorldObjectWithUIRect.h"
#include "foundation/services/cameras/SkippableCamera.h"
#include "foundation/services/time/TimeScaleDebug.h"
#include "foundation/services/utility/UtilityComponents.h"
#include "foundation/start/StartForms.h"
#include "foundation/start/TermsOfServiceDialog.h"
#include "foundation/start/UILetterPage.h"
#include "foundation/start/UITitlePage.h"

void AddFoundationTypes(TypeRegistry& types) {
    types.Add<AdsInstaller, AudioInstaller, CameraInstaller, OverlayInstaller>();
    types.Add<Audio::AudioListenerFollow, Audio::AudioObject, Audio::AudioReference, Audio::SoundOnClick,
              Audio::UIObjectSound>();
    // No condition guards these authoring types, nor TimeScaleDebug below, so they are registered
    // whenever this function runs.
    types.Add<Test::TestDice, Volume::VolumeConfig, Volume::VolumeVisualizer>();
    types.Add<AlignWorldObjectWithUIRect, Cameras::SkippableCamera>();
    types.Add<RotateObject, Utility::CopyText, Utility::SafeAreaAdjustment, Utility::TutorialTapHandler,
              Utility::TimeManager::TimeScaleDebug>();
    // Two log appenders are among these. Application::Begin replays its early lines after it has
    // started the project, so that the project's appenders get them too.
    types.Add<LoggingInstaller, EngineConsoleAppender, FileAppender, HouseAdvertisementCard, NoticeCard>();
    types.Add<TermsOfServiceDialog, GameBlocker, StartLoader, UIStartForm, UILoadingForm, Game::Start::UITitlePage,
              Game::Start::UILetterPage>();
}
