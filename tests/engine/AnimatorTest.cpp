/*
 * Runs a small three-state animator on a box, and a sprite animation, through simulated time, and
 * checks poses, states and events at chosen moments.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/widgets/Widgets.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The box opens in 0.5 s, idles in rounds of 1 s with a beat halfway, and closes in 0.25
        // s.
        animator.AddState("Open", AnimationClip{0.5f}.Scale(box, {{0, 0}, {0.5f, 1}}))
            .AddState("Idle", AnimationClip{1}.Looping().EventAt(0.5f, [this] { ++beats; }))
            .AddState("Close", AnimationClip{0.25f}.EventAtEnd([this] { box.SetActive(false); }))
            .AddTransition(Animator::kAnyState, "Close", Animator::IfTrue("CLOSE"))
            .AddTransition("Open", "Idle", Animator::WhenFinished())
            .AddTransition("Idle", "Open", Animator::OnTrigger("Again"));
        // Comes last, so that the animator wakes with its states and transitions in place.
        box.SetActive(true);
    }

    // Must stay declared before the animator, which is added to it.
    GameObject& box = Root().AddInactiveChild("Box");
    Animator& animator = box.Add<Animator>();
    int beats = 0;
};

TEST_F(AnimatorTest, PosesAtOnceThenMovesOnAndRaisesALoopsEventEachRound) {
    EXPECT_EQ(box.localScale.x, 0);
    Player::Wait(0.25);
    EXPECT_NEAR(box.localScale.x, 0.5f, 1e-3f);
    Player::Wait(3.25);
    EXPECT_EQ(box.localScale.x, 1);
    // Idle starts at 0.5 s, so the beats fall at 1, 2 and 3 s; the clock stands at 3.5 s.
    EXPECT_EQ(beats, 3);
}

TEST_F(AnimatorTest, ATriggerWaitsForItsStateAndIsUsedOnce) {
    animator.SetTrigger("Again");
    Player::Wait(0.75);
    // Open ended at 0.5 s and the kept trigger led from Idle straight back to it.
    EXPECT_EQ(animator.StateName(), "Open");
    Player::Wait(1);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, AnEventMayCloseTheObjectWhichThenOpensAfresh) {
    animator.SetBool("CLOSE", true);
    // At 60 frames a second, the closing clip lasts 15 frames.
    Player::RunFrames(14);
    EXPECT_TRUE(box.IsActive());
    Player::RunFrames(1);
    EXPECT_FALSE(box.IsActive());

    box.SetActive(true);
    Player::Wait(0.25);
    // Had CLOSE outlived the deactivation, the transition from any state would lead to Close
    // again.
    EXPECT_EQ(animator.StateName(), "Open");
}

TEST_F(AnimatorTest, AFrameAnimationEndsOnItsLastSpriteAndCanBeReplayed) {
    const std::vector<Sprite> frames = Sprite::Numbered("item_", 3);
    SpriteRenderer& renderer = AddSprite(Root(), {});
    FrameAnimation& animation = renderer.Object().Add<FrameAnimation>(renderer, frames, 10.0f, false);
    Player::Wait(0.1);
    EXPECT_EQ(renderer.sprite.Name(), "item_02");
    Player::Wait(0.2);
    EXPECT_EQ(renderer.sprite.Name(), "item_03");
    // Three sprites at ten a second last 0.3 s.
    EXPECT_FALSE(animation.IsEnabled());

    animation.Play();
    EXPECT_EQ(renderer.sprite.Name(), "item_01");
}

}  // namespace
}  // namespace snackvolt
