#pragma once

#include <vector>

#include "core/stage/ColorType.h"
#include "core/stage/MissionInfo.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/SceneStatic.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/pieces/ItemDrop.h"
#include "match/pieces/ItemKind.h"

namespace snackvolt {

class Board;
class PieceEater;

/// Base of all pieces. A piece is a pooled child of the game field with its drawing on a child of its own.
///
/// An Item* never dangles while the scene lasts, but once the piece has left the board the pool may hand it
/// out again. So across a wait keep the cell, not the piece, or check that the cell still holds it.
class Item : public Component, public ItemFlags {
public:
    explicit Item(const ItemKind& kind);

    // The swap gesture. Swap_A and Swap_B stay as they are until the next press.
    static inline SceneStatic<Item*> Swap_A;         ///< The piece that was pressed.
    static inline SceneStatic<Item*> Swap_B;         ///< The neighbour that it was dragged onto.
    static inline SceneStatic<bool> SwitchStart;     ///< A press is waiting for a neighbour.
    static inline SceneStatic<bool> SwitchingTouch;  ///< The gesture slid onto another piece.
    /// The full VurevAzu that the player has picked, in touch state VurevAzuDrop.
    static inline SceneStatic<PieceEater*> SelectedEater;
    /// The gravity arrows listen to it, but nothing raises it.
    static inline SceneStatic<Event<Item*>> OnItemClick;
    static void ForgetGesture();

    /// The active pieces of a kind, those made for show included. The six foods count as one kind.
    static int Count(ItemType type);

    const ItemKind& Kind;
    const ItemType m_ItemType;
    ColorType m_Color = ColorType::None;
    /// A time bomb's counter.
    int m_Value = 0;
    /// The cell that holds the piece, or last did.
    Board* m_Board = nullptr;
    SpriteRenderer* m_SpriteRender = nullptr;

    /// The partner that CombineBrust was last given.
    ItemType m_Conbinetype = ItemType::None;
    // What its burst does. A piece that is drawn into another loses some of these.
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    /// Seconds from the end of its burst until the cell is free.
    float ItemDestoryTime = 0;

    ItemDrop m_ItemDrop;
    /// Warps passed in this cascade.
    int m_WarpPassCount = 0;

    /// Once, when the object is made: adds the drawing. An override calls this first and then adds its own.
    virtual void Build();
    /// Makes a pooled piece as good as new; its routines and tweens end. ColorType::Rnd draws a colour.
    /// `copy` says that it stands in for a piece whose value was `val`.
    virtual void Init(Board* board, ColorType color, int val, bool copy);

    // A kind that can burst, be taken or combine calls `Complete` once its own animation is over.
    /// `type` is the special piece that caused the burst, or None.
    virtual void Brust(Action Complete, ItemType type);
    virtual void Take(Action Complete);
    /// True when this piece leads a pair with one of that kind.
    virtual bool CheckCombine(ItemType combinetype) const;
    /// Only records the partner: an override calls this, and then sees to `Complete` itself.
    virtual void CombineBrust(ItemType combinetype, Action Complete);

    virtual int GetDestoryScore(bool combo) const;
    /// Counts the piece for the goals, once it has burst or been taken.
    virtual void MissionApply() {}
    /// Sets m_Value and shows it.
    virtual void SetValue(int value) { m_Value = value; }
    virtual PieceEater* AsEater() { return nullptr; }
    /// Returns the piece to the pool.
    void Destroy();
    /// How often it has gone back to the pool, which is how a PieceRef tells one piece from the next.
    unsigned Generation() const { return m_Generation; }

    /// Shows an entry of List_KindSprite.
    virtual void SetSprite(int index);
    void SetVisible(bool visible);
    void SetBrustSound(bool sound) { m_BrustSound = sound; }
    void SetColor(ColorType color);
    /// One of the stage's colours; the rare one only with `includecrazycolor`.
    static ColorType GetColorRandom(bool includecrazycolor);
    /// The same but for its own, unless there is no other.
    ColorType GetColorRandomOther(bool includecrazycolor) const;
    void SetColorRandom() { SetColor(GetColorRandom(true)); }
    void SetColorRandomOther() { SetColor(GetColorRandomOther(true)); }

    /// Grows from a dot, as a spawned piece does. Its fall waits for that.
    void PlayCreateAnim();
    /// Falls to `target`, a position in the game field. `bd` is the cell there, or null on the way out of a
    /// warp entrance; `dir` is the side that it falls from.
    void DropAnim(Vec3 target, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR dir);

    bool CheackNeighbor(const Item* other) const;
    // The pointer, as its cell passes it on while the board is waiting for a move.
    void OnPointerDown();
    void OnPointerEnter();
    virtual void OnPointerUp();

protected:
    // An override of these calls the base.
    void OnEnable() override;
    void OnDisable() override;

    /// Reports one of a goal, with this piece as where its icon flies from.
    void ReportGoal(MissionType type, MissionKind kind);

    /// One for each colour, or for each look of a colourless piece.
    std::vector<Sprite> List_KindSprite;

private:
    void ScheduleCashLook();
    void setBluePaypal();

    Routine Co_ItemDrop(Vec3 target, bool Create, bool side, Board* bd, Action onComplete, DROP_DIR dir);
    void EndDrop(const Board* bd, bool side);
    void StartDropAnimCheck();
    void StopDropAnimCheck();
    Routine Co_DropAnimCheck();

    unsigned m_Generation = 0;
    GameObject* m_CashBadge = nullptr;
    RoutineId m_CashLook;
    RoutineId m_Fall;
    RoutineId m_DropAnimCheck;
    int permissibleFrame = 0;
    Tween m_CreateAnim;
};

}  // namespace snackvolt
