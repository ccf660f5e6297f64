#pragma once

#include "engine/content/DataAsset.h"
#include "foundation/GameTypes.h"

#include <string>

namespace Data {

// Someone who speaks in dialogs: a name, a portrait and a voice.
class DialogCharacter : public DataAsset {
public:
    enum class CharacterType { None, KingAllan, JaperTheWizard, FarmBoy, Yenna };

    // When the voice is heard: OnAppear is only on a line that follows another speaker's.
    enum class AudioPlayback { Never, OnAppear, Always };

    void Describe(Fields& fields) override;

    CharacterType CharacterBaseType() const { return _characterBaseType; }
    const std::string& Title() const { return title; }
    const Sprite* CharacterImg() const { return characterImg; }
    AudioReference* AppearSound() const { return appearSound; }
    AudioReference* ExitSound() const { return exitSound; }
    AudioReference* Utterances() const { return _utterances; }
    AudioPlayback PlaySound() const { return _playSound; }

private:
    CharacterType _characterBaseType = CharacterType::KingAllan;
    std::string title;
    const Sprite* characterImg = nullptr;
    AudioReference* appearSound = nullptr;
    AudioReference* exitSound = nullptr;
    AudioReference* _utterances = nullptr;
    AudioPlayback _playSound = AudioPlayback::Always;
};

} // namespace Data
