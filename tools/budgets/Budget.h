#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/stage/Stage.h"

namespace snackvolt {

/// A figure that the game has to keep to.
struct Budget {
    enum class Bound { AtMost, AtLeast };

    std::string_view name;
    std::string_view unit;
    double limit;
    Bound bound = Bound::AtMost;

    bool IsMetBy(double figure) const { return bound == Bound::AtMost ? figure <= limit : figure >= limit; }
};

/// One run of the game, which gives a figure for each of its budgets. It has a new process to itself.
struct Measurement {
    std::vector<Budget> budgets;
    std::function<std::vector<double>()> take;
};

/// What frames cost: FrameMeasurements.cpp.
std::vector<Measurement> FrameMeasurements();
/// Speed of play, launch and memory: ProcessMeasurements.cpp.
std::vector<Measurement> ProcessMeasurements();
/// What the game costs in a window without a graphics card: WindowMeasurements.cpp.
std::vector<Measurement> WindowMeasurements();

/// A plain stage whose goals ask for `count` pieces of each of four colours, so that every piece that bursts
/// flies to the HUD: the most that a stage can ask of it.
Stage StageWithColorGoals(int count);

}  // namespace snackvolt
