#pragma once

namespace snackvolt {

class Engine;
class Window;

/// Runs the game in the window, in step with the real clock, until the window is closed or the game quits.
/// A frame that looks like the last is not drawn, and while the window is minimised the game is paused.
void RunInWindow(Engine& engine, Window& window);

}  // namespace snackvolt
