/*
 * Builds the celebration and the single two-second clip that drives its movement, sounds and
 * confetti. The scene starts inactive; StageClearPop activates it and plays the clip by the name
 * in kClearState. The clip's end event is what leads on to the next popup, so the clip has to run
 * to its end.
 */
#include "engine/animation/Animator.h"
#include "screens/kit/Kit.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/result/StageClearPop.h"

namespace snackvolt {

using namespace Kit;

void BuildStageClearPop(GameObject& popup) {
    constexpr float kSeconds = 2;
    // At 1.75 s the fade, the shrinking and the last sound begin together.
    constexpr float kLeaving = kSeconds - 0.25f;

    GameObject& scene = popup.AddInactiveChild("Character");
    auto& character = scene.Add<StageClearCharacter>();
    GameObject& light = AddRays(scene, {0, 110}, 1000);
    ParticleSystem& confetti = AddConfetti(scene, {0, 60});
    GameObject& chef = AddChef(scene, Mood::Cheering, {0, -150}, 1.3f);
    // The clip scales the parent of the object that AddRibbon returns, so the whole ribbon grows
    // and not just that part of it.
    GameObject& ribbon =
        *AddRibbon(scene, Tone::Red, PopupText::kLevelClear, {0, -170}, 540).Object().Parent();
    AddTwinkles(scene, {0, 100}, {600, 600});

    Animator& animator = scene.Add<Animator>();
    animator.AddState("Hidden", AnimationClip{}.Opacity(scene, {{0, 0}}));
    // The chef's keys end at the values given to AddChef, scale 1.3 and y -150. Between them it
    // hops by 90 and then by 50. The first hop, the second sound and the confetti all start at
    // 0.45 s, so these times must move together.
    animator.AddState(StageClearPop::kClearState,
                      AnimationClip{kSeconds}
                          .Opacity(scene, {{0, 0}, {0.1f, 1}, {kLeaving, 1}, {kSeconds, 0}})
                          .Scale(scene, {{kLeaving, 1}, {kSeconds, 0.6f, Ease::InBack}})
                          .Scale(light, {{0.1f, 0}, {0.6f, 1, Ease::OutCubic}})
                          .Scale(chef, {{0, 0}, {0.4f, 1.3f, Ease::OutBack}})
                          .Y(chef, {{0.45f, -150},
                                    {0.65f, -60, Ease::OutQuad},
                                    {0.85f, -150, Ease::InQuad},
                                    {1.02f, -100, Ease::OutQuad},
                                    {1.2f, -150, Ease::InQuad}})
                          .Scale(ribbon, {{0.2f, 0}, {0.55f, 1.25f, Ease::OutBack}})
                          .EventAt(0, [&character] { character.ClearSound(0); })
                          .EventAt(0.45f, [&character] { character.ClearSound(1); })
                          .EventAt(0.45f, [&confetti] { confetti.Play(); })
                          .EventAt(kLeaving, [&character] { character.ClearSound(2); })
                          .EventAtEnd([&character] { character.StageClear_Pop(); }));
    popup.Add<StageClearPop>().stageclearcharacter = &animator;
}

}  // namespace snackvolt
