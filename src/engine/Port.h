#pragma once

#include "engine/Handle.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// How a layer calls a later one. The caller declares an `Interface`, a component of the later layer
/// implements it, and the app connects the two. The connection ends with that component.
template <class Interface>
class Port {
public:
    template <class Implementation>
    static void Connect(Implementation& implementation) {
        s_Target = &implementation;
        s_Life = implementation.Life();
    }

    static Interface& Get() {
        if (!s_Life.IsAlive()) ThrowAbsentFromScene(typeid(Interface));
        return *s_Target;
    }

    /// The implementation, or null in a scene that has none.
    static Interface* Find() { return s_Life.IsAlive() ? s_Target : nullptr; }

private:
    static inline Interface* s_Target = nullptr;
    static inline LifeFlag s_Life;
};

}  // namespace snackvolt
