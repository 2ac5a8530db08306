/*
 * Checks easing curves, single tweens and sequences against positions worked out by hand. The
 * fixture moves one object; XAfter lets time pass and reads its x, so successive calls add up
 * along one time line. Callbacks raise a shared counter, which shows whether they ran at the right
 * time and only once.
 */
#include "engine/animation/Tween.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

constexpr float kClose = 1e-3f;

class TweenTest : public EngineTest {
protected:
    /// Where the object stands after some more time.
    float XAfter(double seconds) {
        Player::Wait(seconds);
        return object.localPosition.x;
    }
    // Linear replaces the default easing, so x is proportional to the time passed and easy to
    // predict.
    Tween Slide(float x, float seconds) { return LocalMoveXTo(object, x, seconds).SetEase(Ease::Linear); }
    Action Count() {
        return [this] { ++calls; };
    }

    GameObject& object = Root().AddChild("Object");
    int calls = 0;
};

// OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutCubic at 0.75 is 1 - 4 * 0.25³ = 0.9375. OutBounce
// is made of several arcs, so it is sampled three times.
TEST(EaseTest, MatchesKnownValues) {
    const struct {
        Ease ease;
        float t, expected;
    } kCases[] = {
        {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.95f, 0.984531f},
        {Ease::InExpo, 0, 0},
    };
    for (const auto& known : kCases)
        EXPECT_NEAR(Eased(known.ease, known.t), known.expected, kClose) << static_cast<int>(known.ease);
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAfterItsDelayEvenWhileInactive) {
    LocalMoveXTo(object, 200, 1).SetDelay(0.5f).OnComplete(Count());
    Player::Wait(0.25);
    object.localPosition.x = 100;
    object.SetActive(false);

    // The tween starts at 0.5 s from the 100 it finds there. Half a second later OutQuad has
    // covered 0.75 of the way: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(XAfter(0.75), 175, kClose);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(XAfter(0.5), 200);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, TheLaterOfTwoWinsAndTheEarlierStillCallsBack) {
    LocalMoveXYTo(object, {100, 100}, 2).OnComplete(Count());
    Player::Wait(0.5);
    Slide(-50, 0.5f);

    // The slide ends at 1 s, the older move at 2 s. The older one must not pull x back to 100 when
    // it ends, though it still owns y.
    EXPECT_EQ(XAfter(2), -50);
    EXPECT_EQ(object.localPosition.y, 100);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AYoyoComesBack) {
    Slide(10, 0.5f).SetLoops(4, LoopType::Yoyo).OnComplete(Count());
    // At 0.6 s the second leg has run for 0.1 of its 0.5 s, so x is back from 10 to 8.
    EXPECT_NEAR(XAfter(0.6), 8, kClose);
    EXPECT_NEAR(XAfter(0.5), 2, kClose);
    EXPECT_NEAR(XAfter(0.9), 0, kClose);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, AWorldMoveArrivesThoughItsParentMoves) {
    GameObject& child = object.AddChild("Child");
    Slide(40, 1);
    // The parent slides by 40 meanwhile, so a local target fixed at the start would miss.
    MoveTo(child, {5, 6, 7}, 1);
    Player::Wait(1);
    EXPECT_LT(Length(child.Position() - Vec3{5, 6, 7}), kClose);
}

TEST_F(TweenTest, ASequencePlaysItsTimeLine) {
    Sequence{object}
        .Append(Slide(10, 1))
        .AppendInterval(1)
        .Append(Slide(30, 1).OnComplete(Count()))
        .Join(ScaleTo(object, 2, 2))
        .InsertCallback(1.5f, Count())
        .OnComplete(Count());

    // The slides run from 0 to 1 s and from 2 to 3 s. The joined scaling starts with the second
    // slide but lasts until 4 s, and only then is the sequence complete.
    EXPECT_NEAR(XAfter(0.5), 5, kClose);
    EXPECT_EQ(XAfter(1), 10);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(XAfter(1), 20, kClose);
    EXPECT_EQ(XAfter(1.4), 30);
    // At 3.9 s the callback at 1.5 s and the second slide's own have run, but not the sequence's.
    EXPECT_EQ(calls, 2);
    Player::Wait(0.1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(object.localScale.x, 2);
}

TEST_F(TweenTest, ASequenceLoopsFromItsStartOrBackwards) {
    for (const auto& [type, expected] :
         {std::pair{LoopType::Restart, Vec2{5, 20}}, {LoopType::Yoyo, Vec2{20, 5}}}) {
        object.localPosition.x = 0;
        Sequence{object}.Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(kLoopForever, type);
        // Half a second into the second pass, Restart is on its way from 0 to 10 and stands at 5,
        // while Yoyo is on its way back from 30 and stands at 20.
        EXPECT_NEAR(XAfter(2.5), expected[0], kClose);
        EXPECT_NEAR(XAfter(1), expected[1], kClose);
        EXPECT_NEAR(XAfter(1), 5, kClose);
        KillTweens(object);
        EXPECT_NEAR(XAfter(1), 5, kClose);
    }
}

TEST_F(TweenTest, ASequenceKilledByItsOwnCallbackGoesNoFurther) {
    const Sequence sequence{object};
    // The first callback kills the sequence while it is playing, so neither the second callback
    // nor OnComplete may count.
    sequence.AppendCallback([this] { KillTweensUnder(Root()); }).AppendCallback(Count()).OnComplete(Count());
    Player::Wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnce) {
    const Tween tween = Sequence{object}.Append(Slide(10, 1)).AppendCallback(Count());
    tween.Complete();
    EXPECT_EQ(object.localPosition.x, 10);
    // The tween is already over, so completing it again must not repeat the callback, and neither
    // may the time that passes next.
    tween.Complete();
    Player::Wait(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace snackvolt
