#pragma once

#include "engine/Component.h"

namespace snackvolt {

/// A moving decoration of the world map. It either loops by itself or waits for the AnimationManager to
/// play it once.
class WorldObjectAnimation : public Component {
public:
    bool IsCantLoop = false;
    bool IsLoop = false;

    virtual bool IsPlay() const = 0;
    /// Starts one cycle of the motion, unless one is running.
    virtual void Actor() = 0;

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    /// Runs once, when the decoration starts.
    virtual void Init() {}

    void Start() override {
        Init();
        if (IsLoop) Actor();
    }
    void OnEnable() override {
        if (IsLoop) Actor();
    }

    bool m_IsPlay = false;
};

}  // namespace snackvolt
