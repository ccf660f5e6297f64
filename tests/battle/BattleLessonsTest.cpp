/*
 * Plays the lessons of the battle as a learner would, by tapping through their pages and then at
 * the controls. Begin makes a save in which only the tested lessons are unlearned; the tests then
 * look at where the hand points, whether the blocker is up, and what TutorialState has recorded.
 */
#include "battle/presentation/tutorial/UITutorialForm.h"
#include "foundation/data/progress/TutorialState.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace {

using enum ETutorialStep;

class BattleLessonsTest : public WorldTest {
protected:
    // Sets off for an event of the first chapter, with these lessons still to learn.
    void Begin(int event, ETutorialStep unlearned, Save save = {}) {
        // Holds the number before the event's own: -1 for event 0, 3 for event 4. A Forest amount
        // that the caller has put in the save is kept, as emplace does not overwrite.
        save.amounts.emplace("Forest", event - 1);
        OpenVillage(save);
        Service<TutorialState>().Unset(unlearned);
        SetOff(event);
    }

    void Read(std::string_view words) {
        const std::string text = fmt::format("\"{}\"", words);
        game->WaitFor(text);
        // A page may need more than one tap. Five taps are the limit, 3 seconds in all, so a page
        // that stays cannot hang the test.
        for (int taps = 0; taps < 5 && Shows(text); ++taps) {
            game->Tap("Page/Next");
            game->Wait(0.6F);
        }
    }

    // Taps there whether or not anything would answer.
    void Poke(SceneObject& object) {
        game->Tap(*Sight::PointOf(object));
        game->Wait(0.3F);
    }

    void Poke(std::string_view path) { Poke(*Sight::FindPath(path).at(0)); }

    static Ref<RectTransform> HandTarget() { return Sight::First<UI::Forms::UITutorialForm>()->HandTarget(); }
    static bool IsBlocked() { return !Sight::FindPath("Lessons/Blocker").empty(); }
    static bool Knows(ETutorialStep lesson) { return Service<TutorialState>().IsComplete(lesson); }
};

TEST_F(BattleLessonsTest, TheRerollHandOutlastsARerollRefusedForLockedDice) {
    Begin(0, FirstBattleLesson);
    Read("This roll is not very good.");
    // Locks all the dice, which leaves the reroll nothing to roll.
    for (SceneObject* die : Sight::FindPath("Dice/Die")) {
        Poke(*die);
    }
    Poke("Reroll");
    EXPECT_TRUE(HandTarget());
    EXPECT_FALSE(Knows(FirstReroll));

    // A second tap unlocks this die, so the next reroll is accepted.
    Poke("Dice/Die");
    Poke("Reroll");
    Read("Rolling a 6");
    Read("Now tap");
    EXPECT_FALSE(HandTarget());
    EXPECT_TRUE(Knows(FirstReroll | FirstHighRoll));
}

TEST_F(BattleLessonsTest, TheLockLessonTakesOnlyTheGoodDieAndThenTheReroll) {
    Begin(1, LockDiceTutorial | StrengthTutorial);
    Read("Let's keep the 5.");
    SceneObject& goodDie = HandTarget()->Object();
    // Taps out of turn: none of these may end the lesson, so the blocker must still be up after
    // them.
    Poke("Reroll");
    Poke("Target/Attack");
    for (SceneObject* die : Sight::FindPath("Dice/Die")) {
        Poke(*die);
    }
    Poke(goodDie);
    ASSERT_TRUE(IsBlocked());

    Poke("Reroll");
    EXPECT_FALSE(IsBlocked());
    EXPECT_TRUE(Knows(LockDiceTutorial));

    // The first sword adds no strength, so this lesson has only the roll bar to point at.
    Read("Your weapon strength");
    EXPECT_TRUE(Knows(StrengthTutorial));
}

TEST_F(BattleLessonsTest, OnlyACleaveEndsTheManaLesson) {
    Begin(4, ManaTutorial, {.amounts = {{"WizardTower", 1}, {"CleaveUnlocked", 1}, {"Cleave", 1}}});
    for (const char* words : {"At the start of every turn", "Use MANA POINTS", "FREE RE-ROLL"}) {
        Read(words);
    }
    EXPECT_FALSE(IsBlocked());
    Poke("Reroll");
    game->Wait(3);
    ASSERT_TRUE(HandTarget());
    // Kept from here on, so that the same pointer can be examined after it has been switched off.
    const Ref<SceneObject> hand = Sight::FindPath("Lessons/Pointer").at(0);
    EXPECT_NE(hand->GetTransform().LocalRotation(), Math::NoRotation) << "it points down at the power";

    Poke(HandTarget()->Object());
    EXPECT_TRUE(Knows(ManaTutorial));
    EXPECT_FALSE(HandTarget());
    EXPECT_FALSE(hand->ActiveSelf());
    EXPECT_EQ(hand->GetTransform().LocalRotation(), Math::NoRotation) << "upright for whoever shows it next";
}

} // namespace
