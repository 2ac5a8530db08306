#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "match/ports/StageTutorial.h"
#include "screens/tutorial/TutorialInfo.h"

namespace snackvolt {

class Label;
class TutorialShade;
class UIMask;

/// Shows the tutorial pages of a stage, one after another: the chef talks, the screen is dark but for what he
/// talks about, and only the touch that he asks for gets through. It is part of the stage screen.
class TutorialManager final : public Component, public StageTutorial, public SceneInstance<TutorialManager> {
public:
    static TutorialManager& AddTo(GameObject& screen);

    std::vector<TutorialInfo> List_TutoInfo;
    /// A tutorial is running. This stays set between its pages.
    bool isTutorial = false;
    /// The page shown last; null when no tutorial is running.
    const TutorialInfo* CurrentInfo = nullptr;

    GameObject* Root = nullptr;  ///< Active while a page is on screen.
    GameObject* Finger = nullptr;
    GameObject* Arrow = nullptr;
    GameObject* TalkBox = nullptr;
    GameObject* Btn_Next = nullptr;
    GameObject* Btn_Skip = nullptr;
    GameObject* Character = nullptr;

    bool IsTutorial() const override { return isTutorial; }
    void Tutorial_Stage_Init() override;
    bool Tutorial_Start(int stage, int start_page, int end_page) override;
    bool Tutorial_StartAt(int stage, int page, Point cell) override;
    /// Takes the page away, and shows the next once the board is at rest.
    void Tutorial_End() override;
    void Tutorial_Abort() override;
    /// Clears the page from the screen and, unless `pageinit`, ends the tutorial.
    void Tutorial_Init(bool pageinit);
    /// Null when there is no such page.
    TutorialInfo* GetTutorialInfo(int stage, int page);

    void OnClick_Next() { Tutorial_End(); }
    void OnClick_Skip() { Tutorial_Init(false); }

private:
    Routine Co_Tutorial_End();
    void ClearPage();

    // Showing a page: TutorialManagerPage.cpp.
    void Tutorial_Set();
    void ShowTalk();
    void MaskBoard(const BoardInfo& info);
    void MaskTarget(const TargetInfo& info);
    void AddMask(Vec2 centre, Vec2 size, bool touch);
    void ShowArrow(Vec2 centre, float targetHeight);
    void ShowFinger();
    void ShowButtons();
    void SetBtnPostion(GameObject& button, int index) const;

    TutorialShade* m_Shade = nullptr;
    Label* m_TalkLabel = nullptr;
    Label* m_NextLabel = nullptr;

    std::vector<const TutorialInfo*> List_CurrentInfo;
    std::size_t CurrentInfoIndex = 0;  ///< Of the next page to show.
    std::vector<UIMask*> List_Mask;
    std::vector<Vec2> m_TouchPoints;
    RoutineId m_PageEnding;
};

}  // namespace snackvolt
