#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputEvent.h"

namespace snackvolt {

/// Something that a player couldn't do, such as tap a button that isn't there.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a person at the window can do to the running engine: let time pass, point and type.
/// Points are in the design area. Each input runs the frame that delivers it.
namespace Player {

void RunFrames(int count);
/// The most real time in seconds that one frame has taken since the last call, as the frames were run.
double TakeLongestFrame();
/// Seconds at the ordinary time scale, to the nearest frame.
void Wait(double seconds);
/// Runs frames until `done`, and says whether that came within the limit.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double limitSeconds = 30);

void Press(Vec2 point, PointerButton button = PointerButton::Primary);
void MoveTo(Vec2 point);
void Release();
void TapAt(Vec2 point, PointerButton button = PointerButton::Primary);
/// Presses, slides in as many frames, and releases.
void Drag(Vec2 from, Vec2 to, int frames = 1);
void Scroll(Vec2 point, float notches);

void HoldKey(Key key, bool held);
void PressKey(Key key);
void Type(std::string text);

/// The names of the buttons that a tap would work now.
std::vector<std::string> Buttons();
bool CanTap(std::string_view button);
/// Taps a button through the real hit test. Throws PlayError if it can't be reached.
void Tap(std::string_view button);
/// The same, but first waits for the button to appear and come to rest.
void TapWhenReady(std::string_view button, double limitSeconds = 30);

/// The text of every label that is being shown, covered or not, in hierarchy order.
std::vector<std::string> Texts();

}  // namespace Player
}  // namespace snackvolt
