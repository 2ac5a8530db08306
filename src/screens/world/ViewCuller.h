#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/SceneInstance.h"

namespace snackvolt {

class Camera;

/// Keeps the map, which is some ninety screens long, as cheap as one screen: an object that it watches is
/// active only while it is in view, and isn't even built until it first comes into view.
class ViewCuller final : public Component, public SceneInstance<ViewCuller> {
public:
    using Builder = std::function<void(GameObject&)>;

    explicit ViewCuller(Camera& camera) : m_Camera(camera) {}

    /// Takes over an inactive object that reaches from `bottom` to `top` about the height that it has now.
    /// `build` fills it while it is still inactive, and may have more objects watched.
    void Watch(GameObject& object, float bottom, float top, Builder build);

private:
    struct Entry {
        Handle<GameObject> object;
        float bottom;
        float top;
        Builder build;  ///< Empty once it has run.
    };

    void Awake() override { SetAnimating(true); }
    /// Runs after everything that moves the camera, and before the frame is drawn.
    void Animate() override;

    Camera& m_Camera;
    std::vector<Entry> m_Entries;
    std::optional<float> m_CulledAtY;
};

}  // namespace snackvolt
