#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace snackvolt {

/// A node of the scene: a place, components and children. Its parent owns it, so a plain pointer or
/// reference lasts as long as the scene unless someone calls Destroy; hold a Handle where someone may.
///
/// x runs right and y up. z only orders the drawing, smaller in front, and is never scaled.
class GameObject final : public Tracked {
public:
    explicit GameObject(std::string objectName);
    ~GameObject();

    std::string name;
    Vec3 localPosition{0, 0, 0};
    Vec2 localScale{1, 1};
    float localRotation = 0;  ///< Degrees, anticlockwise.
    float opacity = 1;        ///< Fades this object and everything under it.
    /// It and everything under it move only for looks, as an idle figure or a decoration does: a frame in
    /// which nothing else changes is drawn only a few times a second.
    bool ambient = false;
    /// It moves for looks so slowly, as a cloud drifts or sails turn, that a window may draw it where it
    /// was a few frames ago, at half the pace of the rest of what is ambient. It is ambient.
    bool drifts = false;

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    void SetScale(float uniform) { localScale = {uniform, uniform}; }
    Affine LocalToParent() const { return Affine::Of(localPosition, localRotation, localScale); }
    Affine LocalToWorld() const;

    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// Active itself, and so is everything above it.
    bool IsActive() const { return m_Active; }

    /// Adds an active child, last, so that it draws over its siblings.
    GameObject& AddChild(std::string childName, Vec2 position = {}, float z = 0);
    /// Adds an inactive child, whose components can be set up before they awake.
    GameObject& AddInactiveChild(std::string childName, Vec2 position = {}, float z = 0);
    /// Becomes the last child of `parent`, keeping the local place. Nothing if it is the parent already.
    void SetParent(GameObject& parent);
    GameObject* Parent() const { return m_Parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return m_Children; }
    GameObject& Child(std::size_t index) const { return *m_Children.at(index); }
    /// The first object of that name at any depth below this one, or null.
    GameObject* FindChild(std::string_view childName) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const GameObject& ancestor) const;

    /// Deactivates the object and turns its handles null. The memory is freed when the frame ends.
    void Destroy();

    /// Adds a component, which awakes at once if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    T* Find() const {
        for (const auto& component : m_Components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Looks at this object and then everything below it, active or not.
    template <class T>
    T* FindInChildren() const {
        if (T* found = Find<T>()) return found;
        for (const auto& child : m_Children) {
            if (T* found = child->FindInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Looks at this object and then everything above it.
    template <class T>
    T* FindInParents() const {
        if (T* found = Find<T>()) return found;
        return m_Parent != nullptr ? m_Parent->FindInParents<T>() : nullptr;
    }

    /// Every T on this object and below it, active or not.
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : ComponentsInChildren()) {
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Engine;
    friend class PropertyTween;

    void Adopt(Component* component);
    std::unique_ptr<GameObject> LeaveParent();
    void FollowParent();
    void MarkActive(bool active, std::vector<Component*>& affected);
    void ExpireWithChildren();
    std::vector<Component*> ComponentsInChildren() const;

    GameObject* m_Parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::array<std::uint32_t, 7> m_TweenClaims{};
    bool m_ActiveSelf = false;
    bool m_Active = false;
    bool m_Destroyed = false;
};

}  // namespace snackvolt
