/*
 * Plays dialogs in the running village and checks what is on the screen after taps and waits. Say
 * fires the signal that opens a bubble, TapAndWait moves it on, and Shows looks for names, text,
 * arrow and pointer. A tap during typing completes the piece, and a tap after that goes to the
 * next piece or dismisses the bubble, so the waits decide what a tap means.
 */
#include "engine/core/Screen.h"
#include "engine/scene/RectTransform.h"
#include "support/WorldTest.h"
#include "ui-framework/UIActivityTransition.h"
#include "world/dialog/UICharacterDialogForm.h"

#include <gmock/gmock.h>

namespace {

class DialogTest : public WorldTest {
public:
    // An empty speaker gives a null character, which is how a piece without name or portrait is
    // made.
    static DialogPiece Line(const std::string& speaker, std::string message) {
        return {speaker.empty() ? nullptr : &Asset<DialogCharacter>("speakers/" + speaker), std::move(message)};
    }

    // Needs an open village, since the target is looked up there. The lambda copies the pointer
    // because it may be called after this method has returned.
    static void Say(std::vector<DialogPiece> pieces, RelativePlacement side = RelativePlacement::Above) {
        Transform* target = &Sight::FindPath("Dialogs").front()->GetTransform();
        Service<SignalBus>().Fire(DisplayDialogSignal{.TargetTransform = [target] { return target; },
                                                      .RelativePlacement = side,
                                                      .DialogPieces = std::move(pieces)});
    }

    void TapAndWait(float seconds) {
        game->Tap(Vec2(300, 400));
        game->Wait(seconds);
    }
};

TEST_F(DialogTest, TypesEachPieceUnderItsSpeakerAndDismissesOnce) {
    OpenVillage();
    const int& dismissed = Count<DismissDialogSignal>();
    Say({Line("king", "A {fine} little armory, but those swords could barely butter my toast, let alone a goblin."),
         Line("", "Silence."), Line("japer", "Quite.")});
    game->WaitFor("\"King Allan\"");
    EXPECT_FALSE(Shows("Box/Arrow"));

    // The 90 letters take about 1.8 seconds at fifty a second, so an arrow after 0.1 can only come
    // from the tap.
    TapAndWait(0.1F);
    EXPECT_TRUE(Shows("Box/Arrow")) << "the first tap only completes the text";
    EXPECT_TRUE(Shows("\"A fine little armory\""));

    TapAndWait(1);
    EXPECT_TRUE(Shows("\"Silence.\""));
    EXPECT_FALSE(Shows("\"King Allan\"") || Shows("Avatar/Portrait"));

    TapAndWait(1);
    EXPECT_TRUE(Shows("\"Japer\"") && Shows("Avatar/Portrait"));
    // The last piece was fully typed during the wait, so the first tap dismisses it. The other two
    // hit a bubble that is already closing and must not count again.
    for (int tap = 0; tap < 3; ++tap) {
        TapAndWait(0);
    }
    game->Wait(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(Shows("Avatar/Portrait"));
}

TEST_F(DialogTest, BracesBecomeHighlightsAndCountAsLettersWhileTyping) {
    // Each brace is replaced on its own, without looking for its partner, as the second case
    // shows.
    const std::pair<const char*, const char*> cases[] = {
        {"a {fine} day", R"(a <style="highlight">fine</style> day)"},
        {"half} {open", R"(half</style> <style="highlight">open)"},
        {"plain", "plain"},
    };
    for (const auto& [message, styled] : cases) {
        EXPECT_EQ(UICharacterDialogForm::StylizeMessage(message), styled);
    }

    OpenVillage();
    // A hundred letters, braces included, at the fifty a second of the village's dialogs.
    const std::string hundred = "{" + std::string(98, 'a') + "}";
    Say({Line("king", "Let me see now, let me see."), Line("king", hundred)});
    game->WaitFor("\"King Allan\"");
    TapAndWait(0.1F);
    ASSERT_TRUE(Shows("Box/Arrow"));
    // A hundred letters take 2 seconds, so the arrow is absent at 1.9 and present at 2.1. Counting
    // the letters of the style tags instead would give 98 + 19 + 8 = 125, or 2.5 seconds.
    TapAndWait(1.9F);
    EXPECT_FALSE(Shows("Box/Arrow"));
    game->Wait(0.2F);
    EXPECT_TRUE(Shows("Box/Arrow"));
}

TEST_F(DialogTest, OutlastsASwitchOfScreensAndMayBeFollowedAtOnce) {
    OpenVillage();
    for (const std::string speaker : {"king", ""}) {
        SCOPED_TRACE(speaker);
        Say({Line(speaker, "First.")});
        Orrelin::UI::Management::UIActivityTransition::ChangeTo(std::vector<Orrelin::UI::UIForm*>());
        game->Wait(1);
        ASSERT_TRUE(Shows("\"First.\""));

        // The second dialog is requested from inside the dismissal of the first, while that is
        // still being handled.
        Subscription next = Service<SignalBus>().On<DismissDialogSignal>().Subscribe(
            [&speaker](const DismissDialogSignal&) { Say({Line(speaker, "Second.")}); });
        TapAndWait(1.5F);
        // Ended before the next tap, or dismissing the second dialog would open it once more.
        next.End();
        EXPECT_TRUE(Shows("\"Second.\""));
        EXPECT_EQ(Shows("Avatar/Portrait"), !speaker.empty());
        TapAndWait(1);
        EXPECT_FALSE(Shows("\"Second.\""));
    }
}

TEST_F(DialogTest, ABubbleWithoutATargetIsLoggedAndStillPointsItsWay) {
    OpenVillage();
    // An empty list of pieces also opens a bubble that a tap closes; its error names a placeholder
    // in place of the message.
    for (const auto& pieces : {std::vector{Line("", "Lost.")}, std::vector<DialogPiece>()}) {
        Service<SignalBus>().Fire(DisplayDialogSignal{.TargetTransform = [] { return nullptr; },
                                                      .RelativePlacement = RelativePlacement::Below,
                                                      .DialogPieces = pieces});
        game->Wait(0.5F);
        EXPECT_TRUE(Shows("Top Pointer"));
        TapAndWait(0.5F);
        EXPECT_FALSE(Shows("Top Pointer"));
    }
    EXPECT_THAT(game->Errors(), testing::ElementsAre(testing::HasSubstr("Missing target for 'Lost.'"),
                                                     testing::HasSubstr("Missing target for '(Missing message)'")));
    game.reset();
}

TEST_F(DialogTest, ABubbleStaysOnTheScreen) {
    OpenVillage();
    using enum RelativePlacement;
    // The pointer sits on the side facing the target, so a bubble to the right of it points left.
    for (const auto& [side, pointer] : {std::pair(Right, "Left Pointer"), std::pair(Left, "Right Pointer"),
                                        std::pair(Above, "Bottom Pointer"), std::pair(Below, "Top Pointer")}) {
        SCOPED_TRACE(pointer);
        // The target is the whole screen, so there is no room on any side.
        Say({Line("", "Some words, and enough of them to take up more than one line of the bubble.")}, side);
        game->Wait(0.5F);
        EXPECT_TRUE(Shows(pointer));
        for (const Vec3& corner : Sight::FindPath("Page/Bubble").front()->GetRectTransform().WorldCorners()) {
            EXPECT_TRUE(Screen::SafeArea().Contains(Vec2(corner)));
        }
    }
}

} // namespace
