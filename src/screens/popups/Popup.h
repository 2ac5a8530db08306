#pragma once

#include "engine/Component.h"
#include "screens/popups/PopupType.h"

namespace snackvolt {

class Banner_Pop;
class Child_Pop;
class Parent_Pop;

/// Base of the component that holds a popup's logic. It sits on the popup's object, beside the animator
/// that opens and closes it, and lasts as long as the scene.
class Popup : public Component {
public:
    /// Fills the popup in, each time it appears.
    virtual void Init() {}
    /// A popup that lay over this one has closed.
    virtual void OnUncovered() {}

    /// The closing animation is running. Buttons and the back key are shut out meanwhile.
    bool IsClosing() const;

protected:
    // The closing animator that the layout gave this popup. Asking for another kind throws.
    Parent_Pop& ParentPop() const;
    Child_Pop& ChildPop() const;
    Banner_Pop& BannerPop() const;

    /// Closes without an animation.
    void CloseAtOnce();
};

}  // namespace snackvolt
