#pragma once

#include <string>

#include "engine/Action.h"
#include "engine/SceneStatic.h"
#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;
class SpriteRenderer;

/// Shows a prize with an OK button. A caller fills in the statics and then opens PopupType::OneButton; what
/// it leaves alone stays as the last caller set it.
class OneButtonPopup : public BackClickPop {
public:
    static inline SceneStatic<int> TitleIndex;
    static inline SceneStatic<int> NoticeIndex;  ///< Negative for no message.
    static inline SceneStatic<int> Count;        ///< Negative for no amount.
    static inline SceneStatic<std::string> ImageName;
    /// Runs once.
    static inline SceneStatic<Action> OKButtonAction;

    Label* TitleText = nullptr;
    Label* NoticeText = nullptr;
    Label* CountText = nullptr;
    SpriteRenderer* ImageSprite = nullptr;

    void Init() override;
    void OnOKClickButton();
    void ExitClick();
    /// Acts as OK.
    void BackButtonClick() override;
};

void BuildOneButtonPopup(GameObject& popup);

}  // namespace snackvolt
