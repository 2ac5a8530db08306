#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace snackvolt {

struct SpriteInfo;

/// A drawing of the atlases, found by name. Cheap to copy, and valid as long as the process runs.
/// A default one, or one of an empty name, draws nothing; so does an unknown name, which is logged as
/// missing.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const std::string& name) : Sprite(std::string_view{name}) {}
    Sprite(const char* name) : Sprite(std::string_view{name}) {}

    /// Numbered("item_", 6) is "item_01" to "item_06".
    static std::vector<Sprite> Numbered(std::string_view prefix, int count);

    explicit operator bool() const { return m_Info != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view Name() const;
    /// The natural size, in design units.
    Vec2 Size() const;
    const SpriteInfo* Info() const { return m_Info; }

private:
    const SpriteInfo* m_Info = nullptr;
};

}  // namespace snackvolt
