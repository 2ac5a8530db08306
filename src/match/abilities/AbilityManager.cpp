// What the abilities share: how they run, and their shots, rings and shakes.

#include "match/abilities/AbilityManager.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "engine/Random.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"

namespace snackvolt {
namespace {

/// From the first cell of a big shot to its second.
constexpr float kBigShotStart = 0.04f;
// About 1.4 times the straight start, as the step to a diagonal neighbour is about 1.4 times as
// long.
constexpr float kBigShotDiagonalStart = 0.056f;

constexpr int kShakeFrames = 6;
constexpr float kLeastShake = 0.02f;

// The hold is a local of this routine, so it lasts across every wait of the ability and goes when
// the ability ends.
Routine Co_HoldingTurn(Routine ability) {
    const TurnHold hold = MatchManager::Instance().HoldTurn();
    co_await ability;
}

// Asked after the cell has been hit, so the piece or panel that stops a shot still takes it, and
// only the cells beyond are spared.
bool StopsShot(const Board& cell) {
    return cell.Holds(ItemType::Spiral) || cell.GetPanel(PanelType::S_Tree) != nullptr;
}

// Draws from Looks, not from the Rules numbers that pick the owl's prey. `power` shouldn't be
// below kLeastShake; when they are equal, only the sign varies.
float RandomJolt(float power) {
    const float sign = Random::Looks().Sign();
    return sign * Random::Looks().Range(kLeastShake, power);
}

// Moves the sprite inside the piece, not the piece itself, so a shake doesn't disturb the position
// that a slide sets.
void OffsetPieces(Vec3 offset) {
    for (const Board* cell : MatchManager::Instance().m_ListBoard) {
        if (cell->IsItemExist()) cell->m_Item->m_SpriteRender->Object().localPosition = offset;
    }
}

}  // namespace

struct AbilityManager::Shot {
    Board* first;
    SQR_DIR dir;
    bool jam;
    ItemType type;
    float firstPause;
    float pause;
};

// A routine that ended with its stage never reached its decrement, so the counts start afresh.
void AbilityManager::OnEnable() {
    m_Freezes = m_CakeWaves = 0;
}

void AbilityManager::Run(Routine ability) {
    StartRoutine(Co_HoldingTurn(std::move(ability)));
}

// The freeze is nested inside the hold, so the board thaws before the turn is let go.
void AbilityManager::RunFrozen(Routine ability) {
    Run(Co_Frozen(std::move(ability)));
}

Routine AbilityManager::Co_Frozen(Routine ability) {
    MatchManager& match = MatchManager::Instance();
    ++m_Freezes;
    match.SpecialEffect = true;
    co_await ability;
    // With two frozen abilities the count is 2; the first to end leaves 1 and the board stays
    // frozen, the second leaves 0 and thaws it.
    match.SpecialEffect = --m_Freezes > 0;
}

void AbilityManager::PlaySound(const char* clip) {
    SoundManager::Instance().PlayEffect(clip);
}

void AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, bool jam, float brustTime, ItemType type) {
    // Only a negative time means the usual pace. Zero is kept, and is a valid pace.
    const float pause = brustTime >= 0 ? brustTime : SerialBrustDelay;
    Run(Co_Shot({board, dir, jam, type, pause, pause}));
}

void AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, bool jam, ItemType type) {
    if (dir == SQR_DIR::NONE) return;
    const float start = std::ranges::count(kDiagonals, dir) > 0 ? kBigShotDiagonalStart : kBigShotStart;
    Run(Co_Shot({board, dir, jam, type, start, SerialBrustDelay}));
}

Routine AbilityManager::Co_Shot(Shot shot) {
    // A null first cell ends the loop at once, so callers can pass the neighbour of an edge cell
    // unchecked. A straight big shot hits its cells at 0, 0.04, 0.12 and 0.20 seconds.
    for (Board* cell = shot.first; cell != nullptr; cell = cell->Neighbour(shot.dir)) {
        cell->Brust(/*rangebrust=*/true, 0, /*sound=*/true, /*comboscore=*/false, shot.type);
        if (StopsShot(*cell)) break;
        // Whether the jam goes on is decided cell by cell, and the answer is carried to the next
        // one.
        shot.jam = cell->JamPanelCreateCountinue(shot.jam);
        co_await Seconds{cell == shot.first ? shot.firstPause : shot.pause};
    }
}

void AbilityManager::BrustSpreadingJam(const BoardList& cells, const Board& source, ItemType type) {
    for (Board* cell : cells) {
        cell->Brust(/*rangebrust=*/true, 0, /*sound=*/true, /*comboscore=*/false, type);
        if (source.m_IsJamBoard) cell->JamPanelCreate();
    }
}

// Unless the board is frozen it keeps falling, so a piece that arrives after its ring went off is spared.
Routine AbilityManager::Co_BrustRings(Board* centre, int range, float interval, ItemType type) {
    for (int radius = 1; radius <= range; ++radius) {
        BrustSpreadingJam(centre->GetBoardAround(radius, /*onlyboundary=*/true), *centre, type);
        co_await Seconds{interval};
    }
}

Routine AbilityManager::Co_Shake(float power) {
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        OffsetPieces({RandomJolt(power), RandomJolt(power), 0});
        co_await NextFrame{};
    }
    // Each jolt replaces the one before instead of adding to it, so clearing the offset once
    // leaves no drift.
    OffsetPieces({});
}

}  // namespace snackvolt
