/*
 * Adds a state to Button: a click runs Flip, which goes through SetOn and then tells onChanged.
 */
#include "engine/widgets/Toggle.h"

#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {

// Without a size on the renderer, the on face sets the press area for both states, so flipping
// never changes it.
Toggle::Toggle(SpriteRenderer& renderer, Faces faces, bool on)
    : Button(renderer.size.value_or(faces.on.Size()), [this] { Flip(); }),
      m_Renderer(renderer),
      m_Faces(faces) {
    SetOn(on);
}

void Toggle::SetOn(bool on) {
    m_On = on;
    m_Renderer.sprite = on ? m_Faces.on : m_Faces.off;
}

void Toggle::Flip() {
    SetOn(!m_On);
    if (onChanged) onChanged(m_On);
}

Toggle& AddToggle(GameObject& parent, std::string name, Toggle::Faces faces, Vec2 position, bool on,
                  std::function<void(bool)> onChanged) {
    GameObject& object = parent.AddChild(std::move(name), position);
    Toggle& toggle = object.Add<Toggle>(object.Add<SpriteRenderer>(), faces, on);
    toggle.onChanged = std::move(onChanged);
    return toggle;
}

}  // namespace snackvolt
