/*
 * Turns an inactive object into a modal screen with a backdrop, a body for the contents and a
 * cover that blocks input on the way out. Showing the object plays the way in; Close starts the
 * way out and switches the object off when that ends, and OnDisable readies it for the next
 * showing.
 */
#include "rewards/common/RewardWindow.h"

#include "engine/graphics/Layer.h"
#include "rewards/common/EndAnimator.h"
#include "screens/helpers/BackKeyCatcher.h"
#include "screens/hud/StageBackground.h"
#include "screens/kit/Kit.h"

namespace snackvolt {
namespace {

constexpr Color kSkinShade = Color::Rgb(18, 12, 44, 36);
constexpr float kFadeInSeconds = 0.15f;
constexpr float kFadeOutStart = 0.2f;

}  // namespace

RewardWindow& RewardWindow::AddTo(GameObject& screen, int depth, Ground ground, Action onBack) {
    RewardWindow& window = screen.Add<RewardWindow>();
    screen.Add<Layer>(depth);
    screen.Add<BackKeyCatcher>([&window, onBack = std::move(onBack)] {
        // A press during the way out is still caught here but does nothing.
        if (!window.IsClosing()) onBack();
    });

    GameObject& backdrop = screen.AddChild("Backdrop");
    if (ground == Ground::Skin) {
        window.skin = &AddSprite(backdrop, StageBackground::SkinSprite(StageBackground::kDefaultSkin));
        // The landscapes are painted to every edge.
        window.skin->opaque = true;
    }
    AddShade(backdrop, ground == Ground::Skin ? kSkinShade : Kit::kBackdrop);
    // This blocker lies behind the body and shields what is under the screen. The cover made below
    // lies far in front, so it also shuts off the body's own buttons.
    AddBlocker(screen);
    GameObject& body = *(window.body = &screen.AddChild("Body"));
    window.m_Cover = &AddBlocker(screen).Object();
    window.m_Cover->localPosition.z = -1000;
    window.m_Cover->SetActive(false);

    // A landscape is there at once, so that nothing behind it flashes through.
    const float firstOpacity = ground == Ground::Skin ? 1 : 0;
    // The body is gone at 0.3 s and the backdrop fades from 0.2 s to 0.5 s, the very moment at
    // which Close deactivates the screen.
    const float gone = kClosingSeconds;
    window.m_Animator =
        &AddEndAnimator(screen, Kit::GrowIn(body).Opacity(backdrop, {{0, firstOpacity}, {kFadeInSeconds, 1}}),
                        AnimationClip{gone}
                            .Scale(body, {{0, 1}, {0.3f, 0.5f, Ease::InBack}})
                            .Opacity(body, {{kFadeOutStart, 1}, {0.3f, 0}})
                            .Opacity(backdrop, {{kFadeOutStart, 1}, {gone, 0}}));
    return window;
}

void RewardWindow::Close() {
    // A second call would start another timer, and an inactive window has nothing to play.
    if (m_IsClosing || !IsLive()) return;
    m_IsClosing = true;
    m_Cover->SetActive(true);
    m_Animator->SetTrigger(kEndTrigger);
    After(kClosingSeconds, [this] { Object().SetActive(false); });
}

void RewardWindow::OnDisable() {
    std::erase(*s_Shown, this);
    m_IsClosing = false;
    m_Cover->SetActive(false);
}

}  // namespace snackvolt
