/*
 * Plays the part of a person at the window by pushing input events and running engine frames. The
 * gestures are built from Send, which gives each event a frame of its own, and the frames all pass
 * through RunFrames, which also times them. Tapping by name first looks the button up among the
 * areas that Input reports as reachable, then taps its point like any other.
 */
#include "harness/Player.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

namespace snackvolt::Player {
namespace {

using enum InputEvent::Kind;

using RealClock = std::chrono::steady_clock;

// Real time, not game time. It grows in RunFrames and goes back to zero when TakeLongestFrame
// reads it.
RealClock::duration g_LongestFrame{};

int FramesIn(double seconds) {
    // Less than half a frame rounds to 0, so such a wait runs no frame.
    return static_cast<int>(std::lround(seconds * Time::kFramesPerSecond));
}

// Running a frame after each event keeps a press and its release from arriving in the same frame.
void Send(InputEvent event) {
    Input::Current().Push(std::move(event));
    RunFrames(1);
}

std::vector<std::pair<std::string, Vec2>> ReachableButtons() {
    std::vector<std::pair<std::string, Vec2>> buttons;
    for (const auto& [area, point] : Input::Current().ReachableAreas()) {
        const auto* button = dynamic_cast<const Button*>(area);
        if (button != nullptr && button->IsInteractable()) buttons.emplace_back(button->Object().name, point);
    }
    return buttons;
}

std::optional<Vec2> PointOf(std::string_view button) {
    for (const auto& [name, point] : ReachableButtons()) {
        // Of several buttons with the same name, the first reachable one is taken.
        if (name == button) return point;
    }
    return std::nullopt;
}

}  // namespace

void RunFrames(int count) {
    Engine& engine = Engine::Current();
    for (int frame = 0; frame < count; ++frame) {
        const RealClock::time_point start = RealClock::now();
        engine.RunFrame();
        g_LongestFrame = std::max(g_LongestFrame, RealClock::now() - start);
    }
}

double TakeLongestFrame() {
    return std::chrono::duration<double>(std::exchange(g_LongestFrame, {})).count();
}

void Wait(double seconds) {
    RunFrames(FramesIn(seconds));
}

bool WaitUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before the first frame and once more after the last. With a limit of
    // 3 frames it is asked up to four times, and if it holds at the start no frame is run.
    for (int framesLeft = FramesIn(limitSeconds); !done(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Press(Vec2 point, PointerButton button) {
    Send({.kind = PointerDown, .position = point, .button = button});
}

void MoveTo(Vec2 point) {
    Send({.kind = PointerMove, .position = point});
}

void Release() {
    // The release takes its place and button from the current pointer, so it matches the press or
    // move before it.
    const Pointer& pointer = Input::Current().GetPointer();
    Send({.kind = PointerUp, .position = pointer.position, .button = pointer.button});
}

void TapAt(Vec2 point, PointerButton button) {
    Press(point, button);
    Release();
}

void Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // Counting from 1 makes the last step land exactly on the target: 4 frames from 0 to 100 go to
    // 25, 50, 75 and 100. The press and the release add a frame each.
    for (int frame = 1; frame <= frames; ++frame)
        MoveTo(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    Release();
}

void Scroll(Vec2 point, float notches) {
    MoveTo(point);
    Send({.kind = Wheel, .position = point, .wheel = notches});
}

void HoldKey(Key key, bool held) {
    Send({.kind = held ? KeyDown : KeyUp, .key = key});
}

void PressKey(Key key) {
    HoldKey(key, true);
    HoldKey(key, false);
}

void Type(std::string text) {
    Send({.kind = Text, .text = std::move(text)});
}

std::vector<std::string> Buttons() {
    std::vector<std::string> names;
    for (auto& [name, point] : ReachableButtons())
        names.push_back(std::move(name));
    return names;
}

bool CanTap(std::string_view button) {
    return PointOf(button).has_value();
}

void Tap(std::string_view button) {
    const std::optional<Vec2> point = PointOf(button);
    if (!point) throw PlayError("No button named " + std::string{button} + " can be reached");
    TapAt(*point);
}

void TapWhenReady(std::string_view button, double limitSeconds) {
    // A button that floats or pulses never stands quite still.
    constexpr float kRestingSpeed = 2;
    std::optional<Vec2> before;
    // Compares the button's place with that of the frame before. The first look never counts as
    // resting, as there is nothing to compare with, and a button that vanishes must be seen twice
    // again. At heights 100, 110 and 111 the steps are 10 and 1, so it rests at the third look.
    const auto isResting = [&] {
        const std::optional<Vec2> now = PointOf(button);
        const bool resting = now && before && Length(*now - *before) < kRestingSpeed;
        before = now;
        return resting;
    };
    if (!WaitUntil(isResting, limitSeconds))
        throw PlayError("The button " + std::string{button} + " never came");
    Tap(button);
}

std::vector<std::string> Texts() {
    Engine& engine = Engine::Current();
    std::vector<Placement> graphics;
    CollectPlacements(engine.World(), Component::Role::Graphic, engine.GetScreen().DesignArea(), graphics);

    std::vector<std::string> texts;
    for (const Placement& placement : graphics) {
        if (const auto* label = dynamic_cast<const Label*>(placement.component)) texts.push_back(label->text);
    }
    return texts;
}

}  // namespace snackvolt::Player
