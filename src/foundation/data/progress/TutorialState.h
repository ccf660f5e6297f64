#pragma once

#include "engine/content/EnumNames.h"
#include "foundation/GameTypes.h"

namespace UI::Forms {

// The lessons of the battle and village tutorials, one bit each. The values are stored in the save.
enum class ETutorialStep {
    None = 0,
    FirstAttack = 1,
    FirstReroll = 2,
    FirstHighRoll = 4,
    FirstVictory = 8,
    FirstMetaTutorial = 16,
    SecondVictory = 32,
    SecondMetaTutorial = 64,
    ThirdMetaTutorial = 512,
    FourthMetaTutorial = 1024,
    FifthMetaTutorial = 2048,
    ManaTutorial = 4096,
    StrengthTutorial = 8192,
    LockDiceTutorial = 16384,
    FirstBattleLesson = FirstAttack | FirstReroll | FirstHighRoll | FirstVictory,
    Meta = FirstMetaTutorial | SecondMetaTutorial | ThirdMetaTutorial | FourthMetaTutorial | FifthMetaTutorial,
    Core = FirstBattleLesson | SecondVictory | ManaTutorial | StrengthTutorial | LockDiceTutorial,
    All = Meta | Core,
};

constexpr ETutorialStep operator|(ETutorialStep a, ETutorialStep b) {
    return static_cast<ETutorialStep>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr auto EnumNames(ETutorialStep /*tag*/) {
    using enum ETutorialStep;
    return []<ETutorialStep... Steps>() {
        return std::array{EnumName(EnumeratorName<Steps>(), Steps)...};
    }.operator()<None, FirstAttack, FirstReroll, FirstHighRoll, FirstVictory, FirstMetaTutorial, SecondVictory,
                 SecondMetaTutorial, ThirdMetaTutorial, FourthMetaTutorial, FifthMetaTutorial, ManaTutorial,
                 StrengthTutorial, LockDiceTutorial, FirstBattleLesson, Meta, Core, All>();
}

// How far the player is through the tutorials. The lessons are read from the store once, at the start.
class TutorialState {
public:
    TutorialState(PlayerInventoryItemObject* tutorialItemObject, PlayerInventoryItemObject* metaTutorialStep);

    // Whether every lesson of `step` is done.
    bool IsComplete(ETutorialStep step) const { return (tutorialSteps | step) == tutorialSteps; }
    // Whether a lesson is still to be given, and the one that it follows is done.
    bool IsDue(ETutorialStep lesson, ETutorialStep after) const { return IsComplete(after) && !IsComplete(lesson); }

    void Set(ETutorialStep step);
    void Unset(ETutorialStep step);

    int MetaTutorialStep() const;
    void SetMetaTutorialStep(int value);

private:
    PlayerInventoryItemObject* tutorialItemObject;
    PlayerInventoryItemObject* metaTutorialStep;
    ETutorialStep tutorialSteps;
};

} // namespace UI::Forms
