#pragma once

#include <cstdint>

#include "core/stage/DropDir.h"
#include "engine/Component.h"
#include "engine/SceneStatic.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Board;
class Item;
class Layer;
class SpriteRenderer;

/// The arrow that shows which way pieces fall through a cell. Each one sets off those of the cells it feeds,
/// so a ripple runs down the column. It is drawn over the pieces but under their counters, within the board.
/// It sits on its cell's object and lasts as long.
class GravityDisplayer final : public Component {
public:
    /// Stores itself in the cell's m_GravityDisplayer.
    explicit GravityDisplayer(Board& cell);

    /// Cleared by an arrow that doesn't point down. While it is set, an idle board doesn't replay the arrows.
    static inline SceneStatic<bool> useDefaultGravity;
    static void ClearData() { useDefaultGravity = true; }

    /// How far an arrow slides in a cell of that direction.
    static Vec3 GetDropPosition(DROP_DIR dir);

    /// Starts a ripple here.
    void Play();
    /// Stops this arrow and fades it out.
    void Disable();
    /// Arrows make way for a player who touches a piece.
    void OnClickItem(Item*) { Disable(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Join(std::int64_t ripple);
    Routine Co_Ripple(Vec3 travel);
    Routine Co_Fade();
    void ShowAlpha(float alpha);
    void ClipToBoard(DROP_DIR dir, Vec3 travel);

    Board& m_Board;
    Layer* m_Window = nullptr;
    SpriteRenderer* target = nullptr;
    RoutineId AnimationRoutine;
    std::int64_t m_Ripple = -1;  ///< The last ripple that came by, named by the frame in which it began.
};

}  // namespace snackvolt
