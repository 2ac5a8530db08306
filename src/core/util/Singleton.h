#pragma once

#include "engine/Engine.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

/// Base of a service that is made on first use if the scene has none. The scene owns it either way.
/// T names its object in `kObjectName`.
template <class T>
class Singleton : public Component, public SceneInstance<T> {
public:
    static T& Instance() {
        if (T* found = SceneInstance<T>::FindInstance()) return *found;
        return Engine::Current().SceneRoot().AddChild(T::kObjectName).template Add<T>();
    }
};

}  // namespace snackvolt
