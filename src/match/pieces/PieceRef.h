#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// Names a piece across a wait. It turns false when the piece goes back to the pool, and stays so when the
/// pool hands that object out again.
template <class Piece>
class PieceRef {
public:
    explicit PieceRef(Piece& piece) : m_Piece(&piece), m_Generation(piece.Generation()) {}

    explicit operator bool() const { return m_Piece->Generation() == m_Generation; }
    Piece* operator->() const { return m_Piece; }

private:
    Piece* m_Piece;
    unsigned m_Generation;
};

}  // namespace snackvolt
