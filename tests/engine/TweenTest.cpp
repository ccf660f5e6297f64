/*
 * Plays tweens on a spawned box, or on a text, and compares what they show with values worked out
 * by hand. Slides are linear and a frame lasts a sixtieth of a second, so 30 frames take a
 * one-second slide halfway. Some effects need no frame at all: completing a tween, cancelling a
 * token and setting a start value are checked straight after the call.
 */
#include "engine/animation/Tweens.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return box.LocalPosition().x; }
    Tween Slide(float to, float duration) { return Tweens::MoveLocal(box, {to, 0, 0}, duration).SetEase(Ease::Linear); }

    Transform& box = Spawn("{name: Box}").GetTransform();
};

Task<> Await(Tween tween, bool* done) {
    co_await tween;
    *done = true;
}

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // InOutBounce bounds the loop, so an ease declared after it would go unchecked.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        for (float step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(Ease(ease), step / 1000), Eased(Ease(ease), (step + 1) / 1000), 0.03F) << ease;
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Eased(Ease::OutBack, 0.7F), 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndReleasesWhoeverWaits) {
    bool done = false;
    const Tween tween = Slide(10, 1).OnComplete([] { ADD_FAILURE(); });
    Tweens::PunchScale(box, Vec3(1), 1);
    // Due at 0.7 seconds, this slide has not begun when the box is destroyed at 0.5.
    Sequence(owner).AppendInterval(0.7F).Append(Slide(3, 1));
    owner.Start(Await(tween, &done));
    RunFrames(30);
    EXPECT_NEAR(X(), 5, 1e-3);

    box.Object().Destroy();
    RunFor(2);
    // Completing a tween that has already ended must do nothing, or its callback would fail the
    // test.
    tween.Complete();
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ATokenCompletesASequenceWithEveryCallbackInOrder) {
    std::vector<float> seen;
    const auto note = [&] { seen.push_back(X()); };
    const CancellationSource skip;
    Sequence(owner)
        .Append(Slide(2, 1))
        .Join(Tweens::ScaleY(box, 3, 2))
        .AppendCallback(note)
        .Append(Slide(5, 1))
        .OnComplete(note)
        .CompleteOn(skip.Token());
    RunFrames(10);
    // Cancelling plays the rest in order: the first note still sees 2, before the second slide
    // goes to 5.
    skip.Cancel();
    EXPECT_THAT(seen, testing::ElementsAre(2, 5));
    EXPECT_EQ(box.LocalScale(), Vec3(1, 3, 1));
}

TEST_F(TweenTest, LoopsRestartOrSwingBack) {
    int calls = 0;
    const Tween looped = Sequence(owner)
                             .AppendCallback([&] { ++calls; })
                             .Append(Slide(6, 0.5F))
                             .AppendInterval(0.5F)
                             .SetLoops(Tween::Forever);
    // A round lasts one second, so 135 frames end a quarter second into the third slide from 0 to
    // 6, at 3.
    RunFrames(135);
    EXPECT_EQ(calls, 3);
    EXPECT_NEAR(X(), 3, 1e-3);

    looped.Kill();
    Slide(9, 1).SetLoops(2, Tween::Loop::Yoyo);
    // The slide goes from 3 to 9 and back. After 1.25 seconds it has come back a quarter of the
    // way: 9 - 1.5 = 7.5.
    RunFrames(75);
    EXPECT_NEAR(X(), 7.5, 1e-3);
    RunFor(1);
    EXPECT_NEAR(X(), 3, 1e-3);
}

TEST_F(TweenTest, AKeptTweenPlaysBothWaysOnItsOwnClock) {
    Time::SetScale(0);
    const Tween tween = Tweens::MoveLocal(box, Vec3(0), 0.5F).From({-8, 0, 0}).SetClock(Clock::Real).Keep();
    EXPECT_EQ(X(), -8);
    for (const float expected : {0.0F, -8.0F, 0.0F}) {
        expected < 0 ? tween.PlayBackwards() : tween.PlayForward();
        RunFrames(40);
        EXPECT_EQ(X(), expected);
        EXPECT_FALSE(tween.IsPlaying());
    }
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Slide(100, 1).OnUpdate([&] {
        // This kills the very tween whose callback is running, which would otherwise go on towards
        // 100.
        Tween::KillAll(box);
        Slide(-1, 0.1F).OnComplete([&] { Slide(4, 0.1F); });
    });
    RunFor(2);
    EXPECT_EQ(X(), 4);
}

TEST_F(TweenTest, PunchesNeverMoveTheRestValue) {
    Tweens::PunchPosition(box, {5, 0, 0}, 0.5F);
    RunFrames(6);
    EXPECT_NEAR(X(), 5, 1e-3);
    const Tween second = Tweens::PunchPosition(box, {3, 0, 0}, 0.5F);
    Tweens::MoveBy(box, {2, 0, 0}, 0.3F);
    RunFrames(4);
    second.Kill();
    RunFor(1);
    // Only the move by 2 remains: both punches have taken back their offsets, the second although
    // it was killed midway.
    EXPECT_NEAR(X(), 2, 1e-5);

    Tweens::PunchPosition(box, {5, 0, 0}, 0.5F);
    RunFrames(4);
    box.SetLocalPosition({-7, 0, 0});
    RunFor(1);
    EXPECT_EQ(X(), -7);
}

TEST_F(TweenTest, TypedCharactersAppearWhereTheyWillStay) {
    auto& text = Spawn<RichText>("{name: Text, rect: {size: [150, 200]}, RichText: {}}");
    const Tween typing = Tweens::Type(text, "an <i>enormous</i> cat", 1);
    EXPECT_EQ(text.GetMesh().VertexCount(), 0);
    // 15 characters in a second give 4 after 16 frames, "an e", and the space has no quad.
    RunFrames(16);
    ASSERT_EQ(text.GetMesh().VertexCount(), 3 * 4);
    const Vec3 early = text.GetMesh().Vertices()[8].position;
    typing.Complete();
    ASSERT_EQ(text.GetMesh().VertexCount(), 13 * 4);
    // Vertex 8 begins the third quad, the first letter of "enormous", which must not shift as the
    // word fills up.
    EXPECT_EQ(text.GetMesh().Vertices()[8].position, early);
}

} // namespace
