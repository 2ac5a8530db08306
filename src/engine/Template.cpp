/*
 * Fills the object while it is inactive, so that activation finds all of its components in place.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"

namespace snackvolt {

GameObject& Template::Instantiate(GameObject& parent, bool active) const {
    GameObject& object = parent.AddInactiveChild(name);
    build(object);
    object.SetActive(active);
    return object;
}

}  // namespace snackvolt
