#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace snackvolt {

/// Keeps its object where another one is.
class Follow final : public Component {
public:
    Handle<GameObject> FollowObj;

private:
    void Update() override {
        if (FollowObj) Object().SetPosition(FollowObj->Position());
    }
};

}  // namespace snackvolt
