#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

/// The reward layer's ads glue: it runs rewarded videos, paces interstitials, and mutes the game and stops
/// its time while an ad is on screen. One in the scene.
class ADController final : public Component, public SceneInstance<ADController> {
public:
    static inline GameStatic<float> fetchedV;  ///< "AdsActive" as last fetched.

    /// Shows a rewarded video, and shortly after it has closed calls one of the two actions. The wait is a
    /// routine of `viewer`, so it ends, calling neither, if that is deactivated.
    /// Returns false, and does nothing, if no video is available or one is being watched already.
    bool WatchRewardedVideo(Component& viewer, Action granted, Action notGranted = {});
    /// From WatchRewardedVideo until one of its actions is called.
    bool IsWatching() const { return m_IsWatching && m_Watch.IsRunning(); }

    /// A rewarded video if there is one; failing that an interstitial, which is granted as soon as it is
    /// asked for. Returns false if there is neither, or a video is being watched already.
    bool WatchVideoOrInterstitial(Component& viewer, Action granted, Action notGranted = {});

    /// Shows an interstitial, if one is ready, at every second call.
    void UIInterShow();

    /// Takes in a completed fetch of the remote configuration, which sets the ads switch.
    void SetValues();
    /// Plays the part of a video that is watched to its end, for when the ads switch is off.
    void testCallback();
    void loadIntdelay();
    void validate();
    void startInterTimer();
    void stoptInterTimer();

    bool isRewardedCallback = false;  ///< The last rewarded video has closed, or failed to show.
    bool isRewardedGet = false;       ///< It granted its reward.
    bool isInterTimer = false;
    float interTimer = 0;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Routine Co_WatchRewardedVideo(Action granted, Action notGranted);
    void SuspendGame();
    void ResumeGame();
    void OnInterstitialLoadFailed(std::string_view error);

    RoutineId m_Watch;
    RoutineId m_LoadRetry;
    float m_LoadRetryDelay = 0;
    bool m_IsWatching = false;
    bool m_IsSuspended = false;
    bool isMute = false;  ///< The game was silent already when the ad opened.
};

}  // namespace snackvolt
