#pragma once

namespace snackvolt {

class GameObject;

/// The parts of the HUD that a page can light, as a TargetInfo's `index`.
enum HudTarget { kHammerButton, kBombButton, kLightningButton, kGoalPanel, kMovesDial, kScorePanel };

/// An object that the HUD or a popup offers for tutorial pages to light. Its screen owns the object.
struct TutorialTarget {
    /// As a stage or a page: the object serves them all.
    static constexpr int kEvery = -1;

    int Stage = kEvery;
    int Page = kEvery;
    int Index = 0;
    GameObject* Obj = nullptr;

    bool Serves(int stage, int page, int index) const {
        return (Stage == kEvery || Stage == stage) && (Page == kEvery || Page == page) && Index == index;
    }
};

}  // namespace snackvolt
