/*
 * Keeps a list of instances for each template and lends out the first one that is inactive. Being
 * inactive is the only mark of a free instance, so whoever deactivates a pooled object also gives
 * it back, even without calling Restore. The lists hold handles, which turn empty when an object
 * is destroyed elsewhere; lending passes over these, and Restore_All drops them from the pools it
 * handles.
 */
#include "core/ObjectPool.h"

namespace snackvolt {

ObjectPool::Pool& ObjectPool::PoolOf(const Template& recipe) {
    // The map keeps plain pointers into the deque, which stay valid because adding at a deque's
    // end doesn't move its elements. A vector would break them.
    Pool*& pool = m_PoolByTemplate[&recipe];
    if (pool == nullptr) pool = &m_Pools.emplace_back();
    return *pool;
}

bool ObjectPool::CreatePool(const Template& recipe, int initialPoolSize) {
    Pool& pool = PoolOf(recipe);
    // Instances made by an earlier GetObject count as a pool too, whereas a pool that was only
    // marked as spared is still empty and gets filled.
    if (!pool.instances.empty()) return false;
    for (int count = 0; count < initialPoolSize; ++count)
        pool.instances.emplace_back(recipe.Instantiate(Object(), /*active=*/false));
    return true;
}

GameObject& ObjectPool::GetObject(const Template& recipe, GameObject& parent) {
    Pool& pool = PoolOf(recipe);
    GameObject* object = nullptr;
    for (const Handle<GameObject>& instance : pool.instances) {
        if (instance && !instance->IsActiveSelf()) {
            object = instance.Get();
            break;
        }
    }
    // Built inactive, so a new instance is activated by the same line as a reused one, when its
    // parent is already set.
    if (object == nullptr) {
        object = &recipe.Instantiate(parent, /*active=*/false);
        pool.instances.emplace_back(object);
    }
    object->SetParent(parent);
    object->SetActive(true);
    return *object;
}

void ObjectPool::Restore(GameObject& object) {
    object.SetActive(false);
    object.SetParent(Object());
}

// Deactivating an object runs its OnDisable, which may take from the pools, so these loops go by index.

void ObjectPool::Restore_Obj(const Template& recipe) {
    const Pool& pool = PoolOf(recipe);
    for (std::size_t index = 0; index < pool.instances.size(); ++index)
        if (GameObject* instance = pool.instances[index].Get()) Restore(*instance);
}

void ObjectPool::Restore_All() {
    for (std::size_t poolIndex = 0; poolIndex < m_Pools.size(); ++poolIndex) {
        Pool& pool = m_Pools[poolIndex];
        if (pool.isSpared) continue;
        std::erase_if(pool.instances, [](const Handle<GameObject>& instance) { return !instance; });
        // The size is read anew each round, so an instance added by an OnDisable meanwhile is
        // visited as well.
        for (std::size_t index = 0; index < pool.instances.size(); ++index)
            if (GameObject* instance = pool.instances[index].Get()) instance->SetActive(false);
    }
}

std::size_t ObjectPool::InstanceCount() const {
    std::size_t count = 0;
    for (const Pool& pool : m_Pools)
        count += pool.instances.size();
    return count;
}

}  // namespace snackvolt
