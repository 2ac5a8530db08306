/*
 * Builds the world map under the root: its camera, backdrop, road parts, truck and arrival burst,
 * and then the screen. AddParts stacks the parts upwards from kRouteBottom and gives each one to
 * the StageItemManager as it goes. The map object starts inactive, so the manager's pointers can
 * be filled in after it has been added.
 */
#include "screens/world/WorldMapLayout.h"

#include "core/GameManager.h"
#include "engine/Screen.h"
#include "engine/graphics/Layer.h"
#include "screens/kit/Kit.h"
#include "screens/world/Background.h"
#include "screens/world/MapScroller.h"
#include "screens/world/StageItemManager.h"
#include "screens/world/ViewCuller.h"
#include "screens/world/route/MotionPath.h"
#include "screens/world/route/RoadPlan.h"
#include "screens/world/scenery/Landscape.h"
#include "screens/world/scenery/Ornaments.h"
#include "screens/world/scenery/Scenery.h"

namespace snackvolt {
namespace {

constexpr int kBackgroundDepth = -100;
constexpr int kMapDepth = -50;
/// The height of the first bridge, which puts the first four stages in the first view.
constexpr float kRouteBottom = -690;
constexpr float kBackgroundHeight = 100;
constexpr float kTruckZ = -2;

// AddParts uses one index for both the part sizes and the landscapes.
static_assert(GameData::kPartSizes.size() == kLandscapeCount);

/// The meadow that shows beyond the first river.
void AddBackground(GameObject& map) {
    // The band is 100 high and ends at the first bridge, so its middle lies at -690 - 50 = -740.
    GameObject& backdrop = map.AddInactiveChild("Background", {0, kRouteBottom - kBackgroundHeight / 2});
    backdrop.Add<Layer>(kBackgroundDepth);
    // Background looks up the renderer on its own object and does nothing without one, so both are
    // added before the object is switched on.
    backdrop.Add<SpriteRenderer>(Sprite{}, Vec2{kDesignSize.x + 20, kBackgroundHeight + 20});
    backdrop.Add<Background>(std::vector<Sprite>{"map_backdrop"});
    backdrop.SetActive(true);
}

GameObject& AddTruck(GameObject& map) {
    GameObject& truck = map.AddInactiveChild("Truck");
    // Scale and bobbing belong to the children, because the route sets the truck's own position
    // and flips its localScale.x to face the way ahead.
    GameObject& figure = truck.AddChild("Figure", {0, -20}, kTruckZ);
    figure.SetScale(0.88f);
    GameObject& body = AddSprite(figure, "truck").Object();
    Kit::Bob(body, 3);
    // It bobs so gently that half the pace of the decorations is enough.
    body.drifts = true;
    return truck;
}

ParticleSystem& AddArrivalBurst(GameObject& map) {
    GameObject& burst = map.AddInactiveChild("Arrival");
    return burst.Add<ParticleSystem>(ParticleSettings{.sheet = {"route_star", "map_sparkle"},
                                                      .count = 26,
                                                      .lifetime = {0.45f, 0.7f},
                                                      .radius = {40, 70},
                                                      .speed = {220, 520},
                                                      .drag = 4,
                                                      .gravity = {0, -300},
                                                      .size = {20, 44},
                                                      .endScale = 0.4f,
                                                      .spin = {-240, 240}});
}

/// Lays the parts end to end, and returns the height of the last bridge.
float AddParts(GameObject& map, StageItemManager& route) {
    float bottom = kRouteBottom;
    for (std::size_t index = 0; index < kLandscapeCount; ++index) {
        RoadPlan road = RoadPlan::Make(GameData::kPartSizes[index], index);
        GameObject& part = map.AddInactiveChild("Part", {0, bottom});
        route.AddPart(part, part.AddChild("Path").Add<MotionPath>(road.controlPoints));
        // With a first road 5000 high, the second part would begin at -690 + 5000 = 4310.
        bottom += road.Height();
        if (index + 1 == kLandscapeCount) AddRouteEnd(part, road.bends.back().apex, LandscapeOf(index));
        // The road is given away here, so its height and last bend have to be read first.
        AddScenery(part, std::move(road), LandscapeOf(index), index);
    }
    return bottom;
}

}  // namespace

void BuildWorldMap(GameObject& root) {
    GameManager& game = GameManager::Instance();
    Camera& camera = root.AddChild("WorldCamera").Add<Camera>();
    GameObject& map = root.AddInactiveChild("WorldMap");
    game.WorldCamera = &camera;
    game.m_WorldMap = &map;

    map.Add<Layer>(kMapDepth, &camera);
    map.Add<ViewCuller>(camera);
    AddBackground(map);
    AddOrnamentScheduler(root, camera);

    auto& route = map.Add<StageItemManager>();
    route.worldmap = &map;
    // AddParts runs as an argument, so the whole route is laid before the scroller is built with
    // its top.
    route.view = &map.Add<MapScroller>(camera, AddParts(map, route) + kRouteEndHeight);
    route.Character = &AddTruck(map);
    route.arrivedeffect = &AddArrivalBurst(map);

    BuildWorldMapScreen(root);
}

}  // namespace snackvolt
