/*
 * Checks that the ad banner never lies over the menu bars, the board or the tutorial's box, and
 * that buying the ad-free item removes it for good. The game is launched with placeholder ads,
 * then the drawn rectangles of a part of the screen are compared with that of the banner, all in
 * the coordinates of the design area. Objects are looked up by name in the live scene, so renaming
 * one there breaks these tests.
 */
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Polygon.h"
#include "engine/graphics/SpriteRenderer.h"
#include "harness/StagePlayer.h"
#include "match/MatchDefine.h"
#include "platform/Files.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/ads/ADController.h"
#include "services/local/LocalAds.h"
#include "support/PopupTest.h"
#include "support/StagePicture.h"

namespace snackvolt {
namespace {

using namespace testing;

// Searches depth first, an object before its children, and gives the first match. It doesn't ask
// whether an object is active, so a hidden banner can still be found and asked for its state.
const GameObject* FindNamed(const GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (const auto& child : root.Children()) {
        if (const GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// Climbs from the object through its parents; the root counts as being within itself.
bool IsWithin(const GameObject& object, const GameObject& root) {
    return &object == &root || (object.Parent() != nullptr && IsWithin(*object.Parent(), root));
}

/// Where the sprites and texts under `root` are drawn now, in the design area.
std::vector<Rect> DrawnRects(const GameObject& root) {
    Engine& engine = Engine::Current();
    std::vector<Placement> placements;
    CollectPlacements(engine.World(), Component::Role::Graphic, engine.GetScreen().DesignArea(), placements);
    std::vector<Rect> rects;
    for (const Placement& placement : placements) {
        // Placements are collected for the whole world, so that each comes with its full transform
        // to the screen, and only then narrowed down to this part of the scene.
        if (!IsWithin(placement.component->Object(), root)) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(placement.component)) {
            const Vec2 size = sprite->Size();
            // The pivot is a fraction of the size: at 0.5, a sprite 200 wide reaches from -100 to
            // 100 around its origin before it is transformed.
            rects.push_back(
                BoundsAfter(placement.toScreen, {-sprite->pivot * size, (1.0f - sprite->pivot) * size}));
        } else if (const auto* label = dynamic_cast<const Label*>(placement.component)) {
            rects.push_back(BoundsAfter(placement.toScreen, label->MeasuredBounds()));
        }
    }
    return rects;
}

class AdBannerTest : public PopupTest {
protected:
    /// Placeholder ads at this and every later launch.
    static void PlantAds(Devices& devices) {
        // The file is there for launches that follow, and the assignment below puts the same
        // setting in force for this one.
        Files::WriteWhole(devices.dataFolder + "/settings.json", R"({"remote_config": {"AdsActive": 2}})");
        Settings::Current().remoteConfig.adsActive = 2;
    }
    /// On the world map, with placeholder ads.
    void LaunchWithAds() { LaunchOnWorldMap(3, PlantAds); }

    static const GameObject& Named(std::string_view name) {
        const GameObject* found = FindNamed(Engine::Current().World(), name);
        // Throws instead of returning null, so the helpers built on this can hand out references.
        if (found == nullptr) throw PlayError(std::string(name) + " is nowhere");
        return *found;
    }
    static const GameObject& Banner() { return Named("Banner"); }
    static bool ShowsBanner() { return Banner().IsActive(); }
    /// The bar that holds a button.
    static const GameObject& BarOf(std::string_view button) { return *Named(button).Parent(); }

    static void ExpectClearOfBanner(const std::vector<Rect>& rects, std::string_view what) {
        const std::vector<Rect> banner = DrawnRects(Banner());
        // Without this a banner that draws nothing would leave no rectangle to compare with.
        ASSERT_FALSE(banner.empty());
        for (const Rect& rect : rects) {
            EXPECT_FALSE(rect.Overlaps(banner.front())) << what << " at " << rect.min.x << ", " << rect.min.y
                                                        << " to " << rect.max.x << ", " << rect.max.y;
        }
    }

    static int TimesAsked(std::string_view request) {
        // The cast to a reference throws if the game runs on any other ad service, as only the
        // local one keeps a record of requests.
        return dynamic_cast<const LocalAds&>(Services::Instance().ads).TimesRecorded(request);
    }
};

TEST_F(AdBannerTest, TheMenuBarsAndTheBoardStandClearOfTheBanner) {
    LaunchWithAds();
    ASSERT_TRUE(ShowsBanner());
    // The whole design area is in view in any window, so what is clear here is clear in every window.
    ExpectClearOfBanner(DrawnRects(BarOf("MenuManager.moveToShop")), "world map");
    EXPECT_TRUE(Player::CanTap("MenuManager.moveToOption"));
    Player::Tap("WorldMapUI.openCarPort");
    ExpectClearOfBanner(DrawnRects(BarOf("UI_CarPort.MoveToWorldMap")), "car port");
    EXPECT_TRUE(Player::CanTap("CarPortManager.tutorialturcksetting"));

    Player::OpenStage(StageFrom({"R"}));
    std::vector<Rect> cells;
    // Takes every cell the board can have, and not just the one drawn here, so the result holds
    // for a stage of any shape.
    for (int x = 0; x < MatchDefine::MaxX; ++x) {
        for (int y = 0; y < MatchDefine::MaxY; ++y)
            cells.push_back(
                Rect::Centred(Player::PointOf({x, y}), Vec2{MatchDefine::kCellSize, MatchDefine::kCellSize}));
    }
    ExpectClearOfBanner(cells, "a cell of the board");
    EXPECT_TRUE(ShowsBanner());
}

TEST_F(AdBannerTest, TheTutorialsBoxStandsClearOfTheBanner) {
    // Stage 1 opens with a tutorial that ships, so no pages have to be set up.
    LaunchAt(1, PlantAds);
    Player::Tap("MissionPop.Click_MissionPop");
    ASSERT_TRUE(Player::WaitUntil([] { return TutorialManager::Instance().isTutorial; }));
    Player::Wait(1);
    ASSERT_TRUE(ShowsBanner());
    ExpectClearOfBanner(DrawnRects(*TutorialManager::Instance().TalkBox), "the tutorial's box");
    EXPECT_TRUE(Player::CanTap("TutorialManager.OnClick_Skip"));
}

TEST_F(AdBannerTest, BuyingNoAdsTakesTheBannerAndTheInterstitialsAwayForGood) {
    LaunchWithAds();
    ASSERT_TRUE(ShowsBanner());
    // Two calls are needed, since the first chance passes without an ad.
    ADController::Instance().UIInterShow();
    ADController::Instance().UIInterShow();
    Player::Wait(0.5);
    ASSERT_TRUE(Player::CanTap("AdCard.CloseClick")) << "an interstitial shows at every second chance";
    Player::Tap("AdCard.CloseClick");
    LetClose();

    TapAndAwait("MenuManager.moveToShop", PopupType::Shop);
    Player::Tap("ShopPop.BuyAdsFreeClick");
    Player::Wait(0.5);
    Player::Tap("PurchaseDialog.BuyClick");
    Player::Wait(0.1);
    EXPECT_FALSE(ShowsBanner());
    // The design area is centred on 0, so its foot lies at minus half its height. While the banner
    // shows, the bar is raised above it; once it is gone, the bar's first sprite reaches past that
    // edge again.
    EXPECT_LT(DrawnRects(BarOf("MenuManager.moveToShop")).front().min.y, -kDesignSize.y / 2)
        << "the bar is back at the foot of the screen";

    const int interstitials = TimesAsked("show interstitial");
    // The first round looks at the session in which the purchase was made, the second at a fresh
    // launch that knows of it only from what was saved.
    for (int launch = 0; launch < 2; ++launch) {
        SCOPED_TRACE(launch);
        if (launch > 0) Relaunch();
        Player::Wait(3);
        ADController::Instance().UIInterShow();
        ADController::Instance().UIInterShow();
        Player::Wait(0.5);
        EXPECT_FALSE(ShowsBanner());
        // Two chances would normally bring an ad. In the running session the count must stay as it
        // was; after the relaunch the record starts empty, so it must be 0.
        EXPECT_EQ(TimesAsked("show interstitial"), launch == 0 ? interstitials : 0);
        EXPECT_TRUE(ADController::Instance().WatchRewardedVideo(Popups(), [] {}))
            << "a video is the player's own choice";
    }
}

}  // namespace
}  // namespace snackvolt
