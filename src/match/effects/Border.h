#pragma once

#include <vector>

#include "engine/graphics/MeshRenderer.h"
#include "match/board/Point.h"
#include "match/effects/ListMeshInfo.h"

namespace snackvolt {

/// The rounded line round the floor: one loop for each group of floor cells, and one for each hole in it.
/// In its mesh y grows with the row, and cell (x, y) is centred on (x, y) times the cell size.
class Border final : public Component {
public:
    /// Where a line lies beside its path.
    enum class LineOffset { Centered, Inner, Outer };

    /// Adds the outline to the game field, placed over its cells.
    static Border& AddTo(GameObject& gameField);

    explicit Border(MeshRenderer& renderer) : m_Renderer(renderer) {}

    // In hundredths of a world unit.
    float BlockPixel = 72;
    float round = 12;
    float lineWidth = 30;
    /// Repeats of the texture in a world unit of line.
    float lineUVScale = 1;

    /// Outlines these floor cells, in place of the last ones.
    void SetBorderMesh(const std::vector<Point>& data);

    static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round,
                                 float lineWidth, float lineUVScale);

    /// Numbers the groups of cells that exist, from 1, and returns the last number. With `dir8`, cells that
    /// share only a corner hang together too.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// Which cells of the 2 x 2 window at (x, y) have the label: 1, 2, 4 and 8, clockwise from the top left.
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    /// The windows along a group's outer edge, clockwise, with the first one again at the end. Empty when no
    /// cell has the label. `dir8` must be what the cells were labelled with.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8);

    /// Turns each right angle of a closed path into three points.
    static std::vector<Vec2> MakeRound(const std::vector<Vec2>& vec, float radius);
    /// A mitred strip along a path, two vertices for each point. A closed path ends on its first point.
    static Mesh CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                               bool closed, LineOffset Loffset);

private:
    MeshRenderer& m_Renderer;
};

}  // namespace snackvolt
