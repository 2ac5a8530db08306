/*
 * Builds the fortune wheel's screen and returns its component with the pointers filled in. What
 * has to turn hangs on the disc, and the stand, rim and pointer hang on the body, so they stay
 * still. The sectors get places and sizes here, while their pictures and amounts stay blank until
 * setSector fills them.
 */
#include "engine/animation/Animator.h"
#include "rewards/common/BuyButton.h"
#include "rewards/common/FullScreen.h"
#include "rewards/common/RewardDepth.h"
#include "rewards/common/RewardTexts.h"
#include "rewards/effects/NoteSpawnner.h"
#include "rewards/wheel/FortuneWheelManager.h"
#include "screens/kit/Kit.h"

namespace snackvolt {

using namespace Kit;

namespace {

constexpr Vec2 kHub{0, 30};

void AddSectors(FortuneWheelManager& wheel) {
    for (std::size_t index = 0; index < wheel.sectors.size(); ++index) {
        GameObject& sector = wheel.Circle->AddChild("Sector");
        // The contents lie straight above the sector's origin, so this turn carries them round the
        // hub. The sector of 90 sits a quarter turn anticlockwise from the top, and turning the
        // disc by -90 brings it under the pointer.
        sector.localRotation = static_cast<float>(FortuneWheelManager::kSectors[index].angle);
        const bool isBig = index < FortuneWheelManager::kBigSectors;
        if (isBig) AddSprite(sector, "ui_glow", {0, 152}, Vec2{170});
        wheel.sectors[index].picture = &AddIcon(sector, {}, {0, 152}, isBig ? 100 : 64);
        wheel.sectors[index].amount = &AddText(sector, {}, Outlined(isBig ? 46 : 42), {0, 228}, {146, 60});
    }
}

Animator& AddPointer(GameObject& body) {
    SpriteRenderer& pin = AddSprite(body, "wheel_pointer", kHub + Vec2{0, 318});
    pin.pivot = {0.5f, 0.65f};
    GameObject& object = pin.Object();
    // Flick starts at 22 degrees at once and swings back within 0.2 seconds, a little past zero
    // before it rests.
    return object.Add<Animator>()
        .AddState("Still", AnimationClip{}.Rotation(object, {{0, 0}}))
        .AddState("Flick", AnimationClip{0.2f}.Rotation(object, {{0, 22}, {0.2f, 0, Ease::OutBack}}));
}

}  // namespace

FortuneWheelManager& FortuneWheelManager::AddTo(GameObject& parent, Click close) {
    GameObject& screen = parent.AddInactiveChild("SpinScreen");
    auto& wheel = screen.Add<FortuneWheelManager>();
    const auto [body, balances, closeButton] = FullScreen::AddTo(screen, RewardDepth::kFullScreen, Tone::Red,
                                                                 RewardText::kLuckyWheel, std::move(close));
    wheel.closeButton = &closeButton;
    wheel.noteSpawnner = NoteSpawnner::AddBoth(parent, kHub + Vec2{0, 120}, balances);

    AddRays(body, kHub, 1100, kSunlight.WithAlpha(0.7f));
    AddSprite(body, "wheel_stand", kHub - Vec2{0, 330});
    wheel.Circle = &AddSprite(body, "wheel_disc", kHub).Object();
    // Needs Circle, which the line before has set, because the sectors become its children.
    AddSectors(wheel);
    AddSprite(body, "wheel_rim", kHub);
    AddTwinkles(body, kHub, Vec2{620});
    wheel.pointer = &AddPointer(body);
    wheel.TurnButton = &BuyButton::AddTo(body, SNACKVOLT_CLICK(wheel, FortuneWheelManager, TurnWheel),
                                         {RewardText::kSpin, RewardText::kFreeSpin, {}}, {0, -486});
    return wheel;
}

}  // namespace snackvolt
