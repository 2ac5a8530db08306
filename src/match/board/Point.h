#pragma once

namespace snackvolt {

/// The coordinates of a cell: x from the left, y from the top.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

}  // namespace snackvolt
