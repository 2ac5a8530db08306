#pragma once

#include <functional>
#include <string>

namespace snackvolt {

class GameObject;

/// A recipe for objects of one kind. Pools tell templates apart by address, so keep each in one place,
/// as a constant or as a member of the component that uses it.
struct Template {
    std::string name;
    /// Adds the components and children. The object is inactive meanwhile.
    std::function<void(GameObject&)> build;

    /// Builds a new last child of `parent`, and then activates it if asked to.
    GameObject& Instantiate(GameObject& parent, bool active = true) const;
};

}  // namespace snackvolt
