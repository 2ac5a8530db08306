#pragma once

#include "core/kit/Buttons.h"
#include "core/kit/Caption.h"
#include "engine/graphics/Label.h"

namespace snackvolt::Kit {

/// What crowns a frame and carries its title: the awning for everyday dialogs, a ribbon for prizes.
enum class Header { Awning, RedRibbon, TealRibbon, PurpleRibbon };

inline constexpr float kFrameWidth = 600;

/// A dialog's frame, centred on its parent.
struct Frame {
    Label* title = nullptr;
    /// The clear cream under the header, where the contents go: the frame's size less 50 on either side,
    /// 90 at the top and 55 at the bottom.
    Rect inside;
    /// Where the close button goes.
    Vec2 corner{};
    /// The frame itself, for a dialog that changes its height.
    SpriteRenderer* sheet = nullptr;
};

/// The header reaches about 70 above `size`, and the awning 25 beyond either side: 660 is the widest that
/// fits.
Frame AddFrame(GameObject& parent, Vec2 size, Caption title, Header header = Header::Awning);
/// The same with a close button in its corner.
Frame AddFrame(GameObject& parent, Vec2 size, Caption title, Click close, Header header = Header::Awning);

/// A ribbon in red, teal or purple. Returns its lettering.
Label& AddRibbon(GameObject& parent, Tone tone, Caption caption, Vec2 position, float width);
/// A cocoa name plate. Returns its lettering.
Label& AddPlate(GameObject& parent, Caption caption, Vec2 position, float width);

// Grounds for a group of widgets. Each returns its object, for the group to be added under.
GameObject& AddPanel(GameObject& parent, Vec2 position, Vec2 size);
GameObject& AddWell(GameObject& parent, Vec2 position, Vec2 size);
GameObject& AddCard(GameObject& parent, Vec2 position, Vec2 size);

}  // namespace snackvolt::Kit
