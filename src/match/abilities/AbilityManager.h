#pragma once

#include "core/stage/ColorType.h"
#include "core/stage/ItemType.h"
#include "core/stage/MissionInfo.h"
#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "match/board/BoardList.h"
#include "match/board/SqrDir.h"

namespace snackvolt {

class Item;
class Panel;
class RainbowItem;
struct SwappedPair;

/// Everything that bursts more than one cell: special pieces, pairs of them, boosters, a finished cake and a
/// dropped VurevAzu. It sits on the game field, so its abilities end with the stage.
///
/// An ability begins inside the call and goes on beside any number of others. It holds the turn until it is
/// over, and calls a `complete` that it is given exactly once. Some also freeze the board.
///
/// The code is split by topic over the AbilityManager*.cpp files, in the order of the sections below.
class AbilityManager final : public Component, public SceneInstance<AbilityManager> {
public:
    /// Seconds from one cell of a shot to the next.
    static constexpr float SerialBrustDelay = 0.08f;
    /// As a `brustTime`: SerialBrustDelay.
    static constexpr float kUsualPace = -1;

    // ---- Shots, rings and shakes ----

    /// Bursts `board`, which may be null, and the cells beyond it, `brustTime` apart (0 is a frame). A spiral
    /// or an item tree stops the shot.
    void Shot_Dir(Board* board, SQR_DIR dir, bool jam, float brustTime, ItemType type);
    /// The same with a quick start.
    void BigShot_Dir(Board* board, SQR_DIR dir, bool jam, ItemType type);
    /// Jolts every piece, by at most `power` world units.
    Routine Co_Shake(float power);

    // ---- Lines. None of them bursts `board` itself. ----

    void Ability_LineX(Board* board, ColorType color);
    void Ability_LineY(Board* board, ColorType color);
    /// The two diagonals.
    void Ability_Cross(Board* board, ColorType color);
    /// The four diagonal neighbours.
    void Ability_BonusCross(Board* board);

    // ---- Blasts ----

    /// `item` swells and flickers, and gives the blast its colour.
    void Ability_Bomb(Board* board, Item* item, int range, Action complete);
    /// The four cells beside `board`, after kBonusFuseTime.
    void Ability_BonusBomb(Board* board);
    static constexpr float kBonusFuseTime = 0.3f;
    /// A wave over the whole board. `board` is the cake's top left cell, and `complete` takes the cake away.
    void Ability_CakePanel(Board* board, Action complete);
    /// A cake's wave is rolling, so other cakes ignore the bursts next to them.
    bool IsCakeAbility() const { return m_CakeWaves > 0; }
    /// `complete` comes when `board` is ready for the new VurevAzu.
    void Ability_VurevAzu(Board* board, int range, Action complete);

    // ---- Rainbow ----

    /// The rainbow in `board` clears one of the stage's colours.
    void Ability_Rainbow(Board* board, Action complete);
    /// Clears the partner's colour.
    void Ability_RainbowNormal(const SwappedPair& pair);
    // The plain pieces of the partner's colour become its kind, and burst.
    void Ability_RainbowButterfly(const SwappedPair& pair);
    void Ability_RainbowLine(const SwappedPair& pair);
    void Ability_RainbowCross(const SwappedPair& pair);
    void Ability_RainbowBomb(const SwappedPair& pair);
    /// Clears the board.
    void Ability_RainbowRainbow(const SwappedPair& pair);

    // ---- Butterfly ----

    /// Sends a butterfly from `bd`. A line, cross or bomb that it carries as `combine` goes off where it
    /// lands.
    void Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    void Ability_ButterflyButterfly(const SwappedPair& pair);
    void Ability_LineXButterfly(const SwappedPair& pair);
    void Ability_LineYButterfly(const SwappedPair& pair);
    void Ability_CrossButterfly(const SwappedPair& pair);
    void Ability_BombButterfly(const SwappedPair& pair);

    // ---- Targets ----

    /// One of the cells where a butterfly helps most, or null. `isJam` says that it brings jam.
    static Board* GetFlyTargetBoard(bool isJam);
    /// Appends the cells where a hit serves a goal.
    static void GetMissionTargetBoards(MissionKind mskind, BoardList& list);
    /// Appends the cells of a cake that still take hits.
    static void GetRemainCakeBoard(const Panel& CakePanel_A, BoardList& list);

    // ---- Owl ----

    /// The owl in `board` turns three plain pieces into bombs, and sets them off.
    void Ability_Ghost(Board* board, Action complete);
    /// The partner bursts first, with whatever ability it has alone.
    void Ability_GhostPair(const SwappedPair& pair);

    // ---- Pairs of lines and bombs ----

    void Ability_LineLine(const SwappedPair& pair);
    void Ability_CrossLine(const SwappedPair& pair);
    void Ability_BombLine(const SwappedPair& pair);
    void Ability_BombCross(const SwappedPair& pair);
    void Ability_BombBomb(const SwappedPair& pair);

    // ---- Boosters. The caller starts the routine. ----

    /// Bursts the cell. Like CrossBomb, it has no use for `complete`.
    Routine Hammer(Board* board, Action complete);
    /// Bursts the cell, its row and its column.
    Routine CrossBomb(Board* board, Action complete);
    /// Clears the colour of the cell's piece.
    Routine ColorThunder(Board* board, Action complete);

private:
    struct Shot;
    struct BigShotPattern;

    /// A colour burst, as a rainbow piece or the lightning sets it off.
    struct ColorBrust {
        Board* board;  ///< Where it starts. Jam there spreads to every target.
        RainbowItem* rainbow;
        ColorType color;
        bool sparesBursting;
    };

    void OnEnable() override;

    /// Starts an ability, which holds the turn while it runs.
    void Run(Routine ability);
    /// The same, and nothing drops or matches meanwhile.
    void RunFrozen(Routine ability);
    Routine Co_Frozen(Routine ability);
    static void PlaySound(const char* clip);

    Routine Co_Shot(Shot shot);
    void ShootFrom(const Board& board, SQR_DIR dir, ItemType type);
    static void BrustSpreadingJam(const BoardList& cells, const Board& source, ItemType type);
    Routine Co_BrustRings(Board* centre, int range, float interval, ItemType type);
    Routine Co_SwellAndBlow(SwappedPair pair);

    Routine Co_Ability_Bomb(Board* board, Item* item, int range, Action complete);
    Routine Co_Ability_BonusBomb(Board* board);
    Routine Co_Ability_CakePanel(Board* board, Action complete);
    Routine Co_Ability_VurevAzu(Board* board, int range, Action complete);

    Routine Co_Ability_RainBowColorBrust(ColorBrust brust, Action complete);
    Routine Co_Ability_RainBowChangeItem(SwappedPair pair, ItemType type);
    Routine Co_Ability_RainbowRainbow(SwappedPair pair);

    Routine Co_Ability_Butterfly(Board* bd, ColorType color, ItemType combine);
    void CarryOff(const SwappedPair& pair, ItemType cargo);

    Routine Co_Ability_Ghost(Board* board, Action complete);

    Routine Co_BigShots(SwappedPair pair, const BigShotPattern* pattern);
    Routine Co_Ability_BombBomb(SwappedPair pair);

    /// Abilities overlap, so these count: the board thaws when the last one that froze it has ended.
    int m_Freezes = 0;
    int m_CakeWaves = 0;
};

}  // namespace snackvolt
