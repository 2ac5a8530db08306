/*
 * Builds the coin flight as a single animation clip and, when it ends, starts the counting of the
 * gold. AddTo gives each coin a path out from the centre and on to the counter, and the clip's end
 * event calls rewardgoldaniend. That method passes the waiting amount to the shop if the shop is
 * open, and then lets the map finish.
 */
#include "screens/world/dailyrewardgoldani.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Layer.h"
#include "engine/widgets/Widgets.h"
#include "screens/popups/Popup_Manager.h"
#include "screens/popups/shop/ShopPop.h"
#include "screens/world/WorldMapUI.h"

namespace snackvolt {
namespace {

/// Over every popup.
constexpr int kDepth = 195;
constexpr int kCoins = 8;
constexpr float kSpread = 110;
constexpr float kBurstSeconds = 0.25f, kFlightSeconds = 0.4f, kStagger = 0.035f;

}  // namespace

GameObject& dailyrewardgoldani::AddTo(WorldMapUI& hud, Vec2 counter) {
    GameObject& flight = hud.Object().AddInactiveChild("GoldFlight");
    flight.Add<Layer>(kDepth);
    auto& ending = flight.Add<dailyrewardgoldani>(hud);

    // The length must match the last coin's landing: 0.25 + 8 * 0.035 + 0.4 = 0.93 seconds. The
    // first coin lands at 0.685.
    AnimationClip clip{kBurstSeconds + kCoins * kStagger + kFlightSeconds};
    for (int index = 0; index < kCoins; ++index) {
        GameObject& coin = AddSprite(flight, "ui_gold").Object();
        // The coins leave 45 degrees apart, the even ones 110 units out and the odd ones 66.
        const Vec2 thrown = Direction(360.0f * index / kCoins) * kSpread * (index % 2 == 0 ? 1 : 0.6f);
        const float leaves = kBurstSeconds + (index + 1) * kStagger;
        const float lands = leaves + kFlightSeconds;
        const auto course = [&](float out, float home) {
            return Curve{
                {0, 0}, {kBurstSeconds, out, Ease::OutBack}, {leaves, out}, {lands, home, Ease::InQuad}};
        };
        clip.X(coin, course(thrown.x, counter.x))
            .Y(coin, course(thrown.y, counter.y))
            .Scale(coin, {{0, 0.3f}, {kBurstSeconds, 1.2f}, {lands, 0.9f}});
    }
    flight.Add<Animator>().AddState("Fly", clip.EventAtEnd([&ending] { ending.rewardgoldaniend(); }));
    return flight;
}

void dailyrewardgoldani::rewardgoldaniend() {
    Popup_Manager& popups = Popup_Manager::Instance();
    if (popups.shoppopchk) {
        auto& shop = popups.Get<ShopPop>(PopupType::Shop);
        // The shop takes the amount, so the map's own count-up below finds 0.
        shop.addmoney = std::exchange(m_worldmap.addmoney, 0);
        shop.AddMyGold();
    }
    // Even with nothing left to count, the map must take the coins away and go on with what waited for them.
    m_worldmap.AddMyGold();
}

}  // namespace snackvolt
