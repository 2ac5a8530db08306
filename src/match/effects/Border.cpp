#include "match/effects/Border.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace snackvolt {
namespace {

/// Over the floor tiles, whose corners the line rounds off, and under everything else.
constexpr float kDepth = 0.95f;
constexpr float kHundredths = 100;
/// As a share of the corners' radius.
constexpr float kSmoothing = 0.25f;

constexpr Point kLeft{-1, 0};
constexpr Point kUp{0, -1};
constexpr Point kRight{1, 0};
constexpr Point kDown{0, 1};

/// Gives `label` to a cell and to all that hangs on it.
void Flood(ListMeshInfo& grid, MeshInfo& first, int label, bool dir8) {
    first.Label = label;
    std::vector<const MeshInfo*> pending{&first};
    while (!pending.empty()) {
        const MeshInfo& cell = *pending.back();
        pending.pop_back();
        for (int down = -1; down <= 1; ++down) {
            for (int across = -1; across <= 1; ++across) {
                if (!dir8 && across != 0 && down != 0) continue;
                MeshInfo* next = grid.At(cell.x + across, cell.y + down);
                if (next == nullptr || !next->Exist || next->Label != 0) continue;
                next->Label = label;
                pending.push_back(next);
            }
        }
    }
}

/// The way on from a window, with the group on the right hand.
Point NextStep(int window, Point previous, bool dir8) {
    switch (window) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kUp;
        case 4:
        case 12:
        case 13: return kRight;
        // Two cells meet at a corner. The line crosses over to the other only where that joins them.
        case 5: return (previous == kDown) == dir8 ? kRight : kLeft;
        case 10: return (previous == kLeft) == dir8 ? kDown : kUp;
        default: return kDown;
    }
}

/// Cuts every bend of a closed path into two gentler ones, `cut` before and after it. The line is so wide
/// that a corner of three points would look chipped.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& path, float cut) {
    constexpr float kStraight = 1e-3f;
    std::vector<Vec2> smooth;
    const std::size_t last = path.size() - 1;
    for (std::size_t index = 0; index < last; ++index) {
        const Vec2 point = path[index];
        const Vec2 back = Normalized(path[index == 0 ? last - 1 : index - 1] - point);
        const Vec2 ahead = Normalized(path[index + 1] - point);
        if (Length(back + ahead) < kStraight) {
            smooth.push_back(point);
        } else {
            smooth.insert(smooth.end(), {point + back * cut, point + ahead * cut});
        }
    }
    smooth.push_back(smooth.front());
    return smooth;
}

bool ReachesEdge(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(
        grid.cells, [&](const MeshInfo& cell) { return cell.Label == label && grid.IsOnEdge(cell); });
}

}  // namespace

Border& Border::AddTo(GameObject& gameField) {
    GameObject& object = gameField.AddChild("Border", {}, kDepth);
    object.localScale = {1, -1};  // Rows run downwards.
    return object.Add<Border>(object.Add<MeshRenderer>("board_outline"));
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    m_Renderer.mesh = CreateBorderMesh(data, BlockPixel / kHundredths, round / kHundredths,
                                       lineWidth / kHundredths, lineUVScale);
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                              float lineUVScale) {
    Mesh outline;
    if (data.empty()) return outline;
    const auto [top, bottom] = std::ranges::minmax(data, {}, &Point::y);
    ListMeshInfo grid{std::ranges::max(data, {}, &Point::x).x, top.y, bottom.y};
    for (const Point& cell : data)
        grid.At(cell.x, cell.y)->Exist = true;

    const auto addLoop = [&](int label, bool isFloor) {
        std::vector<Vec2> path;
        for (const Point& window : DetectingMarchingSquares(grid, label, /*dir8=*/isFloor))
            path.push_back((Vec2{window.x, window.y} + 0.5f) * blockSize);
        // Round a hole the floor lies on the other hand, so the texture is turned over.
        outline.Append(CreateLineMesh(Smoothed(MakeRound(path, round), round * kSmoothing), lineWidth,
                                      lineUVScale, /*flipY=*/!isFloor,
                                      /*closed=*/true, LineOffset::Centered));
    };

    const int floors = ConnectedComponentLabeling(grid, /*dir8=*/true);
    for (int label = 1; label <= floors; ++label)
        addLoop(label, /*isFloor=*/true);

    for (MeshInfo& cell : grid.cells)
        cell.Exist = !cell.Exist;
    const int gaps = ConnectedComponentLabeling(grid, /*dir8=*/false);
    for (int label = 1; label <= gaps; ++label) {
        if (!ReachesEdge(grid, label)) addLoop(label, /*isFloor=*/false);
    }
    return outline;
}

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    for (MeshInfo& cell : data.cells)
        cell.Label = 0;
    int labels = 0;
    for (MeshInfo& cell : data.cells) {
        if (cell.Exist && cell.Label == 0) Flood(data, cell, ++labels, dir8);
    }
    return labels;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    return (data.LabelAt(x, y) == label ? 1 : 0) | (data.LabelAt(x + 1, y) == label ? 2 : 0) |
           (data.LabelAt(x + 1, y + 1) == label ? 4 : 0) | (data.LabelAt(x, y + 1) == label ? 8 : 0);
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label, bool dir8) {
    const auto first = std::ranges::find(data.cells, label, &MeshInfo::Label);
    if (label == 0 || first == data.cells.end()) return {};

    std::vector<Point> path{{first->x - 1, first->y - 1}};
    Point step;
    do {
        const Point window = path.back();
        step = NextStep(CheckMarchingSquare(data, window.x, window.y, label), step, dir8);
        path.push_back({window.x + step.x, window.y + step.y});
    } while (path.back() != path.front());
    return path;
}

}  // namespace snackvolt
