/*
 * Keeps the tree of objects, in which a parent owns its children, and turns changes of activity
 * into calls on components. SetActive, SetParent and Destroy all end up in FollowParent, which
 * compares the wanted state with m_Active and, if they differ, marks the subtree and notifies its
 * components. Destroy deactivates, sends OnDestroy and expires handles, then queues the object for
 * the engine to free.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace snackvolt {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

// Climbs to the root, applying each parent's transform to x and y but only adding its z: local z 2
// under a parent at z 3 gives 5, whatever the parent's scale.
Vec3 GameObject::Position() const {
    Vec3 position = localPosition;
    for (const GameObject* above = m_Parent; above != nullptr; above = above->m_Parent)
        position = {above->LocalToParent().Apply(position), position.z + above->localPosition.z};
    return position;
}

// Needs a parent. If the parent's transform is flat, Unapply gives the origin, so local x and y
// become 0.
void GameObject::SetPosition(Vec3 world) {
    localPosition = {m_Parent->LocalToWorld().Unapply(world), world.z - m_Parent->Position().z};
}

Affine GameObject::LocalToWorld() const {
    return m_Parent != nullptr ? m_Parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

void GameObject::SetActive(bool active) {
    if (m_Destroyed) return;
    m_ActiveSelf = active;
    FollowParent();
}

GameObject& GameObject::AddChild(std::string childName, Vec2 position, float z) {
    GameObject& child = AddInactiveChild(std::move(childName), position, z);
    // The new child has no components to notify, so the flags are set directly without
    // FollowParent.
    child.m_ActiveSelf = true;
    child.m_Active = m_Active;
    return child;
}

GameObject& GameObject::AddInactiveChild(std::string childName, Vec2 position, float z) {
    GameObject& child = *m_Children.emplace_back(std::make_unique<GameObject>(std::move(childName)));
    child.m_Parent = this;
    child.localPosition = {position, z};
    return child;
}

void GameObject::SetParent(GameObject& parent) {
    if (&parent == m_Parent) return;
    // IsUnder is true for the object itself as well, so this refuses every move that would make an
    // object own itself.
    if (parent.IsUnder(*this)) throw std::logic_error(name + " can't be put under itself");
    parent.m_Children.push_back(LeaveParent());
    m_Parent = &parent;
    FollowParent();
}

// Depth first: a match deep under the first child wins over the second child itself. A destroyed
// child is skipped with everything below it.
GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : m_Children) {
        if (child->m_Destroyed) continue;
        if (child->name == childName) return child.get();
        if (GameObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return this == &ancestor || (m_Parent != nullptr && m_Parent->IsUnder(ancestor));
}

void GameObject::Destroy() {
    if (std::exchange(m_Destroyed, true)) return;
    m_ActiveSelf = false;
    FollowParent();
    for (Component* component : ComponentsInChildren()) {
        // Clearing m_Awake keeps OnDestroy to components that awoke, and to one call each, even if
        // a child was destroyed earlier.
        if (std::exchange(component->m_Awake, false)) component->OnDestroy();
    }
    // After the callbacks, so that handles to these objects still work inside OnDestroy.
    ExpireWithChildren();
    Engine::Current().m_Destroyed.push_back(this);
}

void GameObject::Adopt(Component* component) {
    m_Components.emplace_back(component);
    component->m_Object = this;
    component->WakeIfActive();
    component->FollowActivation();
}

std::unique_ptr<GameObject> GameObject::LeaveParent() {
    auto& siblings = m_Parent->m_Children;
    // Pooled objects come and go at the end of the list.
    const auto place = std::find_if(siblings.rbegin(), siblings.rend(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*place);
    // The base of a reverse iterator lies one past its element, hence the step: for the last of
    // three siblings, place.base() is the end and next(place).base() is index 2.
    siblings.erase(std::next(place).base());
    return self;
}

// Every flag is set before the first callback runs, and the callbacks work from a list made beforehand,
// so they may activate, deactivate and move objects as they like.
void GameObject::FollowParent() {
    const bool active = m_ActiveSelf && (m_Parent == nullptr || m_Parent->m_Active);
    if (active == m_Active) return;

    // The shared list serves as a stack. A nested call from a callback appends behind `end` and
    // cuts back to its own start, so the range here stays intact. It may reallocate the list,
    // which is why the loops use indexes.
    std::vector<Component*>& affected = Engine::Current().m_Activating;
    const std::size_t first = affected.size();
    MarkActive(active, affected);
    const std::size_t end = affected.size();

    for (std::size_t index = first; index < end; ++index) {
        if (active) {
            affected[index]->WakeIfActive();
        } else {
            Scheduler::Current().StopAll(*affected[index]);
        }
    }
    for (std::size_t index = first; index < end; ++index)
        affected[index]->FollowActivation();
    affected.resize(first);
}

void GameObject::MarkActive(bool active, std::vector<Component*>& affected) {
    m_Active = active;
    for (const auto& component : m_Components)
        affected.push_back(component.get());
    for (const auto& child : m_Children) {
        // A child switched off itself stays inactive either way, so its whole subtree is left out.
        if (child->m_ActiveSelf) child->MarkActive(active, affected);
    }
}

void GameObject::ExpireWithChildren() {
    // Children are marked too, so a later Destroy on one returns early and doesn't queue it
    // separately from its parent.
    m_Destroyed = true;
    Expire();
    for (const auto& component : m_Components)
        component->Expire();
    for (const auto& child : m_Children)
        child->ExpireWithChildren();
}

std::vector<Component*> GameObject::ComponentsInChildren() const {
    std::vector<Component*> found;
    std::vector<const GameObject*> pending{this};
    while (!pending.empty()) {
        const GameObject& object = *pending.back();
        pending.pop_back();
        for (const auto& component : object.m_Components)
            found.push_back(component.get());
        // Pushed in reverse so that the first child is popped first, which lists components parent
        // before child and siblings in order.
        for (auto child = object.m_Children.rbegin(); child != object.m_Children.rend(); ++child)
            pending.push_back(child->get());
    }
    return found;
}

}  // namespace snackvolt
