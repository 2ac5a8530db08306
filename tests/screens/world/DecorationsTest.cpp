/*
 * Plays the world map's decorations in a bare engine scene, without launching the game, and
 * compares their poses at chosen moments. The fixture sets up a manager with a camera and one
 * shared flash effect, which the decorations find by its name. Actor starts a single run and
 * SetLoop an endless one, while Schedule hands a decoration to the manager, which picks loops and
 * plays what is near the camera.
 */
#include <algorithm>

#include "engine/Template.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "harness/Player.h"
#include "screens/world/decorations/AnimationManager.h"
#include "screens/world/decorations/Cloud.h"
#include "screens/world/decorations/Dounce.h"
#include "screens/world/decorations/EffectActpr.h"
#include "screens/world/decorations/EffectTweener.h"
#include "screens/world/decorations/Jump.h"
#include "screens/world/decorations/MyTweenerActor.h"
#include "screens/world/decorations/ObjectControl.h"
#include "screens/world/decorations/Reverse.h"
#include "screens/world/decorations/Rocking.h"
#include "screens/world/decorations/Spring.h"
#include "screens/world/decorations/csEffLava.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

// The shape with its sprite and tweener is built before the actor is added to the parent. With
// ping-pong the 0.4 seconds run there and back, about 0.8 in all, which is why a test below looks
// at 0.85 and again at 0.95.
void BuildFlash(GameObject& object) {
    GameObject& shape = object.AddChild("Shape");
    shape.Add<SpriteRenderer>();
    shape.Add<EffectTweener>(EffectTweener::Pose{0, 1}, EffectTweener::Pose{}, 0.4f,
                             EffectTweener::Style::PingPong);
    object.Add<MyTweenerActor>();
}

// Lives as long as the program, as the effect keeps a pointer to it in madeFrom.
const Template kFlash{"Flash", BuildFlash};

class Decorations : public EngineTest {
protected:
    // The manager's object stays inactive until the shared effect is entered in EarlyEffectActors,
    // so the manager doesn't wake up to an empty list.
    Decorations() {
        GameObject& object = Root().AddInactiveChild("Manager");
        manager = &object.Add<AnimationManager>(Root().AddChild("Camera").Add<Camera>());
        flash = kFlash.Instantiate(object).Find<MyTweenerActor>();
        flash->IsPublicObj = true;
        flash->madeFrom = &kFlash;
        manager->EarlyEffectActors = {flash};
        object.SetActive(true);
    }

    // Both belong to objects in the scene; the fixture only points at them.
    AnimationManager* manager;
    MyTweenerActor* flash;
};

TEST_F(Decorations, ALoopingJumpNeverCreepsAndIsPutBackWhenItIsCutShort) {
    GameObject& house = Root().AddInactiveChild("House", {0, 50});
    house.Add<Spring>();
    auto& jump = house.Add<Jump>();
    jump.SetLoop(true);
    house.SetActive(true);

    float lowest = 50, highest = 50, flattest = 1;
    // The frames run in the loop's last clause, so the starting pose is measured as well. Over the
    // many jumps in 1200 frames a small error per landing would add up and push the lowest point
    // away from 50.
    for (int frame = 0; frame < 1200; ++frame, Player::RunFrames(1)) {
        lowest = std::min(lowest, house.localPosition.y);
        highest = std::max(highest, house.localPosition.y);
        flattest = std::min(flattest, house.localScale.y);
    }
    EXPECT_NEAR(lowest, 50, 0.01f);
    EXPECT_NEAR(highest, 60, 0.01f);
    EXPECT_NEAR(flattest, 0.9f, 0.005f);

    // Waits for the house to be well off the ground before it is switched off. It must then be
    // back at exactly 50, and the loop must start again by itself when the house returns.
    ASSERT_TRUE(Player::WaitUntil([&] { return house.localPosition.y > 55; }));
    house.SetActive(false);
    Player::Wait(1);
    EXPECT_EQ(house.localPosition.y, 50);
    house.SetActive(true);
    EXPECT_TRUE(jump.IsPlay());
}

TEST_F(Decorations, ABoardFlipsOverAndBackAndABoatTipsBothWays) {
    auto& board = Root().AddChild("Board").Add<Reverse>();
    // The first flip leaves the board mirrored at -1 and the second brings it back to 1.
    for (const float width : {-1.0f, 1.0f}) {
        board.Actor();
        Player::Wait(0.5);
        EXPECT_FLOAT_EQ(board.Object().localScale.x, width);
    }

    auto& boat = Root().AddChild("Boat").Add<Rocking>();
    boat.Actor();
    // Caught near the far end of one tilt, hence the tolerance of 1. After the run the boat rests
    // at exactly 10 and doesn't return to 0.
    Player::Wait(2.1);
    EXPECT_NEAR(boat.Object().localRotation, -10, 1);
    Player::Wait(1.5);
    EXPECT_FLOAT_EQ(boat.Object().localRotation, 10);
    EXPECT_FALSE(boat.IsPlay());
}

TEST_F(Decorations, AOneOffBorrowsTheSharedEffectAndALoopGetsACopy) {
    auto& once = Root().AddChild("Once").Add<EffectActpr>();
    auto& looping = Root().AddChild("Looping").Add<EffectActpr>();
    once.EffectName = looping.EffectName = "Flash";
    looping.SetLoop(true);
    Player::RunFrames(2);
    // The loop is already under way here, so a dark shared effect shows that it plays a copy of
    // its own.
    EXPECT_FALSE(flash->Sprites.at(0)->IsEnabled());

    once.Actor();
    // Borrowing moves the shared effect beneath the object that plays it.
    EXPECT_EQ(flash->Object().Parent(), &once.Object());
    Player::Wait(0.85);
    EXPECT_TRUE(flash->Sprites[0]->IsEnabled());
    Player::Wait(0.1);
    EXPECT_FALSE(flash->Sprites[0]->IsEnabled());
    EXPECT_FALSE(once.IsPlay());
    EXPECT_TRUE(looping.IsPlay());
}

TEST_F(Decorations, ABounceSetsOffItsEffectAsItRises) {
    auto& sign = Root().AddChild("Sign").Add<Dounce>();
    sign.EffectName = "Flash";
    sign.EffectSize = 2;
    sign.Actor();
    // At 2 seconds the sign is at its lowest, 5 down, and the effect still waits; 0.2 later it has
    // started to rise and the effect plays.
    Player::Wait(2);
    EXPECT_NEAR(sign.Object().localPosition.y, -5, 0.2f);
    EXPECT_FALSE(flash->IsPlay());
    Player::Wait(0.2);
    EXPECT_TRUE(flash->IsPlay());
    EXPECT_EQ(flash->Object().localScale.x, 2);
    // The flash was built with 0.4, so the bounce has to set its own duration on the borrowed
    // effect, as it does with the size.
    EXPECT_FLOAT_EQ(flash->Tweeners.at(0)->duration, 1.1f);
}

TEST_F(Decorations, AThirdAreMadeToLoopAndNeverTwoOnOneObject) {
    manager->RandomLoop = true;
    int loops = 0;
    for (int count = 0; count < 900; ++count) {
        auto& spring = Root().AddInactiveChild("Plant").Add<Spring>();
        manager->Schedule(spring);
        loops += spring.IsLoop;
    }
    // For 900 independent draws at one in three the spread is the root of 900 * 1/3 * 2/3, about
    // 14. A margin of 45 is more than three times that, so chance alone rarely fails the test.
    EXPECT_NEAR(loops, 300, 45);

    manager->LoopPercent = 9;
    GameObject& house = Root().AddInactiveChild("House");
    auto& spring = house.Add<Spring>();
    auto& jump = house.Add<Jump>();
    manager->Schedule(spring);
    manager->Schedule(jump);
    spring.SetLoop(true);
    jump.SetLoop(true);
    // Both were asked to loop, so differing flags mean that exactly one of them was allowed to.
    EXPECT_NE(spring.IsLoop, jump.IsLoop);
}

TEST_F(Decorations, OnlyThoseNearTheCameraArePlayed) {
    // The two lie just inside and just outside the camera's reach, 830 and 834 away from it.
    // Widening the reach by a few units would play the far one too.
    auto& near = Root().AddChild("Near", {0, -830}).Add<Rocking>();
    auto& far = Root().AddChild("Far", {0, 834}).Add<Rocking>();
    manager->Schedule(near);
    manager->Schedule(far);
    manager->OnPlay();
    // Time enough for the manager to get round to the near one. A finished rocking rests at a
    // tilt, so the rotation tells even after the run.
    Player::Wait(20);
    EXPECT_NE(near.Object().localRotation, 0);
    EXPECT_EQ(far.Object().localRotation, 0);
}

TEST_F(Decorations, LavaSwellsAndBurstsOverAndOver) {
    GameObject& pool = Root().AddInactiveChild("Pool");
    GameObject& swelling = pool.AddChild("Swelling");
    GameObject& burst = pool.AddChild("Burst");
    auto& lava = pool.Add<csEffLava>();
    lava.LavaUps = {&swelling};
    lava.LavaBubbles = {&burst};
    pool.SetActive(true);
    // A round takes 0.6 + 0.6 + 0.8 = 2 seconds. The second looks at the same moments of the next
    // cycle, at 2.6 and 3.2, and must find the same state.
    for (int round = 0; round < 2; ++round) {
        Player::Wait(0.6);
        EXPECT_TRUE(swelling.IsActive() && !burst.IsActive());
        Player::Wait(0.6);
        EXPECT_TRUE(burst.IsActive() && !swelling.IsActive());
        EXPECT_GT(burst.opacity, 0);
        Player::Wait(0.8);
    }
}

TEST_F(Decorations, LightsComeOnInTurnAndGoOutTogether) {
    GameObject& string = Root().AddInactiveChild("String");
    GameObject& first = Root().AddChild("First");
    GameObject& second = Root().AddChild("Second");
    // The gap in the list has to be passed over without stopping the lights behind it.
    string.Add<ObjectControl>().m_ListObj = {&first, nullptr, &second};
    string.SetActive(true);
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    Player::Wait(0.12);
    EXPECT_TRUE(second.IsActive());
    // The lights aren't children of the string, so they go out because ObjectControl switches them
    // off and not because their parent is gone.
    string.SetActive(false);
    EXPECT_FALSE(first.IsActive() || second.IsActive());
}

TEST_F(Decorations, CloudsDriftOnceAcrossTheMap) {
    GameObject& group = Root().AddChild("Clouds");
    group.Add<Cloud>(std::array{&group.AddChild("A"), &group.AddChild("B"), &group.AddChild("C")});
    const float start = group.localPosition.x;
    Player::RunFrames(4000);
    // The group may start at either of two places: from 0 it drifts to 700, from the other to
    // -400. After 4000 frames it must rest at that end and not have begun again.
    EXPECT_NEAR(group.localPosition.x, start == 0 ? 700 : -400, 1);
}

}  // namespace
}  // namespace snackvolt
