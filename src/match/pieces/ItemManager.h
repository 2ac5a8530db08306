#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/stage/Stage.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/Template.h"

namespace snackvolt {

class Board;
class Item;

/// The piece factory. It also decides when a new piece is an obstacle in place of a plain one.
class ItemManager final : public Component, public SceneInstance<ItemManager> {
public:
    ItemManager();

    /// Loads the weight tables unless it has them. Throws DataError.
    void LoadTables();
    /// Forgets the spawns of the stage before.
    void Init();
    /// Returns every plain piece to the pool.
    void Init_ObjectPool_Item();

    /// An active piece under the game field, still to be given its Init. Null for a type that is no piece.
    Item* CreateItem(ItemType type);

    /// Whether the next piece in `bd` is to be a spiral, donut, time bomb, mystery box, chameleon or key.
    /// A yes is binding: it is counted, and the caller must create the piece. `istop` is false under a
    /// creator.
    bool IsCreate(ItemType type, const Board& bd, bool istop);
    /// Counts a spawn of one of those six kinds.
    void ItemCreateApply(ItemType type);
    /// The player has made a move.
    void IntervalApply();

    std::optional<MysteryData> m_MysteryData;
    /// Empty when the table is missing; item trees then leave plain pieces.
    std::optional<S_TreeData> m_S_TreeData;

private:
    struct SpawnCounter {
        int Interval = 0;  ///< Moves since the last one in which the kind spawned.
        int SpawnCnt = 0;  ///< Spawns since the last move.
    };
    static constexpr int kSpawnedKinds = 6;

    const Template* TemplateOf(ItemType type) const;

    /// One for each row of ItemKind::All.
    std::vector<Template> List_Item;
    std::array<SpawnCounter, kSpawnedKinds> m_Counters;
};

}  // namespace snackvolt
