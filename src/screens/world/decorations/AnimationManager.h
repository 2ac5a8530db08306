#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"
#include "engine/SceneStatic.h"

namespace snackvolt {

class Camera;
class MyTweenerActor;
class WorldObjectAnimation;

/// Keeps the world map alive: makes some decorations loop, and plays the others near the camera at random.
/// Its object stays active for the whole scene.
class AnimationManager final : public Component, public SceneInstance<AnimationManager> {
public:
    /// The shared effects, by the names of their objects.
    static inline SceneStatic<std::map<std::string, Handle<MyTweenerActor>>> EffectActors;

    explicit AnimationManager(Camera& worldCamera) : m_Camera(worldCamera) {}

    std::vector<Handle<WorldObjectAnimation>> AnimationObjs;
    std::vector<MyTweenerActor*> EarlyEffectActors;
    float NestActorDelayTime = 0.5f;
    bool RandomLoop = false;
    /// The chance that a decoration loops, in ninths.
    int LoopPercent = 3;

    /// The shared effect of that name or, with `ownCopy`, a new one under `owner`. Null if there is none.
    static MyTweenerActor* TakeEffect(const std::string& name, bool ownCopy, GameObject& owner);

    /// Takes on a decoration that was built later than the manager, and draws whether it loops.
    void Schedule(WorldObjectAnimation& decoration);
    /// Starts playing the decorations.
    void OnPlay();

private:
    void Awake() override;
    void DrawLoop(WorldObjectAnimation& decoration) const;
    Routine Co_PlayAtRandom();
    void PlayOneNearCamera();

    Camera& m_Camera;
    RoutineId m_Scheduler;
};

}  // namespace snackvolt
