/*
 * Holds what the battle screen is built from: templates for the widgets on the overlay, the two
 * turn pages, the wave banner and the injected services. Construct must run before OnCreate, which
 * needs the signal bus to listen. From then on signals drive the form: a battle start makes the
 * widgets, and a turn start leads through TakeTurn and ShowPage to one of the pages.
 */
#pragma once

#include "battle/presentation/UIFloatingText.h"
#include "battle/presentation/attack/ActiveEnemyArrowUI.h"
#include "battle/presentation/attack/EnemyAttackUI.h"
#include "battle/presentation/bars/HealthUI.h"
#include "battle/presentation/pages/TurnPages.h"
#include "battle/presentation/queue/AbilityWidgetPool.h"
#include "battle/presentation/texts/ScrollingBattleText.h"
#include "battle/rules/abilities/OverallAbilityResult.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/di/SignalBus.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "foundation/services/audio/AudioManager.h"
#include "foundation/services/audio/AudioReference.h"
#include "foundation/signals/ProjectSignals.h"
#include "ui-framework/UIForm.h"
#include "ui-framework/UIPage.h"
#include "world/events/ABattleEventData.h"

#include <memory>
#include <string>

namespace UI::Forms {

// The screen of a battle. It gives every combatant its widgets, announces waves, and opens each turn before handing it
// to the hero's page or the enemies'.
class UIBattleForm : public Orrelin::UI::UIForm {
public:
    void Describe(Fields& fields) override;
    void Construct(Container& container) override;

    // Hides the pages and the overlay at once.
    void Reset();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Name of the trigger that starts the wave banner's animation.
    static constexpr std::string_view Show = "Show";

    Task<> OnBattleStart(IntroTransitionToEventSceneStarted signal);
    Task<> OnTurnStarted(TurnStartedSignal signal);
    void OnBattleVictory() { SetActivePage(nullptr); }
    void OnCharacterDeath(const CharacterDiedSignal& signal);
    void OnEventFinished() { Reset(); }

    void CreateWidgets(const Game::World::LineUp& enemies);
    Wait Unpaused() const;

    // A template, because each page is used through its own type. The body is in the source file,
    // so it can be called only from there.
    template <class Page>
    Task<> TakeTurn(Ref<Page> page, std::shared_ptr<OverallAbilityResult> result);
    // Returns once the page is in and the hold has passed; the token can cut both short.
    Task<> ShowPage(Ref<Orrelin::UI::UIPage> page, float hold, CancellationToken skipToken);

    Template<Core::Character::ActiveEnemyArrowUI> activeEnemyUITemplate;
    Template<Core::Character::HealthUI> healthUITemplate;
    Template<Core::Character::HealthUI> playerHealthUITemplate; // Without one the hero gets the same plate.
    Template<Core::Character::EnemyAttackUI> enemyAttackTemplate;
    Ref<RectTransform> overlayParent;
    Ref<Core::Character::CleaveButton> cleaveButton;
    Ref<Core::Character::PlayerUI> playerPage;
    Ref<Core::Character::EnemyUI> enemyPage;
    Ref<Orrelin::UI::UIPage> battleOverlay;
    Ref<SceneObject> wavesBanner;
    Ref<Animator> wavesAnimator;
    Ref<Label> wavesText;
    AudioReference* wavesSfx = nullptr;
    // How long ShowPage waits after the page is in, before the page takes its turn.
    float abilityPageHold = 1.5F;

    SignalBus* signalBus = nullptr;
    // Also tells whose turn it is and who has died, by comparing addresses.
    PlayerCharacter* playerCharacter = nullptr;
    AudioManager* audioManager = nullptr;
    Core::Abilities::AbilityWidgetPool* abilityWidgets = nullptr;
    Core::Character::ScrollingBattleText::Factory* scrollingTexts = nullptr;
    Core::Abilities::UIFloatingText::Factory* floatingTexts = nullptr;

    // Empty until the first battle, then kept, so that CreateWidgets does not give the hero a
    // second plate.
    Ref<Core::Character::HealthUI> playerHealthUI;
};

} // namespace UI::Forms
