#pragma once

#include "match/abilities/AbilityManager.h"
#include "support/StageTest.h"

namespace snackvolt {

/// Stages in which a few pieces stand among filler that never falls, so that the gaps show what has burst.
class AbilityTest : public StageTest {
protected:
    using Placements = std::vector<std::pair<Point, std::string>>;

    static constexpr Point kCentre{4, 4};
    static constexpr Point kBeside{3, 4};

    static Stage StillStage(const Placements& placements) {
        std::vector<std::vector<std::string>> words(Stage::kSide,
                                                    std::vector<std::string>(Stage::kSide, "."));
        for (const auto& [cell, word] : placements)
            words[cell.y][cell.x] = word;

        Picture picture(Stage::kSide);
        for (int y = 0; y < Stage::kSide; ++y) {
            for (const std::string& word : words[y])
                picture[y] += word + " ";
        }
        return WithoutFalling(StageFrom(picture));
    }

    /// Adds goals in front of the one that keeps the stage from being won.
    static Stage WithMoreGoals(const Stage& stage, std::vector<MissionInfo> goals) {
        goals.push_back(stage.missionInfo.back());
        return WithGoals(stage, goals);
    }

    /// The cells that pass a test, in board order.
    template <class Test>
    static std::vector<Point> CellsWhere(Test test) {
        std::vector<Point> cells;
        for (const Board* cell : Match().m_ListBoard) {
            if (std::invoke(test, *cell)) cells.push_back({cell->X, cell->Y});
        }
        return cells;
    }
    static std::vector<Point> EmptyCells() { return CellsWhere(&Board::IsNowItemEmpty); }

    static AbilityManager& Abilities() { return AbilityManager::Instance(); }
};

}  // namespace snackvolt
