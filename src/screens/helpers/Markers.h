#pragma once

#include <string>

#include "engine/Component.h"

namespace snackvolt {

// Types that mark an object or a field, and have no behaviour.

/// Marks a label whose font could depend on the language. Labels choose a font for each glyph, so a change of
/// language leaves nothing to set.
class FontManager final : public Component {
public:
    void FontSetting() {}
};

/// Marks an object that an animator vibrates.
class VibAni final : public Component {};

/// Marks an object whose pointer area keeps its size.
class ColliderFix final : public Component {};

/// For tools: the help text of a field.
struct TooltipAttribute {
    std::string text;
};

/// For tools: a property that is to be shown like a field.
struct ExposePropertyAttribute {};

}  // namespace snackvolt
