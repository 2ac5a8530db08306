/*
 * Fills the roots of the intro, logo and title scenes. The intro and logo roots get a component
 * that moves on to the next scene by itself, while the title gets a UI_Main whose pointers are
 * filled in here and which then reacts to loading calls. The loading bar and the lights are built
 * hidden, and UI_Main shows them in its own time.
 */
#include "core/GameManager.h"
#include "core/time/Timechk.h"
#include "engine/Engine.h"
#include "engine/graphics/Layer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/widgets/Widgets.h"
#include "screens/title/GoogleLogo.h"
#include "screens/title/Splash.h"
#include "screens/title/TitlePicture.h"
#include "screens/title/TitleScenes.h"
#include "screens/title/UI_Main.h"

namespace snackvolt {
namespace {

/// Over the world map and the other screens, which awake behind it.
constexpr int kTitleDepth = 3;

constexpr TextStyle kPercentStyle{.size = 28, .outline = 4, .outlineColor = Color::Hex(0x5b2c10)};

void AddLoadingBar(UI_Main& title, GameObject& parent) {
    title.Progress_barbg = &AddSprite(parent, "ui_panel", {0, -75}, Vec2{540, 86});
    GameObject& frame = title.Progress_barbg->Object();
    AddSprite(frame, "ui_bar_back", {0, 3}, Vec2{496, 44});
    title.Progress_bar = &AddSprite(frame, "ui_bar_green", {0, 3}, Vec2{488, 36});
    title.Porcess_txt = &AddLabel(frame, "", kPercentStyle, {0, 3});
    frame.SetActive(false);
}

// Returns the emitter inactive. With playOnEnable set, it begins to sparkle when
// UI_Main::ProgressLoadingEnd activates it.
GameObject& AddLights(GameObject& parent, Vec2 position, Vec2 area, int count) {
    GameObject& lights = parent.AddInactiveChild("Particle_Light", position);
    lights.Add<ParticleSystem>(ParticleSettings{
        .sheet = {"ui_sparkle"},
        .count = count,
        .duration = 1.5f,
        .loop = true,
        .playOnEnable = true,
        .lifetime = {0.5f, 0.9f},
        .area = area,
        .size = {24, 56},
        .spin = {-60, 60},
        .fadeIn = 0.3f,
        .colors = {kWhite, Color::Hex(0xfff3a0)},
    });
    return lights;
}

}  // namespace

void BuildIntroScene(GameObject& root) {
    root.AddChild("Intro").Add<GoogleLogo>();
    // Kept under the persistent root to outlive the scene changes; UI_Main::ProgressLoadingEnd
    // destroys it.
    Engine::Current().PersistentRoot().AddChild("Timechk").Add<Timechk>();
}

void BuildLogoScene(GameObject& root) {
    GameObject& logo = root.AddChild("Splash");
    logo.Add<Splash>();
    TitlePicture::AddTo(logo);
}

void BuildTitleScreen(GameObject& root) {
    GameObject& screen = root.AddChild("UI_Main");
    screen.Add<Layer>(kTitleDepth);
    UI_Main& title = screen.Add<UI_Main>();
    GameManager::Instance().m_UIRootInfo.push_back(&title);

    AddBlocker(screen);
    const TitlePicture picture = TitlePicture::AddTo(screen);
    // As a child of the anchor, the bar takes on the place and scale that the picture chose for
    // the window.
    AddLoadingBar(title, *picture.Bottom_Anchor);
    title.Particle_Light = {&AddLights(*picture.Top_Anchor, {0, -300}, {640, 400}, 14),
                            &AddLights(*picture.truck, {}, {480, 320}, 6)};
}

}  // namespace snackvolt
