#pragma once

namespace snackvolt {

class GameObject;

/// The three scenes, in the order they run.
inline constexpr const char* kIntroScene = "intro";
inline constexpr const char* kLogoScene = "logo";
inline constexpr const char* kMainScene = "Threematch";

void BuildIntroScene(GameObject& root);
void BuildLogoScene(GameObject& root);
/// Adds the title screen to the main scene, which must have its GameManager already.
void BuildTitleScreen(GameObject& root);

}  // namespace snackvolt
