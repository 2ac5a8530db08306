#pragma once

#include <string>

namespace snackvolt {

class Painter;
struct Screen;

/// The drawings that fill a window of another shape than the design area. Without them the rest is black.
struct Surround {
    /// Tiled.
    std::string pattern = "surround_pattern";
    /// Stretched along the design area's sides, as drawn for the right one.
    std::string edge = "surround_edge";

    void Paint(Painter& painter, const Screen& screen) const;
};

}  // namespace snackvolt
