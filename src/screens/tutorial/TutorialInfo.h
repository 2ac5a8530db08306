#pragma once

#include <vector>

#include "core/stage/ColorType.h"
#include "match/board/Point.h"
#include "platform/Geometry.h"

namespace snackvolt {

/// A cell that a page lights.
struct BoardInfo {
    bool touch = false;  ///< The player can, and must, touch it.
    Point coordinate{};
    Vec2 addPos{};  ///< Moves the light to the right and down.
};

enum class UIType { WorldMap, CarPort, ThreeMatch, Popup };

/// A TutorialTarget of the HUD or of a popup that a page lights.
struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::ThreeMatch;
    int index = 0;
    Vec2 bound{};  ///< The size of the light.
};

/// One page of a stage's tutorial. What it has to touch decides how it ends: with nothing, by its next
/// button; with two cells, by the swap from the first to the second; with one thing, only when the game says
/// so.
struct TutorialInfo {
    enum class CharactorPosition { Left, Center, Right };

    int m_Stage = 0;
    int m_Page = 0;
    int m_TextTableIndex = 0;
    float m_TalkBox_Hight = 0;  ///< The height of the talk box's middle.
    CharactorPosition m_CharacterPosition = CharactorPosition::Left;
    std::vector<BoardInfo> List_MaskBoard{};
    std::vector<TargetInfo> List_MaskTarget{};
    bool m_ArrowBottom = false;  ///< The arrow points up from below its target, not down from above.
    bool m_BtnBottom = false;
    /// The colours of the next pieces to fall in, so that a later page finds its swap.
    std::vector<ColorType> List_Seed{};
};

}  // namespace snackvolt
