#pragma once

#include <typeinfo>

namespace snackvolt {

/// Throws std::logic_error: the scene was built without something that its code relies on.
[[noreturn]] void ThrowAbsentFromScene(const std::type_info& type);

/// Base of a class with one instance in a scene: `class Hud : public Component, public SceneInstance<Hud>`.
/// The first one made is the instance, from its construction (so even while inactive) to its destruction.
template <class T>
class SceneInstance {
public:
    static T& Instance() {
        if (s_Instance == nullptr) ThrowAbsentFromScene(typeid(T));
        return *static_cast<T*>(s_Instance);
    }

    /// The instance, or null in a scene that has none.
    static T* FindInstance() { return static_cast<T*>(s_Instance); }

protected:
    SceneInstance() {
        if (s_Instance == nullptr) s_Instance = this;
    }
    ~SceneInstance() {
        if (s_Instance == this) s_Instance = nullptr;
    }

private:
    static inline SceneInstance* s_Instance = nullptr;
};

}  // namespace snackvolt
