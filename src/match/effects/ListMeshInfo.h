#pragma once

#include <vector>

namespace snackvolt {

/// One cell of the grid that the board's outline is traced on.
struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;
    int Label = 0;  ///< Cells that hang together share one; 0 is none.
};

/// The cells from column 0 to `maxX` and from row `minY` to `maxY`, row by row.
class ListMeshInfo {
public:
    ListMeshInfo(int maxX, int minY, int maxY) : m_MaxX(maxX), m_MinY(minY), m_MaxY(maxY) {
        for (int y = minY; y <= maxY; ++y) {
            for (int x = 0; x <= maxX; ++x)
                cells.push_back({x, y});
        }
    }

    std::vector<MeshInfo> cells;

    /// Null off the grid.
    MeshInfo* At(int x, int y) { return Holds(x, y) ? &cells[IndexOf(x, y)] : nullptr; }
    int LabelAt(int x, int y) const { return Holds(x, y) ? cells[IndexOf(x, y)].Label : 0; }
    bool IsOnEdge(const MeshInfo& cell) const {
        return cell.x == 0 || cell.x == m_MaxX || cell.y == m_MinY || cell.y == m_MaxY;
    }

private:
    bool Holds(int x, int y) const { return x >= 0 && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }
    int IndexOf(int x, int y) const { return x + (y - m_MinY) * (m_MaxX + 1); }

    int m_MaxX;
    int m_MinY;
    int m_MaxY;
};

}  // namespace snackvolt
