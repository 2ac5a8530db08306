/*
 * Builds the tween of a thrown piece, which grows and shrinks while it travels.
 */
#include "match/pieces/PieceThrow.h"

#include "match/board/Board.h"

namespace snackvolt {
namespace {

constexpr float kLiftedDepth = -1;

}  // namespace

Tween PieceThrow::Start(Item& piece, const Board& target) const {
    GameObject& object = piece.Object();
    object.localPosition.z = kLiftedDepth;
    // Inserting the move at 0 runs it beside both scalings. Only x and y move, so the lifted depth
    // lasts.
    return Sequence{object}
        .Append(ScaleTo(object, peakScale, seconds / 2).SetEase(Ease::OutCubic))
        .Append(ScaleTo(object, endScale, seconds / 2).SetEase(Ease::InCubic))
        .Insert(0, LocalMoveXYTo(object, target.GetLocalPos(), seconds).SetEase(Ease::Linear));
}

}  // namespace snackvolt
