#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SceneInstance.h"
#include "screens/popups/PopupTable.h"
#include "screens/popups/PopupType.h"
#include "screens/tutorial/TutorialTarget.h"

namespace snackvolt {

/// Owns every popup of the game, keeps the open ones on a stack over one shared backdrop, and hands the back
/// key to the one in front. Popups are built once and only switched on and off, so references to them last
/// as long as the scene.
class Popup_Manager final : public Component, public SceneInstance<Popup_Manager> {
public:
    /// Builds the manager with its backdrop and all its popups.
    static Popup_Manager& AddTo(GameObject& parent);

    GameObject* popup_bg = nullptr;
    std::array<GameObject*, kPopupCount> popup_list{};
    /// The open popups, the one in front last. A popup is here from the request until it has closed.
    std::vector<PopupType> popup_stack;
    /// The popup that Popup_Push opens.
    PopupType popup_index = PopupType::None;
    PopUpType m_popuptype = PopUpType::parents;
    /// The last popup pushed, until any closes.
    PopupType beforeindex = PopupType::None;

    /// The ads-free offer is due when the world map next starts.
    bool addfree_popupchk = false;
    /// Asks the world map to see whether that offer is due.
    bool add_displaychk = false;
    /// The shop is open, so gold flies to its counter.
    bool shoppopchk = false;
    /// Widgets inside popups that the tutorial can point at.
    std::vector<TutorialTarget> List_Tutorial_Target;

    /// Hides every popup, without anything that follows from closing it.
    void Init();

    /// Requests a popup: its backdrop shows at once, and the popup after a short delay.
    void Open(PopupType type);
    void Popup_Push();
    /// Shows `popup_index` at once, without its Init or its sound.
    void Popup_Push1();
    /// Closes the popup in front. With none open, it offers to quit, unless a stage is being played.
    void Popup_Pop();
    /// Closes that popup, even if another has opened over it meanwhile.
    void Close(const GameObject& popup);

    bool IsOpen(PopupType type) const;
    /// None when the stack is empty.
    PopupType Top() const { return popup_stack.empty() ? PopupType::None : popup_stack.back(); }

    /// The component of the popup at a position, open or not: `Get<ShopPop>(PopupType::Shop)`.
    template <class T>
    T& Get(PopupType type) const {
        T* component = ObjectOf(type).template Find<T>();
        if (component == nullptr) ThrowAbsentFromScene(typeid(T));
        return *component;
    }
    GameObject& ObjectOf(PopupType type) const { return *popup_list.at(static_cast<std::size_t>(type)); }

    /// Pays the daily reward that its popup has drawn.
    void MyInfoSetting();

    // The pacing of full-screen advertisements. These only count the moments at which one could be shown.
    bool addisplaychk() const;
    void adddisplaysetting();
    void ResumeAdsChk();
    void AddFreePopSetting();
    void OnResumePauseChk();

private:
    void Update() override;

    Routine displaypop(PopupType type);
    void PutOnStack(PopupType type);
    void Close(PopupType type);
    void Hide(PopupType type);
    void ArrangeLayers();
    void ShowBackdrop(bool shown);
    void AfterClosing(PopupType closed);
    bool IsClosing(PopupType type) const;

    void OnBackKey();
    void OnBackKeyInStage();

    /// The routines that wait to show each popup.
    std::array<RoutineId, kPopupCount> m_Openings;
    /// A popup that was requested again while it was on its way out.
    PopupType m_Reopen = PopupType::None;
    std::int64_t m_BackdropHiddenFrame = -1;
};

}  // namespace snackvolt
