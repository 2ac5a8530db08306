#pragma once

#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneInstance.h"
#include "engine/Template.h"

namespace snackvolt {

/// Lends out instances of templates, so that pieces, panels and effects are reused instead of rebuilt. An
/// instance is free while it is inactive, and comes back as its last user left it. Pools never shrink.
/// A template must outlive the pool's use of it.
class ObjectPool final : public Component, public SceneInstance<ObjectPool> {
public:
    /// False if the template has a pool already.
    bool CreatePool(const Template& recipe, int initialPoolSize);

    /// The first free instance, or a new one, activated under `parent`.
    GameObject& GetObject(const Template& recipe, GameObject& parent);

    /// The same, for a template whose root has a T.
    template <class T>
    T& GetObject(const Template& recipe, GameObject& parent) {
        T* component = GetObject(recipe, parent).Find<T>();
        if (component == nullptr) ThrowAbsentFromScene(typeid(T));
        return *component;
    }

    /// Deactivates the object and parks it under the pool.
    void Restore(GameObject& object);
    /// Restores every instance of one template.
    void Restore_Obj(const Template& recipe);
    /// Deactivates every instance where it is, apart from those of spared templates.
    void Restore_All();
    /// Makes Restore_All leave a template's instances alone, as the board's cells need.
    void SpareFromRestoreAll(const Template& recipe) { PoolOf(recipe).isSpared = true; }

    /// How many instances the pools hold in all, free or not.
    std::size_t InstanceCount() const;

private:
    struct Pool {
        std::vector<Handle<GameObject>> instances;
        bool isSpared = false;
    };

    Pool& PoolOf(const Template& recipe);

    /// In the order of creation: the order in which objects are deactivated mustn't depend on addresses.
    std::deque<Pool> m_Pools;
    std::unordered_map<const Template*, Pool*> m_PoolByTemplate;
};

}  // namespace snackvolt
