#pragma once

#include <string>

// What the core asks of the layers above it. The app connects each interface through its Port; in a scene
// that lacks one, the call is skipped.

namespace snackvolt {

/// The stage controller.
class StageStarter {
public:
    /// Ends whatever the running stage is doing, so that its objects can go back to the pool.
    virtual void StopStage() = 0;
    virtual void StartGame(int stage) = 0;

protected:
    ~StageStarter() = default;
};

/// The title screen's loading bar.
class LoadingDisplay {
public:
    virtual void ProgressLoading() = 0;
    /// One more step is done.
    virtual void ProgressState() = 0;
    /// The step under way, one that waits, has come this far, from 0 to 1.
    virtual void ProgressPart(float share) = 0;
    virtual void ProgressLoadingEnd() = 0;

protected:
    ~LoadingDisplay() = default;
};

/// The route on the world map.
class RouteFrontier {
public:
    /// The newest stage that is open, counted from 0 over the whole route.
    virtual int TotalnowStage() const = 0;

protected:
    ~RouteFrontier() = default;
};

/// The world map's cheat panel.
class CheatPanel {
public:
    virtual void showUICheat(bool isShow) = 0;

protected:
    ~CheatPanel() = default;
};

/// The world map's count-downs. An empty text means that the time is up.
class WorldMapTimers {
public:
    virtual void missiontimedisplay(const std::string& time) = 0;
    virtual void HideMissionIcon() = 0;
    virtual void freecointimedisplay(const std::string& time) = 0;
    /// The free coins can be had again.
    virtual void freecoindisplay() = 0;

protected:
    ~WorldMapTimers() = default;
};

/// The same for the shop's free-coin button.
class ShopTimers {
public:
    virtual void freecointimedisplay(const std::string& time) = 0;
    virtual void freecoindisplay() = 0;

protected:
    ~ShopTimers() = default;
};

}  // namespace snackvolt
