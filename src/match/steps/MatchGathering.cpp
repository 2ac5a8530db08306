/*
 * Plays the show in which matched pieces fly into an eater or into the cell where the match was
 * found. PlayGathering picks one of the two, and both send copies through FlyCopy while the real
 * pieces stay in their cells for the length of the show. A plain match of three without a hungry
 * eater gets no show at all.
 */
#include "match/steps/MatchGathering.h"

#include "core/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "match/MatchManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"
#include "match/pieces/PieceEater.h"

namespace snackvolt {
namespace {

/// How the copies fly. They swell where they are, and then go for their target.
struct Flight {
    // Counted from the departure, as is shrinkTime, so a copy can reach its final size before it
    // arrives.
    float moveTime;
    float endScale;
    float shrinkTime;
    float lingerTime;  ///< From their arrival until they are gone.
};

constexpr Flight kIntoEater{.moveTime = 0.25f, .endScale = 0.5f, .shrinkTime = 0.2f, .lingerTime = 0.15f};
// Copies leave at 0.15 seconds, arrive at 0.3 and are gone at 0.5, so the flash at 0.4 comes while
// they lie on the target.
constexpr Flight kIntoSpecial{.moveTime = 0.15f, .endScale = 1, .shrinkTime = 0.05f, .lingerTime = 0.2f};

constexpr Vec3 kLift{0, 0, -1};
constexpr float kSwellScale = 1.5f;
constexpr float kSwellTime = 0.1f;
constexpr float kDepartureTime = 0.15f;
/// When the special piece flashes up.
constexpr float kFormTime = 0.4f;
/// How long a gathered piece keeps its cell, which is as long as the show lasts.
constexpr float kGatheredDestoryTime = 0.5f;

void FlyCopy(Board& cell, const Board& target, const Flight& flight) {
    Item& piece = *cell.m_Item;
    piece.m_BrustEffect = piece.m_BrustScore = piece.m_BrustSound = false;
    piece.ItemDestoryTime = kGatheredDestoryTime;

    Item* copy = cell.CreateItem(piece.m_ItemType, piece.m_Color, piece.m_Value, /*copy=*/true);
    GameObject& object = copy->Object();
    object.localPosition += kLift;
    EffectManager::Instance().BlockEffect(object.Position());

    // The callback keeps the turn hold, so the turn can't move on before the copy is destroyed.
    // The inserted tweens start at 0.15 seconds, just after the swelling ends at 0.1.
    Sequence{object}
        .Append(ScaleTo(object, kSwellScale, kSwellTime).SetEase(Ease::Linear))
        .Insert(kDepartureTime,
                LocalMoveTo(object, target.GetLocalPos() + kLift, flight.moveTime).SetEase(Ease::Linear))
        .Insert(kDepartureTime, ScaleTo(object, flight.endScale, flight.shrinkTime).SetEase(Ease::Linear))
        .AppendInterval(flight.lingerTime)
        .OnComplete([copy, hold = MatchManager::Instance().HoldTurn()] { copy->Destroy(); });
}

void Feed(const Board& eaterCell, const BoardList& match) {
    PieceEater& eater = *eaterCell.m_Item->AsEater();
    eater.Animation_Eat();
    for (Board* cell : match) {
        // Eaters in the match aren't eaten themselves, and a piece that can't leave its cell is
        // neither counted nor flown.
        if (!cell->IsNowItemDrop() || cell->m_Item->AsEater() != nullptr) continue;
        eater.EatCount();
        FlyCopy(*cell, eaterCell, kIntoEater);
    }
}

void Merge(const Board& target, const BoardList& match, std::string_view sound) {
    for (Board* cell : match) {
        // Other kinds in the match get no copy and keep their own burst effect, score and sound.
        const bool merges = cell->Holds(ItemType::Normal) || cell->Holds(ItemType::JellyBear) ||
                            cell->Holds(ItemType::Chameleon);
        if (merges && cell->IsNowItemDrop()) FlyCopy(*cell, target, kIntoSpecial);
    }
    // The callback runs after this function has returned, so `target` must be a lasting cell.
    // `sound` is just a view, which holds because the shape table's names are string literals.
    DelayedCall(target.Object(), kFormTime, [&target, sound] {
        SoundManager::Instance().PlayEffect(sound);
        EffectManager::Instance().ItemChangeEffect(target.GetBoardPos());
    });
}

}  // namespace

void PlayGathering(const Board& bd, const BoardList& match, const MatchShape& shape) {
    // Each cell of the match must hold a piece, for it is read here without a null check.
    const auto eaterCell =
        std::ranges::find_if(match, [](Board* cell) { return cell->m_Item->AsEater() != nullptr; });
    // Feeding comes before merging, even when the shape makes a special piece.
    if (eaterCell != match.end() && !(*eaterCell)->m_Item->AsEater()->IsFull()) {
        Feed(**eaterCell, match);
    } else if (shape.special != ItemType::None) {
        Merge(bd, match, shape.sound);
    }
}

}  // namespace snackvolt
