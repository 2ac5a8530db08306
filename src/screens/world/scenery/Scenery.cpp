/*
 * Lays the map's scenery part by part, each part only once ViewCuller calls the builder registered
 * for it. A short-lived SceneryBuilder then lays the ground, road, rivers, shore and sights,
 * telling one shared PropScatterer where props may not stand, and sows the props last. One
 * generator, seeded per part, serves all of the builder's choices, so the order of its draws is
 * part of the result. Ornaments and clouds are registered with ViewCuller in turn, and their
 * builders run after the SceneryBuilder is gone. The end of the route is built apart from this,
 * with a generator of its own.
 */
#include "screens/world/scenery/Scenery.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/widgets/Widgets.h"
#include "screens/world/ViewCuller.h"
#include "screens/world/route/StageItem.h"
#include "screens/world/scenery/Ornaments.h"
#include "screens/world/scenery/PropScatterer.h"
#include "screens/world/scenery/Ribbon.h"

namespace snackvolt {
namespace {

/// The order of the scenery from back to front, across all parts. The stage buttons are at 0.
constexpr float kGroundZ = 9, kPatchZ = 8, kRiverZ = 7, kShoreZ = 6, kRoadZ = 5, kBridgeZ = 4, kPropZ = 3,
                kOrnamentZ = 2, kCloudZ = 1;

// The map's x runs from -kHalfWidth to kHalfWidth with 0 in the middle. A part's y runs from 0 at
// its lower border up to the road's height.
constexpr float kHalfWidth = kDesignSize.x / 2;
/// How far a part's trees and water reach over its borders, and an ornament from where it stands.
constexpr float kOverhang = 200;
/// From the middle of the road, of a stage button, of a river and of the shore's ribbon to dry, open ground.
constexpr float kRoadReach = 42, kButtonReach = 60, kRiverReach = 56, kShoreReach = 66;

/// No tree overhangs a river this near the middle of the map, where its boat and duck float.
constexpr float kOpenWater = 190;

/// Any stage may have a gold box.
constexpr float kGoldBoxReach = 28;

constexpr Vec2 kSignboardPlace{170, 96};
constexpr int kRouteEndText = 1307;

constexpr PropScatterer::Sowing kWoods{265, 385, 150, true};
constexpr PropScatterer::Sowing kLoneTrees{0, 265, 36};
constexpr PropScatterer::Sowing kUndergrowth{0, 365, 300};
// These counts are for one design screen of height; CountFor scales them to the part.
constexpr int kPatchesPerScreen = 16, kMarksPerScreen = 90;

void AddRibbon(GameObject& parent, std::span<const Vec2> line, Sprite tile, float z) {
    parent.AddChild("Ribbon", {}, z).Add<MeshRenderer>(tile).mesh = RibbonAlong(line, tile);
}

/// A river runs level under its bridge, and wanders a little on either side.
Vec2 RiverAt(Vec2 bridge, float x) {
    // The cosine term is 0 at the bridge and never negative, so the river only rises from there,
    // by at most 26 units. About 110 units to either side (a quarter wave, 70 * pi / 2) it is 13
    // higher.
    return {x, bridge.y + 13 * (1 - std::cos((x - bridge.x) / 70))};
}

std::vector<Vec2> AddRiver(GameObject& parent, Vec2 bridge, Sprite water) {
    std::vector<Vec2> line;
    // The line starts 40 units outside the left edge. With steps of 25 its last point lies more
    // than 15 units outside the right edge, so neither end of the ribbon shows.
    for (float x = -kHalfWidth - 40; x <= kHalfWidth + 40; x += 25)
        line.push_back(RiverAt(bridge, x));
    AddRibbon(parent, line, water, kRiverZ);
    // AddSprite takes no depth here, so it is set afterwards. It puts the bridge in front of both
    // the river and the road ribbon.
    AddSprite(parent, "map_bridge", bridge).Object().localPosition.z = kBridgeZ;
    return line;
}

/// Builds one part's scenery. What takes room is laid first, and the props then fill what is left.
class SceneryBuilder {
public:
    // The root, road and landscape are held by reference and must outlive the builder.
    SceneryBuilder(GameObject& root, const RoadPlan& road, const Landscape& landscape, std::uint64_t seed)
        : m_Root(root),
          m_Road(road),
          m_Landscape(landscape),
          m_Random(seed),
          m_Props(road.Height(), m_Random) {}

    // Each step that draws from m_Random shifts the draws of the steps after it. Adding, removing
    // or moving one therefore changes the scenery that a given seed yields.
    void Build() {
        LayGround();
        LayRoad();
        LayRivers();
        if (!m_Landscape.shore.empty()) LayShores();
        PlaceSights();
        m_Props.Sow(m_Landscape.tallProps, kWoods);
        m_Props.Sow(m_Landscape.tallProps, kLoneTrees);
        m_Props.Sow(m_Landscape.lowProps, kUndergrowth);
        m_Root.AddChild("Props", {}, kPropZ).Add<SpriteScatter>(m_Props.Harvest());
    }

private:
    // Rounds down. A part 2.5 design screens high gets 40 patches and 225 marks.
    int CountFor(int perScreen) const {
        return static_cast<int>(m_Road.Height() / kDesignSize.y * perScreen);
    }

    // Inside braces the x is drawn before the y by the rules of the language. In the arguments of
    // a plain call the order would be the compiler's choice, and a seed could give different
    // places on different platforms.
    Vec2 Anywhere(float fromBorders) {
        return {m_Random.Range(-kHalfWidth, kHalfWidth),
                m_Random.Range(fromBorders, m_Road.Height() - fromBorders)};
    }

    void LayGround() {
        // The light falls on each bend of the road, and the open ground across from it lies in shade.
        Mesh& ground = m_Root.AddChild("Ground", {}, kGroundZ).Add<MeshRenderer>().mesh;
        // A corner is lit if it is on the same side of the middle as the bend. For a bend at x =
        // -120 the left corner gives a positive product and gets the ground colour, and the right
        // corner the shaded one. A bend at exactly 0 is shaded on both sides.
        const auto colorAt = [this](const RoadPlan::Bend& bend, float x) {
            return bend.apex.x * x > 0 ? m_Landscape.ground : m_Landscape.shadedGround;
        };
        // One rectangle spans each pair of neighbouring bends, so the bends must be ordered from
        // low to high. Two rectangles that meet at a bend take the same two colours from it, which
        // leaves no visible step between them.
        for (std::size_t index = 1; index < m_Road.bends.size(); ++index) {
            const RoadPlan::Bend& low = m_Road.bends[index - 1];
            const RoadPlan::Bend& high = m_Road.bends[index];
            ground.AddRect({{-kHalfWidth, low.apex.y}, {kHalfWidth, high.apex.y}});
            // This counts on AddRect appending its four corners at the end, with a uv.y of 0 on
            // the lower ones.
            for (Mesh::Vertex& corner : std::span{ground.vertices}.last(4))
                corner.color = colorAt(corner.uv.y == 0 ? low : high, corner.position.x);
        }

        std::vector<SpriteScatter::Item> marks;
        const Sprite patch = "map_patch";
        for (int count = CountFor(kPatchesPerScreen); count > 0; --count) {
            const Color tint = m_Random.CoinFlip() ? m_Landscape.lightPatch : m_Landscape.darkPatch;
            // The size is drawn before the place, because half the height is what keeps the patch
            // from crossing the part's lower or upper border. It may still reach over the sides.
            const Vec2 size = patch.Size() * m_Random.Range(0.7f, 1.9f);
            marks.push_back({patch, Rect::Centred(Anywhere(size.y / 2), size), m_Random.CoinFlip(),
                             tint.WithAlpha(0.5f)});
        }
        // The marks join the list after the patches, and SpriteScatter draws in list order, so
        // they lie on top of them.
        for (int count = CountFor(kMarksPerScreen); count > 0; --count) {
            const Sprite mark = m_Random.Pick(m_Landscape.groundMarks);
            marks.push_back({mark, Rect::Centred(Anywhere(kRiverReach), mark.Size()), m_Random.CoinFlip()});
        }
        m_Root.AddChild("GroundMarks", {}, kPatchZ).Add<SpriteScatter>(std::move(marks));
    }

    void LayRoad() {
        const std::vector<Vec2> line = m_Road.CentreLine();
        AddRibbon(m_Root, line, m_Landscape.road, kRoadZ);
        // Every second point will do as long as the circles, 84 units across, still overlap. A
        // sparser centre line would leave gaps where props could stand on the road.
        for (std::size_t index = 0; index < line.size(); index += 2)
            m_Props.KeepInView(line[index], kRoadReach);
        // Only control points with a z of 0 get the room of a stage button and its gold box.
        for (const Vec3& point : m_Road.controlPoints) {
            if (point.z != 0) continue;
            m_Props.KeepInView(point, kButtonReach);
            m_Props.KeepInView(Vec2{point} + StageItem::kGoldBoxPlace, kGoldBoxReach);
        }
    }

    void LayRivers() {
        // The loop variable must stay a reference, as the last bend is recognised by its address.
        // That bend still has its water reserved below, so this part's props keep clear of the
        // river along the border although the river itself is not drawn here.
        for (const RoadPlan::Bend& bend : m_Road.bends) {
            if (!bend.bridged) continue;
            for (float x = -kHalfWidth; x <= kHalfWidth; x += kRiverReach) {
                // The circles have a radius of 64 and stand 56 apart. Halfway between two of them
                // they still cover sqrt(64 * 64 - 28 * 28), about 57 units, so a level river is
                // kept clear to kRiverReach throughout.
                m_Props.KeepFeetOff(RiverAt(bend.apex, x), kRiverReach + 8);
                if (std::abs(x) < kOpenWater) m_Props.KeepInView(RiverAt(bend.apex, x), kRiverReach - 10);
            }
            // The river at the top is the next part's.
            if (&bend == &m_Road.bends.back()) continue;

            AddRiver(m_Root, bend.apex, m_Landscape.river);
            // The boat and duck are placed by x from the middle of the map, not from the bridge.
            // For a bend at x = -120 they float at -20 and 130, both within kOpenWater.
            const float across = bend.apex.x < 0 ? 1 : -1;
            const Vec2 boat = RiverAt(bend.apex, -20 * across) - Vec2{0, 28};
            const Vec2 duck = RiverAt(bend.apex, 130 * across) - Vec2{0, 28};
            AddOrnament(boat,
                        [&landscape = m_Landscape](GameObject& object) { BuildBoat(object, landscape); });
            AddOrnament(duck, BuildDuck);
            // The circle covers from 10 units below the boat's place to 90 above it.
            m_Props.KeepInView(boat + Vec2{0, 40}, 50);
        }
    }

    // The sea comes in where the road swings away from it, and draws back out of sight at the part's borders.
    void LayShores() {
        // The retreat is 0 from 520 units off a border and grows with the square towards it. Where
        // the road is at x = 100 in mid-part, the shores lie at -309 and 381, so the left one has
        // come nearer the middle. At a border they would be at -499 and 571.
        constexpr float kUsualReach = 345, kSway = 0.36f, kRetreat = 190, kRetreatLength = 520;
        const std::vector<Vec2> road = m_Road.CentreLine();
        for (const float side : {-1.0f, 1.0f}) {
            std::vector<Vec2> line;
            for (std::size_t index = 0; index < road.size(); index += 2) {
                const Vec2 point = road[index];
                const float nearBorder =
                    1 - Clamp01(std::min(point.y, m_Road.Height() - point.y) / kRetreatLength);
                line.emplace_back(side * (kUsualReach + kRetreat * nearBorder * nearBorder) + point.x * kSway,
                                  point.y);
                // The circle is moved 30 units out to sea and widened by the same 30. Its landward
                // edge stays kShoreReach from the line while it covers more of the water.
                m_Props.KeepFeetOff(line.back() + Vec2{side * 30, 0}, kShoreReach + 30);
            }
            // RibbonAlong puts the sprite's top edge on the line's left. Running the right shore
            // the other way makes the two shores mirror each other, with the same edge towards the
            // sea.
            if (side > 0) std::ranges::reverse(line);
            AddRibbon(m_Root, line, m_Landscape.shore, kShoreZ);
        }
    }

    void PlaceSights() {
        AddOrnament(kSignboardPlace,
                    [row = m_Landscape.nameRow](GameObject& object) { BuildSignboard(object, row); });
        KeepInView(kSignboardPlace + Vec2{0, 56}, {250, 130});

        // Counts only the bends without a bridge, so bridges leave no gaps in the rotation of
        // sights.
        int turn = 0;
        for (const RoadPlan::Bend& bend : m_Road.bends) {
            if (!bend.bridged) PlaceAcrossFrom(bend.apex, turn++);
        }
    }

    void PlaceAcrossFrom(Vec2 apex, int turn) {
        // The callbacks below capture this reference and not the builder, which no longer exists
        // when they run. The landscape itself must therefore last as long as the scenery.
        const Landscape& landscape = m_Landscape;
        const float across = apex.x < 0 ? 1 : -1;
        // The sights repeat in order: with three of them, turns 0 to 4 show 0, 1, 2, 0, 1. There
        // must be at least one, or the remainder is undefined.
        const Sight& sight = landscape.sights[turn % landscape.sights.size()];
        const Vec2 centre{across * m_Random.Range(70.0f, 110.0f), apex.y + 15};
        AddOrnament(centre,
                    [&sight, &landscape](GameObject& object) { BuildSight(object, sight, landscape); });
        KeepInView(centre, SizeOf(sight));

        const Vec2 wayside{across * 195, apex.y - 190};
        AddOrnament(wayside, [turn, &landscape](GameObject& object) {
            BuildWaysideOrnament(object, turn, landscape);
        });
        KeepInView(wayside + Vec2{0, 36}, {120, 90});

        // Clouds hang at turns 1, 4, 7 and so on.
        if (turn % 3 == 1) {
            GameObject& clouds = m_Root.AddInactiveChild("Clouds", {-150, apex.y - 150}, kCloudZ);
            clouds.drifts = true;
            ViewCuller::Instance().Watch(clouds, 0, 2.5f * kOverhang, BuildClouds);
        }
    }

    // The object stays an inactive, empty child until ViewCuller builds it. Room for it has to be
    // reserved by the caller now, since the props are sown before it exists.
    void AddOrnament(Vec2 position, ViewCuller::Builder build) {
        GameObject& object = m_Root.AddInactiveChild("Ornament", position, kOrnamentZ);
        ViewCuller::Instance().Watch(object, -kOverhang, kOverhang, std::move(build));
    }

    /// Keeps the props off an oval, as a circle at either end of it.
    void KeepInView(Vec2 centre, Vec2 size) {
        // The radius is half the shorter side, and the centres move apart along the longer one.
        // The signboard's 250 by 130 gives two circles of radius 65, set 60 units to the left and
        // right. A square gives the same circle twice.
        const float radius = std::min(size.x, size.y) / 2;
        const Vec2 toEnd = size / 2.0f - radius;
        m_Props.KeepInView(centre - toEnd, radius);
        m_Props.KeepInView(centre + toEnd, radius);
    }

    GameObject& m_Root;
    const RoadPlan& m_Road;
    const Landscape& m_Landscape;
    // Must stay declared before m_Props, whose constructor is handed it: members are initialised
    // in the order of their declaration.
    Random m_Random;
    PropScatterer m_Props;
};

// Works in coordinates whose y is 0 at the bridge, since AddRouteEnd places the object at the
// bridge's height.
void BuildRouteEnd(GameObject& end, Vec2 bridge, const Landscape& landscape) {
    end.AddChild("Ground", {}, kGroundZ)
        .Add<MeshRenderer>()
        .mesh.AddRect({{-kHalfWidth, 0}, {kHalfWidth, kRouteEndHeight}}, landscape.shadedGround);
    AddRiver(end, bridge, landscape.river);

    // Each row of clouds is paler than the one behind it, or they would merge into one white sheet.
    constexpr Vec2 kPitch{170, 62};
    constexpr Color kFarCloud = Color::Hex(0x7d6fd6);
    constexpr float kNearestRow = 120;
    std::vector<SpriteScatter::Item> clouds;
    const Sprite cloud = "map_cloud_1";
    Random random;
    // Five rows run from y = 368 at the back down to 120 at the front, in the order SpriteScatter
    // needs. The tint goes from kFarCloud at the back to white at the front.
    for (float y = kNearestRow + 4 * kPitch.y; y >= kNearestRow; y -= kPitch.y) {
        const Color tint = Lerp(kWhite, kFarCloud, (y - kNearestRow) / (4 * kPitch.y));
        // Each row starts up to one pitch outside the left edge, so that clouds of neighbouring
        // rows don't stand in columns.
        for (float x = -kHalfWidth - random.Range(0.0f, kPitch.x); x < kHalfWidth + kPitch.x; x += kPitch.x) {
            const Vec2 centre{x, y + random.Range(-8.0f, 8.0f)};
            clouds.push_back({cloud, Rect::Centred(centre, cloud.Size() * 1.3f), random.CoinFlip(), tint});
        }
    }
    end.AddChild("Clouds", {}, kPropZ).Add<SpriteScatter>(std::move(clouds));
    BuildSignboard(end.AddChild("Signboard", {0, 130}, kOrnamentZ), kRouteEndText);
}

}  // namespace

void AddScenery(GameObject& part, RoadPlan road, const Landscape& landscape, std::uint64_t seed) {
    // Taken before the road is moved into the callback, after which its height could not be relied
    // on.
    const float top = road.Height() + kOverhang;
    ViewCuller::Instance().Watch(part.AddInactiveChild("Scenery"), -kOverhang, top,
                                 [road = std::move(road), &landscape, seed](GameObject& scenery) {
                                     // The callback owns the road but only refers to the
                                     // landscape, which the caller must keep alive.
                                     SceneryBuilder{scenery, road, landscape, seed}.Build();
                                 });
}

void AddRouteEnd(GameObject& part, Vec2 bridge, const Landscape& landscape) {
    ViewCuller::Instance().Watch(part.AddInactiveChild("RouteEnd", {0, bridge.y}), -kOverhang,
                                 kRouteEndHeight, [x = bridge.x, &landscape](GameObject& end) {
                                     BuildRouteEnd(end, {x, 0}, landscape);
                                 });
}

}  // namespace snackvolt
