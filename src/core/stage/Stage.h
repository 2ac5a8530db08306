#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/stage/ColorType.h"
#include "core/stage/DropDir.h"
#include "core/stage/ItemType.h"
#include "core/stage/MissionInfo.h"
#include "core/stage/MysteryData.h"
#include "core/stage/PanelData.h"
#include "core/stage/S_TreeData.h"

namespace snackvolt {

/// One stage as its file stores it. A plain value: DataManager reads and writes it, and whoever asked owns
/// it. Cells are indexed x + 9 * y, with y running from the top down.
struct Stage {
    static constexpr int kSide = 9;
    static constexpr int kCellCount = kSide * kSide;
    static constexpr int kBaubleCount = 4;

    template <class T>
    using PerCell = std::array<T, kCellCount>;
    /// One flag for each column, or for each row.
    using SpawnLine = std::array<bool, kSide>;

    template <std::size_t Count, class T>
    static constexpr std::array<T, Count> Filled(T value) {
        std::array<T, Count> values{};
        values.fill(value);
        return values;
    }

    // The board.
    std::vector<std::vector<DROP_DIR>> DropDirs;  ///< For each cell, its main direction first.
    bool isUseGravity = false;  ///< False: DropDirs is ignored and everything falls straight down.
    PerCell<Pannels> panels;
    PerCell<ItemType> items = Filled<kCellCount>(ItemType::Normal);
    PerCell<ColorType> colors = Filled<kCellCount>(ColorType::None);
    std::vector<int> focus;  ///< The cells that the focus display highlights.

    // The columns in which each kind of piece may appear.
    SpawnLine defaultSpawnLine{};
    SpawnLine foodSpawnLine{};
    SpawnLine SpiralSpawnLine{};
    SpawnLine DonutSpawnLine{};
    SpawnLine TimeBombSpawnLine{};
    SpawnLine MysterySpawnLine{};
    SpawnLine ChameleonSpawnLine{};
    SpawnLine KeySpawnLine{};

    // The matching rows. A stage without its own gravity stores null for them, which reads as every row.
    SpawnLine defaultSpawnLineY = Filled<kSide>(true);
    SpawnLine foodSpawnLineY = Filled<kSide>(true);
    SpawnLine SpiralSpawnLineY = Filled<kSide>(true);
    SpawnLine DonutSpawnLineY = Filled<kSide>(true);
    SpawnLine TimeBombSpawnLineY = Filled<kSide>(true);
    SpawnLine MysterySpawnLineY = Filled<kSide>(true);
    SpawnLine ChameleonSpawnLineY = Filled<kSide>(true);
    SpawnLine KeySpawnLineY = Filled<kSide>(true);

    std::array<bool, kColorCount> appearColor{};  ///< RED to ORANGE.

    // Stars, moves and goals.
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    int limit_Move = 0;
    MissionType missionType = MissionType::OrderN;  ///< The family that the goal preview announces.
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    bool isScoreMission = false;
    std::vector<MissionInfo> missionInfo;  ///< In display order.

    // Spawning: the fewest wanted and the most allowed on the board, the moves between spawn periods, and the
    // spawns in each period.
    int food_MaxExist = 0, food_Interval = 0, food_SpawnCnt = 0;
    int Spiral_MinExist = 0, Spiral_MaxExist = 0, Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0, Donut_MaxExist = 0, Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0, TimeBomb_MaxExist = 0, TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0, Bear_Interval = 0;
    int IceCream_Interval = 1, IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0, Mystery_MaxExist = 0, Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0, Chameleon_MaxExist = 0, Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0, Key_MaxExist = 0, Key_Interval = 0, Key_SpawnCnt = 0;

    // What the trees leave behind.
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    std::array<ItemType, kBaubleCount> BaubleTreeItem = Filled<kBaubleCount>(ItemType::Line_X);
    std::array<ColorType, kBaubleCount> BaubleTreeItemColor = Filled<kBaubleCount>(ColorType::Rnd);

    /// Makes U the main direction of every cell.
    void CreateGravity();

    bool operator==(const Stage&) const = default;
};

}  // namespace snackvolt
