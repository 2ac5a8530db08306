// Pieces coming into a cell and leaving it.

#include "engine/graphics/Layer.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/pieces/ItemManager.h"

namespace snackvolt {
namespace {

Item* MakePiece(Board& cell, ItemType type, ColorType color, int val, bool copy) {
    Item* piece = ItemManager::Instance().CreateItem(type);
    if (piece == nullptr) return nullptr;
    piece->Object().localPosition = cell.GetLocalPos();
    piece->Init(&cell, color, val, copy);
    return piece;
}

}  // namespace

Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    if (type == ItemType::None) return nullptr;
    ItemDestroy();
    m_Item = MakePiece(*this, type, color, val, copy);
    if (m_Item == nullptr) return nullptr;

    if (falling) {
        m_Item->Object().localPosition += GetDropVector() * MatchDefine::BoardWidth;
        m_Item->PlayCreateAnim();
    }
    if (score) MatchMgr.ScoreTextShow(m_Item->Kind.CreateScore, this, m_Item->m_Color);
    return m_Item;
}

Item* Board::GenCopy(const Item& original) {
    return GenItem(original.m_ItemType, original.m_Color, original.m_Value, /*falling=*/false,
                   /*score=*/false,
                   /*copy=*/true);
}

Item* Board::CreateItem(ItemType type, ColorType color, int val, bool copy) {
    return MakePiece(*this, type, color, val, copy);
}

void Board::ItemDestroy() {
    EndItemBrust();
    m_DropAnim = false;
    Item* piece = std::exchange(m_Item, nullptr);
    // A piece that is no longer live is calling from its own way into the pool.
    if (piece != nullptr && piece->IsLive()) piece->Destroy();
}

void Board::ExchangeItem(Board& other) {
    std::swap(m_Item, other.m_Item);
    m_Item->m_Board = this;
    other.m_Item->m_Board = &other;
}

// The window lies on the game field's origin, so the piece's position means what it did before.
void Board::Clip(Item& piece) {
    if (m_Window == nullptr) {
        const Vec2 centre = GetLocalPos();
        const Vec2 reach{MatchDefine::BoardWidth / 2, MatchDefine::BoardHeight / 2};
        m_Window = &MatchMgr.GameField->AddChild("Window");
        m_Window->Add<Layer>(Rect{centre - reach, centre + reach});
    }
    piece.Object().SetParent(*m_Window);
}

void Board::Unclip(Item& piece) {
    if (piece.Object().Parent() == m_Window) piece.Object().SetParent(*MatchMgr.GameField);
}

}  // namespace snackvolt
