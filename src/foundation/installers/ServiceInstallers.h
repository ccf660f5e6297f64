#pragma once

#include "engine/content/ObjectTemplate.h"
#include "engine/di/Installer.h"

class Camera;
class MixerGroup;

namespace Audio {
class AudioObject;
}

// Makes the main camera.
class CameraInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Template<Camera> camera;
};

// Binds the audio manager and its pool of sounds, and sets the mixer to the player's volumes.
class AudioInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    Template<Audio::AudioObject> audioObjectTemplate;
    std::vector<MixerGroup*> channels;
};

// Starts the advertisement client, and reminds it and the analytics client of what the player has agreed to.
class AdsInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::string _gameIdAndroid;
    bool _testMode = false;
};

// Makes the interfaces that lie over every scene, for the whole run.
class OverlayInstaller : public Installer {
public:
    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::vector<const ObjectTemplate*> overlays;
};
