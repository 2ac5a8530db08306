/*
 * Checks when routines and timers resume, in what order, and what ends them. The tests start
 * routines on one component and let each step append a number to marks, so a wrong order or an
 * extra step shows up in the list. The expected frame counts rest on 60 frames to the second.
 */
#include <gmock/gmock.h>

#include "engine/Time.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;

// Both parameters are taken by value because the coroutine is suspended between receiving and
// using them; a reference to a temporary would be dead by then.
template <class Wait>
Routine Co_CallAfter(Wait wait, Action action) {
    co_await wait;
    action();
}

class RoutineTest : public EngineTest {
protected:
    Action Note(int mark) {
        return [this, mark] { marks.push_back(mark); };
    }

    // Mark 1 is still noted, because the code runs on to its next co_await. Switching the object
    // on again doesn't revive the routine, so 2 is not.
    Routine Co_SwitchOffOwnObject() {
        object.SetActive(false);
        object.SetActive(true);
        marks.push_back(1);
        co_await NextFrame{};
        marks.push_back(2);
    }

    Routine Co_Nested(Action inner) {
        marks.push_back(1);
        Routine child = Co_CallAfter(Seconds{0.05f}, std::move(inner));
        co_await child;
        marks.push_back(3);
    }

    GameObject& object = Root().AddChild("Object");
    Component& owner = object.Add<Component>();
    std::vector<int> marks;
};

TEST_F(RoutineTest, AWaitLastsAWholeNumberOfFramesHoweverLongTheGameHasRun) {
    // Runs the clock up to 216000 frames first, where rounding errors in a summed time would show.
    Player::Wait(3600);
    // Waits round up to whole frames, with a minimum of one: 0.08 * 60 = 4.8 gives 5. As a float,
    // 1.1 is slightly too large, and a plain ceiling would make 67 of it.
    for (const auto& [seconds, frames] :
         {std::pair{0.0f, 1}, {0.01f, 1}, {0.08f, 5}, {0.1f, 6}, {0.25f, 15}, {1.1f, 66}}) {
        const std::int64_t start = Time::Frame();
        const RoutineId timer = owner.After(seconds, [] {});
        ASSERT_TRUE(Player::WaitUntil([&] { return !timer.IsRunning(); }));
        EXPECT_EQ(Time::Frame() - start, frames) << seconds << " s";
    }
}

TEST_F(RoutineTest, RoutinesDueTogetherGoOnInTheOrderTheyBeganToWait) {
    owner.After(0.016, Note(1));
    owner.StartRoutine(Co_CallAfter(NextFrame{}, Note(2)));
    owner.After(0.001, Note(3));
    Player::RunFrames(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, ARoutineRunsAtOnceAndWaitsForAnotherThatItAwaits) {
    owner.StartRoutine(Co_Nested(Note(2)));
    // The inner wait of 0.05 s takes three frames, so after two only the first mark is there.
    Player::RunFrames(2);
    EXPECT_THAT(marks, ElementsAre(1));
    Player::RunFrames(1);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesAndTimersEvenFromInside) {
    owner.After(0.1, Note(7));
    owner.StartRoutine(Co_SwitchOffOwnObject());
    Player::Wait(1);
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(RoutineTest, NothingStartsOnAnInactiveObject) {
    object.SetActive(false);
    // Co_Nested notes its first mark before it waits, so empty marks prove that not even its first
    // step ran.
    EXPECT_FALSE(owner.StartRoutine(Co_Nested(Note(2))).IsRunning());
    EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, StoppingRoutinesSparesTimersAndAnOldIdSparesItsSuccessor) {
    const RoutineId stopped = owner.StartRoutine(Co_CallAfter(NextFrame{}, Note(1)));
    owner.After(0, Note(2));
    owner.StopAllRoutines();
    owner.StartRoutine(Co_CallAfter(NextFrame{}, Note(3)));
    // The routine behind this id has already ended. Stopping it again must not hit the one started
    // since.
    stopped.Stop();
    Player::RunFrames(1);
    EXPECT_THAT(marks, ElementsAre(2, 3));
}

TEST_F(RoutineTest, ATimeScaleOfZeroHoldsOnlyWaitsInGameTime) {
    Time::SetScale(0);
    owner.StartRoutine(Co_CallAfter(Seconds{0.1}, Note(3)));
    owner.StartRoutine(Co_CallAfter(RealSeconds{0.1}, Note(2)));
    owner.StartRoutine(Co_CallAfter(NextFrame{}, Note(1)));
    Player::Wait(1);
    EXPECT_THAT(marks, ElementsAre(1, 2));

    Time::SetScale(2);
    // Three frames at double speed make 3 * 2 / 60 = 0.1 s of game time, just enough for the wait
    // that was held.
    Player::RunFrames(3);
    EXPECT_THAT(marks, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, AnExceptionInANestedRoutineLeavesTheFrame) {
    owner.StartRoutine(Co_Nested([] { throw std::range_error("from inside"); }));
    EXPECT_THROW(Player::Wait(1), std::range_error);
    EXPECT_THAT(marks, ElementsAre(1));
}

}  // namespace
}  // namespace snackvolt
