/*
 * Holds the installers for the camera, the audio, the advertisements and the overlays. Each reads
 * its settings through Describe and then does its work in InstallBindings. The camera is made on
 * the spot, while the overlays wait in an Eager service.
 */
#include "foundation/installers/ServiceInstallers.h"

#include "engine/content/Fields.h"
#include "engine/services/Advertisements.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/StoredVolume.h"
#include "foundation/services/cameras/CameraFacade.h"
#include "foundation/start/AgreementHelper.h"

namespace {

// Bound as a service so that the overlays are made only once every installer has run.
struct Overlays {
    // Makes the overlays in their listed order, each under the root of the container; an empty
    // list makes none.
    Overlays(Container& container, const std::vector<const ObjectTemplate*>& templates) {
        for (const ObjectTemplate* overlay : templates) {
            overlay->Instantiate(container.Root());
        }
    }
};

} // namespace

void CameraInstaller::Describe(Fields& fields) {
    fields.Required("camera", camera);
}

void CameraInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing Camera");
    container.Bind<Cameras::CameraFacade>(&camera.Instantiate(container.Root())).Eager();
}

void AudioInstaller::Describe(Fields& fields) {
    fields.Required("audioObjectTemplate", audioObjectTemplate);
    fields.Optional("channels", channels);
}

void AudioInstaller::InstallBindings(Container& container) {
    Log::Info("[INSTALLER] Installing Audio");
    // The size is 0, so the pool starts without any audio objects made ahead.
    container.Bind<Audio::AudioObject::Pool>("Audio Pool", audioObjectTemplate, 0);
    container.Bind<Audio::AudioManager>();
    // Puts the stored volume on each listed channel during installation, so it does not depend on
    // the audio manager having been made.
    for (const MixerGroup* channel : channels) {
        Audio::StoredVolume::Apply(*channel);
    }
}

void AdsInstaller::Describe(Fields& fields) {
    fields.Required("_gameIdAndroid", _gameIdAndroid);
    fields.Optional("_testMode", _testMode);
}

void AdsInstaller::InstallBindings(Container& /*container*/) {
    // Comes before Initialize, so that the clients have been informed by the time the
    // advertisements start.
    AgreementHelper::InformClients();
    Engine::Service<Advertisements>().Initialize(_gameIdAndroid, _testMode);
}

void OverlayInstaller::Describe(Fields& fields) {
    fields.Required("overlays", overlays);
}

void OverlayInstaller::InstallBindings(Container& container) {
    container.Bind<Overlays>(overlays).Eager();
}
