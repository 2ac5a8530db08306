#pragma once

#include <cstdint>
#include <vector>

#include "engine/Action.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace snackvolt {

class GameObject;

/// A piece of behaviour on a GameObject, which owns it. Made by GameObject::Add; Object() is not available
/// in a constructor.
class Component : public Tracked {
public:
    /// What a component is to the code that draws the scene and routes the pointer.
    enum class Role : std::uint8_t { Behaviour, Layer, Graphic, PointerArea };

    explicit Component(Role role = Role::Behaviour) : m_Role(role) {}
    virtual ~Component() = default;

    GameObject& Object() const { return *m_Object; }
    Role GetRole() const { return m_Role; }

    /// A disabled component is not updated, drawn or pointed at. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    /// Enabled, on an active object.
    bool IsLive() const { return m_Live; }

    /// Runs the routine up to its first wait. It ends when the object is deactivated, and on an object
    /// that is inactive it never starts.
    RoutineId StartRoutine(Routine routine);
    /// Stops this component's routines, but not its timers.
    void StopAllRoutines();

    /// A timer: calls `action` after that much game time, unless the object is deactivated first.
    RoutineId After(double seconds, Action action);
    void CancelTimers();

protected:
    /// Once, inside the call that first activates the object, and before any OnEnable of that call.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the first frame in which the component is live.
    virtual void Start() {}
    /// Every frame while live. A component that doesn't override it costs nothing.
    virtual void Update() { SetUpdating(false); }
    /// Every frame while live and animating, after routines and tweens.
    virtual void Animate() {}
    virtual void OnDisable() {}
    /// Before the object is destroyed, if it ever awoke. Everything destroyed with it is still there.
    virtual void OnDestroy() {}

    /// Lets a component that has nothing to do sit out Update. It starts switched on.
    void SetUpdating(bool updating);
    /// The same for Animate. It starts switched off.
    void SetAnimating(bool animating);

private:
    friend class ComponentList;
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;
    static constexpr int kUnlisted = -1;

    void WakeIfActive();
    void FollowActivation();
    void RunStart();
    void UpdateListings();

    GameObject* m_Object = nullptr;
    std::vector<std::uint32_t> m_TaskSlots;
    int m_UpdateSlot = kUnlisted;
    int m_AnimateSlot = kUnlisted;
    Role m_Role;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Awake = false;
    bool m_Started = false;
    bool m_Updating = true;
    bool m_Animating = false;
};

}  // namespace snackvolt
