/*
 * Plays the game in a loop of looking and moving. Look lets game time pass and notes when the
 * scene changes. Move deals first with a prompt or a guiding hand, and only without one leaves the
 * choice to the battle or village tactics. PlayUntil tests its goal between the two and checks
 * after each move that the campaign still advances. WatchBattle runs beside this on the game's
 * onStep event and records finished battles, which that check also counts.
 */
#include "playtest/bot/Bot.h"

#include "battle/presentation/screens/UIGameMenuForm.h"
#include "battle/presentation/screens/UIVictoryForm.h"
#include "battle/presentation/tutorial/UIGuideHand.h"
#include "battle/presentation/tutorial/UITutorialForm.h"
#include "battle/rules/characters/PlayerCharacter.h"
#include "engine/content/Content.h"
#include "engine/core/Screen.h"
#include "foundation/services/OverlayCards.h"
#include "foundation/start/StartForms.h"
#include "meta/hud/GrandObjectiveCompleteForm.h"
#include "meta/screens/UIBattleSpoilsForm.h"
#include "meta/settings/UIGameOverForm.h"
#include "playtest/bot/BattleTactics.h"
#include "playtest/bot/Hands.h"
#include "playtest/bot/VillageTactics.h"
#include "world/dialog/UIDialogForm.h"
#include "world/events/ABattleEventData.h"
#include "world/forms/UIRewardForm.h"
#include "world/forms/UIVillageForm.h"
#include "world/map/MapFetcher.h"

using namespace Hands;
using namespace UI::Forms;

namespace {

constexpr float ReactionTime = 0.5F;
constexpr float ReadingTime = 2.5F;

// Long enough for the dice to land in the tray, and for whatever they set off to begin.
constexpr float VillageSettleTime = 3;

std::string DescribeScreen() {
    std::string texts;
    for (const Sight::Text& shown : Sight::Texts()) {
        texts += fmt::format(" \"{}\"", shown.text);
    }
    return texts;
}

} // namespace

// The subscription holds the address of this bot, so the bot must stay where it was built. It is
// the last member, so the records that WatchBattle writes to exist before it and outlast it.
Bot::Bot(Playtest& game, std::uint64_t seed)
    : game(game), random(seed), watching(game.onStep.Subscribe([this] { WatchBattle(); })) {}

void Bot::Act() {
    Look();
    Move();
}

void Bot::Look() {
    game.Wait(ReactionTime);
    // An open dialog makes the look 3 seconds long instead of half a second.
    if (!OwnersOfControls<UIDialogForm>().empty()) {
        game.Wait(ReadingTime);
    }
    // A new scene starts the settling time again, which Move waits out before it touches the
    // village.
    if (Scene* scene = SceneManager::Get().ActiveScene(); seenScene != scene) {
        seenScene = scene;
        arrivedAt = game.SecondsPlayed();
    }
    onLooking.Raise();
}

void Bot::Move() {
    if (AnswerPrompt() || FollowHand()) {
        return;
    }
    if (IsInScene("World")) {
        PlayBattleMove(game);
    } else if (IsInScene("Meta") && game.SecondsPlayed() > arrivedAt + VillageSettleTime &&
               Read<TutorialState>().IsComplete(ETutorialStep::Meta)) {
        // After arriving at second 100, the first village move comes later than second 103, and
        // not before the Meta lesson is complete.
        PlayVillageMove(game);
    }
}

void Bot::PlayUntil(const std::function<bool()>& goal) {
    // The goal is tested after a look and before a move, so if it holds at the start, time passes
    // but nothing is touched.
    for (Look(); !goal(); Look()) {
        Move();
        CheckForHeadway();
    }
}

void Bot::CheckForHeadway() {
    constexpr double Patience = 20 * 60;
    constexpr std::size_t MostTries = 20;

    // The exchange stores the new count and compares the old one. The initial -1 differs from any
    // count of zero or more, so the first check starts the clock.
    if (const int progress = Progress(); std::exchange(headway.progress, progress) != progress) {
        headway.battlesAtProgress = battles.size();
        headway.time = game.SecondsPlayed();
    }
    // A finished battle renews the time but not battlesAtProgress, so losing the same battle over
    // and over still runs into the limit on tries.
    if (std::exchange(headway.battles, battles.size()) != battles.size()) {
        headway.time = game.SecondsPlayed();
    }
    // If 5 battles had been fought at the last progress, the 26th gives up. The other limit is
    // 1200 seconds of play with neither a new event nor a battle.
    if (game.SecondsPlayed() > headway.time + Patience || battles.size() > headway.battlesAtProgress + MostTries) {
        throw std::runtime_error(fmt::format("Stuck after {} events, looking at{}", Progress(), DescribeScreen()));
    }
}

int Bot::Progress() {
    int events = 0;
    for (const Chapter* chapter : Read<ChapterCollection>().Chapters()) {
        // Amount runs one behind the count: 2 means three complete events, and -1 means none.
        events += chapter->Amount() + 1;
    }
    return events;
}

bool Bot::HasWon() {
    const Chapter& last = *Read<ChapterCollection>().Chapters().back();
    return last.Amount() + 1 >= std::ssize(last.Events());
}

bool Bot::HasFinished() {
    // The end screen comes up under the spoils and the closing dialog, and has its buttons once those are over.
    const auto* end = VisibleForm<UI::Meta::Settings::UIGameOverForm>();
    return end != nullptr && !LiveControls(*end).empty() &&
           Content::Get().Load<MetaObjectiveCollection>("objectives/Objectives").CurrentObjective() == nullptr;
}

bool Bot::AnswerPrompt() {
    // True means that the form has the bot's attention, even if none of its controls would answer
    // yet. Move then stops there, and nothing behind the form is touched.
    const auto answer = [this](const Component* form, bool anyChoice = false) {
        if (form == nullptr) {
            return false;
        }
        if (const std::vector<Selectable*> choices = LiveControls(*form); !choices.empty()) {
            Press(game, choices.at(anyChoice ? random.Range(0, static_cast<int>(choices.size())) : 0));
        }
        return true;
    };

    if (const std::vector<NoticeCard*> overlays = OwnersOfControls<NoticeCard>(); !overlays.empty()) {
        return answer(overlays.front());
    }
    if (IsInScene("Start")) {
        // The inner quotes make this a text target, and the true asks for one that would take a
        // tap.
        if (const std::optional<Vec2> accept = Playtest::Locate("\"ACCEPT\"", true)) {
            game.Tap(*accept);
        }
        return answer(VisibleForm<UIStartForm>());
    }
    if (VisibleForm<UI::Meta::StatusBar::GrandObjectiveCompleteForm>() != nullptr) {
        game.Tap(Screen::Size() / 2.0F);
        return true;
    }
    // The settling time counts from the last answer to the spoils, because the village is only
    // free after them.
    if (answer(VisibleForm<UI::Meta::UIBattleSpoilsForm>())) {
        arrivedAt = game.SecondsPlayed();
        return true;
    }
    if (const std::vector<UIDialogForm*> dialogs = OwnersOfControls<UIDialogForm>(); !dialogs.empty()) {
        return answer(dialogs.back());
    }
    // The first visible form in this order gets the answer. Only the reward form gets a random
    // choice; the others get their first live control.
    return answer(VisibleForm<UI::Core::UIGameMenuForm>()) || answer(VisibleForm<UIVictoryForm>()) ||
           answer(VisibleForm<UIRewardForm>(), true) || answer(VisibleForm<UIVillageForm>());
}

bool Bot::FollowHand() {
    if (const auto* hand = VisibleForm<UIGuideHand>(); hand != nullptr && hand->Step() != nullptr) {
        // A copy, so that the step stays the same even if the hand moves on during the gesture.
        const DisplayGuideHandSignal step = *hand->Step();
        const Transform* target = step.TargetTransform();
        if (target != nullptr && step.FromTransform) {
            DragTo(game, *step.FromTransform(), *target);
        } else if (target != nullptr) {
            TapAt(game, *target);
        }
        // Also true when the hand has no target yet, which makes the bot wait for it.
        return true;
    }
    // A hand at the reroll button may be there while every die is locked; then the tactics know better.
    const auto* lesson = VisibleForm<UITutorialForm>();
    // Followed only while other taps are blocked. If the target does not show, TapAt gives false
    // and the tactics take over.
    if (lesson != nullptr && lesson->HandTarget() && lesson->ShouldTapsBeBlocked()) {
        return TapAt(game, *lesson->HandTarget());
    }
    return false;
}

void Bot::WatchBattle() {
    // The outcome stands for many frames, and a set recordedScene keeps it from being counted
    // again.
    if (!IsInScene("World") || recordedScene) {
        return;
    }
    const auto& map = Read<MapFetcher>();
    const MapEventData* event = map.CurrentEvent().get();
    // An event is over when it is completed or the hero is dead.
    if (event == nullptr || (!event->Completed() && Read<PlayerCharacter>().HealthHandler().IsAlive())) {
        return;
    }
    // Set for events that are not battles too, though these add no record.
    recordedScene = SceneManager::Get().ActiveScene();
    if (const auto* battle = dynamic_cast<const ABattleEventData*>(event)) {
        battles.push_back({.chapter = map.ChapterCollection()->Index(),
                           .event = map.TargetEvent(),
                           .isLesson = !Read<TutorialState>().IsComplete(ETutorialStep::All),
                           .isBoss = battle->IsBoss(),
                           .won = battle->Completed()});
    }
}
