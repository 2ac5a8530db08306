// Gravity: which piece moves into an empty cell.

#include <algorithm>

#include "engine/Random.h"
#include "match/MatchDefine.h"
#include "match/board/Board.h"

namespace snackvolt {

Board* Board::GetDropBoard() const {
    if (m_IsWarpOutBoard) return m_WarpInBoard;

    // The directions of holes can run in a circle, which then leads nowhere.
    Board* source = m_Drop;
    for (int passed = 0; source != nullptr && passed < MatchDefine::kCellCount; ++passed) {
        Board* beyond = source->m_Drop;
        if (!source->IsHole() || (beyond != nullptr && beyond->HasSeveralDropDirs())) return source;
        source = beyond;
    }
    return nullptr;
}

bool Board::GravityDropItemRow(const Board* pb) {
    // A warp entrance is reached through its exit only.
    if (IsPanelFixed() || m_Filling || (m_IsWarpInBoard && pb != m_WarpOutBoard)) return false;
    if (HasSeveralDropDirs()) {
        if (!IsNowItemEmpty()) return false;
        ChangeDropDir();
    }

    m_Filling = true;
    bool supplied = true;
    Board* source = GetDropBoard();
    if (IsNowItemEmpty()) {
        supplied = source != nullptr ? FillFrom(*source) : TopSpawnItem();
    } else if (source != nullptr && !source->HasSeveralDropDirs()) {
        source->GravityDropItemRow(this);
    }
    m_Filling = false;
    return supplied && IsCondItemDrop();
}

bool Board::FillFrom(Board& source) {
    bool filled = CreatorSpawnItem(source);
    if (!filled && source.IsNowItemDrop()) {
        ItemDrop(&source, /*side=*/false);
        filled = true;
    }

    // A source with several directions is a drop start of its own.
    if (source.HasSeveralDropDirs()) return filled;
    const bool pieceOnItsWay = source.GravityDropItemRow(this);
    return filled || pieceOnItsWay || FillFromSide();
}

bool Board::FillFromSide() {
    if (Board* side = SideDrop()) {
        // A piece slides off only when its own column has no use for it.
        if (!side->CheckLastDrop()) return false;
        ItemDrop(side, /*side=*/true);
        return true;
    }
    if (m_Drop == nullptr || !m_Drop->IsHole() || m_IsWarpInBoard) return false;
    return CreatorSpawnItem_Side(DropLeft()) || CreatorSpawnItem_Side(DropRight());
}

// One side stays preferred until the other has to be used.
Board* Board::SideDrop() {
    const auto canFeed = [this](const Board* side) {
        if (side == nullptr || !side->IsNowItemDrop()) return false;
        const bool parallel =
            !HasSeveralDropDirs() && !side->HasSeveralDropDirs() && side->m_DropDir == m_DropDir;
        return parallel || IsCheckDropLine(side);
    };

    const bool leftFirst = Side_Dir == SQR_DIR::TOPLEFT;
    if (Board* first = leftFirst ? DropLeft() : DropRight(); canFeed(first)) return first;

    Board* second = leftFirst ? DropRight() : DropLeft();
    if (!canFeed(second)) return nullptr;
    Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    return second;
}

// True for a source of one of this cell's sources.
bool Board::IsCheckDropLine(const Board* side) const {
    return std::ranges::any_of(m_Drops, [side](const Board* source) {
        return source != nullptr && std::ranges::count(source->m_Drops, side) > 0;
    });
}

void Board::ChangeDropDir() {
    if (!HasSeveralDropDirs()) return;
    const int count = static_cast<int>(m_Drops.size());
    SeleteDropIndex(Random::Rules().Range(0, count));
    if (m_Drop == nullptr || m_Drop->IsNowItemDrop()) return;

    for (int index = 0; index < count; ++index) {
        if (m_Drops[index] != nullptr && m_Drops[index]->IsNowItemDrop()) SeleteDropIndex(index);
    }
}

// `warpsLeft` ends the look through warps that lead into one another.
bool Board::AreFedCellsContent(int warpsLeft) const {
    if (m_IsWarpInBoard)
        return m_WarpOutBoard == nullptr || warpsLeft == 0 || m_WarpOutBoard->IsContent(warpsLeft - 1);
    if (IsPanelFixed()) return true;
    return std::ranges::all_of(GravityNeighbours(), [&](const Board* neighbour) {
        return !Feeds(neighbour) || neighbour->IsPanelFixed() || neighbour->IsContent(warpsLeft);
    });
}

// Not waiting for a piece.
bool Board::IsContent(int warpsLeft) const {
    if (!IsHole() && (!IsCondItemDrop() || m_ItemBrusting)) return true;
    if (IsNowItemEmpty()) return false;
    return !m_IsWarpInBoard || AreFedCellsContent(warpsLeft);
}

void Board::ItemDrop(Board* drop, bool side) {
    if (m_SkipAnim) return;
    m_Item = std::exchange(drop->m_Item, nullptr);
    m_Item->m_Board = this;
    m_Item->m_ItemDrop.RecordMove(drop->Index, Index);
    ItemDropAnim(/*create=*/false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    m_DropAnim = true;
    // A new piece comes in from outside the board, so until it lands it shows only within its cell.
    Item* piece = m_Item;
    if (create) Clip(*piece);
    const auto land = [this, piece, create] {
        if (create) Unclip(*piece);
        ChangeDropDir();
        m_MatchingCheck = true;
        m_DropAnim = false;
    };
    piece->DropAnim(GetLocalPos(), create, side, this, land, m_DropDir);
}

// A piece passes a warp as two: a copy comes out of this exit while the piece itself sinks into the entrance.
void Board::WarpOutItemCreate(Board& top) {
    const Item& original = *top.m_Item;
    Item* copy = GenCopy(original);
    copy->m_ItemDrop.Copy(original.m_ItemDrop);
    copy->m_WarpPassCount = original.m_WarpPassCount + 1;

    const Vec3 behind{0, 0, GetWarpDropVector().z};
    copy->Object().localPosition = GetLocalPos() - GetWarpDropVector();
    Clip(*copy);
    m_DropAnim = true;
    const auto land = [this, copy] {
        m_MatchingCheck = true;
        m_DropAnim = false;
        copy->Object().localPosition = GetLocalPos();
        Unclip(*copy);
    };
    copy->DropAnim(GetLocalPos() + behind, /*Create=*/false, /*side=*/false, this, land, m_DropDir);
}

void Board::WarpInItemDestroy(Board& top) {
    Item* piece = std::exchange(top.m_Item, nullptr);
    const Vec3 onward = top.GetWarpDropVector();
    piece->Object().localPosition = top.GetLocalPos() + Vec3{0, 0, onward.z};
    top.Clip(*piece);
    piece->DropAnim(
        top.GetLocalPos() + onward, /*Create=*/false, /*side=*/false, nullptr, [piece] { piece->Destroy(); },
        top.m_DropDir);
}

}  // namespace snackvolt
