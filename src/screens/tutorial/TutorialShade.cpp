#include "screens/tutorial/TutorialShade.h"

#include <algorithm>

#include "engine/Screen.h"
#include "screens/kit/Kit.h"

namespace snackvolt {
namespace {

/// Edges that are closer than this count as one, so that rounding leaves no seam between two cells.
constexpr float kSeam = 0.25f;
/// Keeps the pointer off a hole's very edge, where rounding could hand it to the cell next door.
constexpr float kPointerInset = 1;
constexpr float kCornerRadius = 14;
constexpr int kCornerSteps = 6;
constexpr float kRimWidth = 4;
constexpr float kGlowWidth = 12;
constexpr Color kRimColor = Color::Hex(0xfff3c4);
constexpr Color kGlowColor = Kit::kSunlight.WithAlpha(0.6f);

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

/// The places along one axis at which the screen or a hole begins or ends.
std::vector<float> GridLines(const std::vector<Rect>& holes, int axis) {
    std::vector<float> lines{-kDesignSize[axis] / 2, kDesignSize[axis] / 2};
    for (const Rect& hole : holes)
        lines.insert(lines.end(), {hole.min[axis], hole.max[axis]});
    std::ranges::sort(lines);
    lines.erase(
        std::unique(lines.begin(), lines.end(), [](float low, float high) { return high - low < kSeam; }),
        lines.end());
    return lines;
}

void AddTriangle(Mesh& mesh, Mesh::Vertex first, Mesh::Vertex second, Mesh::Vertex third) {
    for (const Mesh::Vertex& vertex : {first, second, third}) {
        mesh.triangles.push_back(static_cast<int>(mesh.vertices.size()));
        mesh.vertices.push_back(vertex);
    }
}

/// A point of a hole's outline, and the way to a line that runs 1 outside it.
struct OutlinePoint {
    Vec2 position;
    Vec2 outward;

    Mesh::Vertex Out(float distance, Color color) const {
        return {.position = position + outward * distance, .color = color};
    }
};

/// Draws the rim and its glow between two points.
void AddRim(Mesh& mesh, OutlinePoint from, OutlinePoint to) {
    const auto addBand = [&](float near, Color nearColor, float far, Color farColor) {
        AddTriangle(mesh, from.Out(near, nearColor), to.Out(near, nearColor), to.Out(far, farColor));
        AddTriangle(mesh, from.Out(near, nearColor), to.Out(far, farColor), from.Out(far, farColor));
    };
    addBand(-1, kRimColor.WithAlpha(0), 0, kRimColor);
    addBand(0, kRimColor, kRimWidth - 1, kRimColor);
    addBand(kRimWidth - 1, kRimColor, kRimWidth, kGlowColor);
    addBand(kRimWidth, kGlowColor, kRimWidth + kGlowWidth, kGlowColor.WithAlpha(0));
}

/// The darkness and the rims of one set of holes. The screen is cut into a grid along every hole's edges, so
/// each tile is wholly lit or wholly dark.
class ShadeMesh {
public:
    ShadeMesh(const TutorialShade& shade, const std::vector<Rect>& holes)
        : m_Shade(shade), m_Columns(GridLines(holes, 0)), m_Rows(GridLines(holes, 1)) {}

    Mesh Build() {
        for (int y = 0; y + 1 < std::ssize(m_Rows); ++y) {
            for (int x = 0; x + 1 < std::ssize(m_Columns); ++x)
                AddTile({x, y});
        }
        m_Darkness.Append(m_Rims);
        return std::move(m_Darkness);
    }

private:
    using Tile = glm::ivec2;

    Rect AreaOf(Tile tile) const {
        return {{m_Columns[tile.x], m_Rows[tile.y]}, {m_Columns[tile.x + 1], m_Rows[tile.y + 1]}};
    }

    bool IsLit(Tile tile) const {
        const bool onGrid = tile.x >= 0 && tile.y >= 0 && tile.x + 1 < std::ssize(m_Columns) &&
                            tile.y + 1 < std::ssize(m_Rows);
        return onGrid && m_Shade.IsLit(AreaOf(tile).Centre());
    }

    void AddTile(Tile tile) {
        if (!IsLit(tile)) {
            m_Darkness.AddRect(AreaOf(tile), Kit::kBackdrop);
            return;
        }
        for (const Tile outward : {Tile{1, 0}, Tile{0, 1}, Tile{-1, 0}, Tile{0, -1}}) {
            const Tile along{LeftOf(outward)};
            const auto isEdge = [&](Tile at) { return IsLit(at) && !IsLit(at + outward); };
            // A straight edge is drawn whole, from its first tile.
            if (!isEdge(tile) || isEdge(tile - along)) continue;
            Tile last = tile;
            while (isEdge(last + along))
                last += along;
            AddEdge(tile, last, outward);
        }
    }

    /// Draws an edge anticlockwise round its hole, with the corner at its end.
    void AddEdge(Tile first, Tile last, Vec2 outward) {
        const Vec2 along = LeftOf(outward);
        const Vec2 start = AreaOf(first).Centre() + AreaOf(first).Size() * (outward - along) / 2.0f;
        const Vec2 end = AreaOf(last).Centre() + AreaOf(last).Size() * (outward + along) / 2.0f;
        // Where the light goes on past an end, the outline turns outwards, in a mitre.
        const bool startsRound = !IsLit(first - Tile{along});
        const bool endsRound = !IsLit(last + Tile{along});
        AddRim(m_Rims,
               startsRound ? OutlinePoint{start + along * kCornerRadius, outward}
                           : OutlinePoint{start, outward + along},
               endsRound ? OutlinePoint{end - along * kCornerRadius, outward}
                         : OutlinePoint{end, outward - along});
        if (endsRound) AddRoundCorner(end, outward);
    }

    void AddRoundCorner(Vec2 corner, Vec2 outward) {
        const Vec2 along = LeftOf(outward);
        const Vec2 centre = corner - (outward + along) * kCornerRadius;
        const auto pointAt = [&](int step) {
            const Vec2 turn = Direction(90.0f * static_cast<float>(step) / kCornerSteps);
            const Vec2 normal = outward * turn.x + along * turn.y;
            return OutlinePoint{centre + normal * kCornerRadius, normal};
        };
        for (int step = 0; step < kCornerSteps; ++step) {
            const OutlinePoint from = pointAt(step);
            const OutlinePoint to = pointAt(step + 1);
            AddTriangle(m_Darkness, {.position = corner, .color = Kit::kBackdrop},
                        from.Out(0, Kit::kBackdrop), to.Out(0, Kit::kBackdrop));
            AddRim(m_Rims, from, to);
        }
    }

    const TutorialShade& m_Shade;
    std::vector<float> m_Columns;
    std::vector<float> m_Rows;
    Mesh m_Darkness;
    Mesh m_Rims;
};

}  // namespace

TutorialShade& TutorialShade::AddTo(GameObject& parent) {
    GameObject& object = parent.AddChild("Shade");
    TutorialShade& shade = object.Add<TutorialShade>(object.Add<MeshRenderer>());
    AddBlocker(object).filter = [&shade](Vec2 point) { return !shade.IsLit(point, kPointerInset); };
    return shade;
}

void TutorialShade::SetHoles(std::vector<Rect> holes) {
    m_Holes = std::move(holes);
    m_Renderer.mesh = ShadeMesh{*this, m_Holes}.Build();
}

bool TutorialShade::IsLit(Vec2 point, float inset) const {
    return std::ranges::any_of(m_Holes, [=](const Rect& hole) {
        return Rect{hole.min + inset, hole.max - inset}.Contains(point);
    });
}

}  // namespace snackvolt
