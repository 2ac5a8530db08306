/*
 * Checks the order in which the engine wakes, enables, updates and destroys components, and what a
 * scene change or a failing frame leaves behind. The ordering tests attach Tracer components,
 * which append a word per callback to a shared trace, and compare the whole trace, so an extra or
 * misplaced call fails as well as a missing one. The last test runs an engine of its own, because
 * it has to outlive that engine to read the saved file.
 */
#include <gmock/gmock.h>

#include "engine/Port.h"
#include "engine/SceneStatic.h"
#include "engine/Template.h"
#include "engine/animation/Tween.h"
#include "engine/input/Input.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "support/EngineTest.h"

namespace snackvolt {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    Tracer(Trace& trace, std::string tag) : m_Trace(trace), m_Tag(std::move(tag)) {}

    Routine Co_NoteBothPhases() {
        co_await NextFrame{};
        Note("routine");
        co_await EndOfFrame{};
        Note("end of frame");
    }

    // Runs inside OnEnable, so it must be set while the object is still inactive to catch the
    // first activation.
    Action onEnabled;

private:
    void Note(const std::string& what) { m_Trace.push_back(m_Tag + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("enable");
        if (onEnabled) onEnabled();
    }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Trace& m_Trace;
    std::string m_Tag;
};

/// Holds the trace in a base of its own, so that it outlives the engine.
struct TraceHolder {
    Trace trace;
};
// Bases are built in the order listed and destroyed in reverse, so TraceHolder must stay first: a
// Tracer that lives until the engine goes still writes to the trace.
class LifeCycleTest : protected TraceHolder, public EngineTest {};

TEST_F(LifeCycleTest, AFrameRunsItsPhasesInOrder) {
    GameObject& object = Root().AddChild("Object");
    // Registered before the routine starts, yet expected after it in the trace: the phase decides
    // the order, not the registration.
    DelayedCall(object, 0, [this] { trace.push_back("tween"); });
    Tracer& tracer = object.Add<Tracer>(trace, "");
    tracer.StartRoutine(tracer.Co_NoteBothPhases());
    Input::Current().onKey.Subscribe(object, [this](Key) { trace.push_back("input"); });

    Player::HoldKey(Key::Back, true);

    EXPECT_THAT(trace, ElementsAre("awake", "enable", "input", "start", "update", "routine", "tween",
                                   "end of frame"));
}

TEST_F(LifeCycleTest, ActivationWakesAWholeSubtreeBeforeEnablingIt) {
    GameObject& parent = Root().AddInactiveChild("Parent");
    parent.Add<Tracer>(trace, "parent ");
    parent.AddChild("Child").Add<Tracer>(trace, "child ");
    parent.AddInactiveChild("Hidden").Add<Tracer>(trace, "hidden ");
    EXPECT_TRUE(trace.empty());

    parent.SetActive(true);
    parent.SetActive(false);
    // The parent is off during this frame, so neither start nor update is noted. The second
    // activation enables again without a second awake.
    Player::RunFrames(1);
    parent.SetActive(true);

    EXPECT_THAT(trace, ElementsAre("parent awake", "child awake", "parent enable", "child enable",
                                   "parent disable", "child disable", "parent enable", "child enable"));
}

TEST_F(LifeCycleTest, AnObjectThatSwitchesItselfOffWhileEnablingLeavesItsChildrenOff) {
    GameObject& parent = Root().AddInactiveChild("Parent");
    parent.Add<Tracer>(trace, "parent ").onEnabled = [&parent] { parent.SetActive(false); };
    const Tracer& child = parent.AddChild("Child").Add<Tracer>(trace, "child ");

    // Waking the subtree comes before enabling it, so the child is awake when the parent switches
    // itself off. It is then neither enabled nor disabled.
    parent.SetActive(true);
    Player::RunFrames(1);

    EXPECT_FALSE(child.IsLive());
    EXPECT_THAT(trace, ElementsAre("parent awake", "child awake", "parent enable", "parent disable"));
}

TEST_F(LifeCycleTest, DestroyEndsHandlesSubscriptionsAndTweensAtOnce) {
    GameObject& parent = Root().AddChild("Parent");
    GameObject& child = parent.AddChild("Child");
    const Handle<Tracer> tracer = child.Add<Tracer>(trace, "");
    Event<> event;
    event.Subscribe(child, [] { ADD_FAILURE() << "A destroyed listener was called"; });
    ScaleTo(child, 2, 0).OnComplete([] { ADD_FAILURE() << "A tween outlived its target"; });

    child.Destroy();
    // The child is already destroyed when its parent follows, and no frame has run in between. The
    // trace must still hold a single disable and a single destroy.
    parent.Destroy();
    EXPECT_FALSE(tracer);
    event.Raise();
    Player::RunFrames(1);

    EXPECT_THAT(trace, ElementsAre("awake", "enable", "disable", "destroy"));
    EXPECT_TRUE(Root().Children().empty());
}

TEST_F(LifeCycleTest, AListenerRemovedDuringAnEventIsNotCalled) {
    const GameObject& first = Root().AddChild("First");
    const GameObject& second = Root().AddChild("Second");
    Event<int> event;
    event.Subscribe(first, [&](int) { event.Unsubscribe(second); });
    event.Subscribe(second, [](int) { ADD_FAILURE(); });

    event.Raise(1);
}

TEST_F(LifeCycleTest, WorldPositionsFollowScaledAndTurnedParents) {
    GameObject& parent = Root().AddChild("Parent", {10, 20}, 1);
    parent.SetScale(2);
    parent.localRotation = 90;
    GameObject& child = parent.AddChild("Child", {3, 0}, -4);
    // The offset (3, 0) doubles to (6, 0), turns by 90 degrees to (0, 6) and lands at (10, 26).
    // Depth is only added, not scaled: 1 - 4 = -3.
    EXPECT_LT(Length(child.Position() - Vec3{10, 26, -3}), 1e-4f);

    // The way back: the offset (-10, 0, -1) from the parent turns by -90 degrees to (0, 10) and
    // halves to (0, 5), while z stays -1.
    child.SetPosition({0, 20, 0});
    EXPECT_LT(Length(child.localPosition - Vec3{0, 5, -1}), 1e-4f);
}

struct Greeter {
    virtual int Greet() = 0;
};
struct Host : Component, SceneInstance<Host>, Greeter {
    int Greet() override { return ++*greetings; }
    static inline SceneStatic<int> greetings{10};
};

TEST_F(LifeCycleTest, ANewSceneStartsWithEveryStaticReset) {
    Port<Greeter>::Connect(Root().Add<Host>());
    const Handle<Tracer> kept = engine.PersistentRoot().Add<Tracer>(trace, "");
    // Moves the static off its initial 10, so that finding 10 again below proves a reset.
    ASSERT_EQ(Port<Greeter>::Get().Greet(), 11);

    engine.RegisterScene("Empty", [](GameObject&) {});
    engine.LoadScene("Empty");
    Player::RunFrames(1);

    EXPECT_EQ(Host::FindInstance(), nullptr);
    EXPECT_THROW(Port<Greeter>::Get(), std::logic_error);
    EXPECT_EQ(*Host::greetings, 10);
    EXPECT_TRUE(kept);
}

/// Saves a value in its Update, and then fails.
struct FailingSaver : Component {
    void Update() override {
        Engine::Current().GetDevices().prefs->SetInt("gold", 2);
        throw std::runtime_error("a fault halfway through the frame");
    }
};

TEST(EngineLifeTime, AFrameThatThrowsSavesNothingOfItself) {
    const TemporaryFolder folder;
    try {
        Devices devices = OpenDevices({.dataFolder = folder.Path()});
        Engine engine{devices, 1};
        devices.prefs->SetInt("gold", 1);
        engine.RunFrame();
        engine.SceneRoot().Add<FailingSaver>();
        engine.RunFrame();
        FAIL() << "The frame should have thrown";
    } catch (const std::runtime_error&) {
    }
    // The engine and its devices left scope with the try block, so a new store reads what is on
    // disk. It finds the 1 of the finished frame, not the 2 set before the throw.
    EXPECT_EQ(PreferenceStore{folder.Path()}.GetInt("gold"), 1);
}

}  // namespace
}  // namespace snackvolt
