#pragma once

#include <array>
#include <string_view>

#include "engine/Component.h"
#include "platform/Geometry.h"

namespace snackvolt {

class Button;
class GoldBox;
class Label;
class SpriteRenderer;

/// A stage's button on the route. There are hundreds, so each keeps just its state until it first comes into
/// view, and only then gets a face to show it with.
class StageItem final : public Component {
public:
    static constexpr Vec2 kGoldBoxPlace{0, -115};

    /// Adds a locked button.
    static StageItem& AddTo(GameObject& part, Vec2 position, int number, int partIndex);

    StageItem(int number, int partIndex) : stagePart(partIndex), m_stageNumber(number) {}

    const int stagePart;
    int NeedStar = 0;  ///< At a gateway.
    int gold = 0;      ///< In its gold box.
    GoldBox* cgoldbox = nullptr;

    /// Counted from 0.
    int StageNumber() const { return m_stageNumber; }
    int acquiredStar() const { return m_MaxStar; }
    std::string_view BackgroundName() const { return m_Background; }

    /// Lets the button be pressed, and gives it the look of its stage's goal.
    void Unlock();
    /// Starts the stage.
    void StageSelect();

    /// Shows the saved stars.
    void stagestarsetting(int cnt);
    /// Shows the stars of a play at once.
    void DirachiveStarSetting(int cnt);
    /// Shows those that are new one by one, and then lets the route go on.
    Routine Co_ShowStars(int cnt);

    void GoldBoxSetting();
    /// Puts up the gateway of that part.
    void GateWaySetting(int index);

private:
    static constexpr std::string_view kLockedBackground = "go";

    bool IsLocked() const { return m_Background == kLockedBackground; }
    void BuildFace(GameObject& face);
    void RefreshFace();

    const int m_stageNumber;
    int m_MaxStar = 0;
    int m_ShownStars = 0;
    std::string_view m_Background = kLockedBackground;

    // The face; null until it is built.
    Button* m_Button = nullptr;
    SpriteRenderer* BG = nullptr;
    Label* stageNumberLabel = nullptr;
    std::array<GameObject*, 3> star{};
    std::array<GameObject*, 3> starbg{};
};

}  // namespace snackvolt
