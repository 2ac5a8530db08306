/*
 * Checks the outline mesh that Border::CreateBorderMesh draws round a set of floor cells. The
 * cells come from small text pictures or from a seeded Random, and OutlineOf gives them all the
 * same sizes, with a block of 1 so that positions are in cells. The tests then read the mesh back
 * in three ways: how many loops it has, which cell sides its long quads follow, and which way its
 * texture faces. This depends on the mesh being strips, with six indices to a quad.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/Math.h"
#include "engine/Random.h"
#include "match/effects/Border.h"

namespace snackvolt {
namespace {

using Rows = std::vector<std::string>;

constexpr float kLineWidth = 0.2f;

std::vector<Point> FloorOf(const Rows& rows) {
    std::vector<Point> floor;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == 'o') floor.push_back({x, y});
        }
    }
    return floor;
}

Mesh OutlineOf(const std::vector<Point>& floor) {
    return Border::CreateBorderMesh(floor, /*blockSize=*/1, /*round=*/0.1f, kLineWidth, /*lineUVScale=*/1);
}

/// A strip has two vertices more than it has triangles.
int LoopsIn(const Mesh& mesh) {
    // Each loop is one strip and adds 2 to the difference. Two loops of four quads have 20
    // vertices and 16 triangles, and (20 - 16) / 2 = 2.
    return static_cast<int>(mesh.vertices.size() - mesh.triangles.size() / 3) / 2;
}

/// The middles of the cell sides that the line runs along, in half cells.
using Sides = std::multiset<std::pair<int, int>>;

Sides SidesUnder(const Mesh& mesh) {
    Sides sides;
    for (std::size_t quad = 0; quad < mesh.triangles.size(); quad += 6) {
        // The quad's first index leads to four vertices in a row: two across the line at its
        // start, then two at its end.
        const Mesh::Vertex* corners = &mesh.vertices[mesh.triangles[quad]];
        const Vec2 from = (corners[0].position + corners[1].position) / 2.0f;
        const Vec2 to = (corners[2].position + corners[3].position) / 2.0f;
        // The sum of both ends is twice the middle, hence half cells. The short quads that round a
        // corner are left out.
        if (Length(to - from) > 0.5f) sides.emplace(std::lround(from.x + to.x), std::lround(from.y + to.y));
    }
    return sides;
}

Sides OpenSidesOf(const std::vector<Point>& floor) {
    Sides sides;
    for (const Point cell : floor) {
        for (const Point way : {Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}}) {
            // The right side of cell (1, 0) becomes (3, 0), the same key that SidesUnder gives.
            // With multisets, a side drawn twice fails just as a missing one does.
            if (std::ranges::count(floor, Point{cell.x + way.x, cell.y + way.y}) == 0)
                sides.emplace(2 * cell.x + way.x, 2 * cell.y + way.y);
        }
    }
    return sides;
}

// Floors that touch at a corner share one loop, but holes that do so keep one each: two holes and
// the outer edge make 3.
TEST(Border, DrawsOneLoopForEachFloorAndEachHole) {
    const struct {
        const char* name;
        Rows rows;
        int loops;
    } kCases[] = {
        {"no floor", {"..."}, 0},
        {"full", {"ooo", "ooo"}, 1},
        {"a hole", {"ooo", "o.o", "ooo"}, 2},
        {"a bay is no hole", {"o.o", "o.o", "ooo"}, 1},
        {"two floors", {"...", "o.o"}, 2},
        {"floors that share a corner", {"o.", ".o"}, 1},
        {"holes that share a corner", {"oooo", "o.oo", "oo.o", "oooo"}, 3},
        {"an island in a lake", {"ooooo", "o...o", "o.o.o", "o...o", "ooooo"}, 3},
    };
    for (const auto& [name, rows, loops] : kCases)
        EXPECT_EQ(LoopsIn(OutlineOf(FloorOf(rows))), loops) << name;
}

// Random floors are full of groups that join late, and of islands that touch a lake's shore by a corner.
TEST(Border, RunsOnceAlongEveryOpenSideOfAnyFloor) {
    Random random{7};
    for (int board = 0; board < 300; ++board) {
        std::vector<Point> floor;
        const float density = random.Range(0.3f, 0.85f);
        for (int index = 0; index < 81; ++index) {
            if (random.Value() < density) floor.push_back({index % 9, index / 9});
        }
        ASSERT_EQ(SidesUnder(OutlineOf(floor)), OpenSidesOf(floor)) << "board " << board;
    }
}

TEST(Border, TurnsTheTopOfItsTextureToTheFloorAlsoRoundAHole) {
    const std::vector<Point> floor = FloorOf({"ooo", "o.o", "ooo"});
    for (const Mesh::Vertex& vertex : OutlineOf(floor).vertices) {
        // Rounding finds the cell that the vertex lies over: 0.4 gives 0 and 0.6 gives 1. Over a
        // hole the cell is no floor, so uv.y must not be 1 there.
        const Point cell{static_cast<int>(std::lround(vertex.position.x)),
                         static_cast<int>(std::lround(vertex.position.y))};
        EXPECT_EQ(std::ranges::count(floor, cell) == 1, vertex.uv.y == 1)
            << vertex.position.x << ", " << vertex.position.y;
    }
}

}  // namespace
}  // namespace snackvolt
