/*
 * Looks a name up once, at construction, and from then on answers from the entry found, so a
 * sprite made before its folder is loaded stays empty.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/SpriteCatalog.h"
#include "platform/Log.h"

namespace snackvolt {

Sprite::Sprite(std::string_view name) : m_Info(SpriteCatalog::Find(name)) {
    if (m_Info == nullptr && !name.empty()) Log::Missing("sprite", name);
}

std::vector<Sprite> Sprite::Numbered(std::string_view prefix, int count) {
    std::vector<Sprite> sprites;
    // Numbers are padded to two digits, and a count below 1 gives an empty list.
    for (int number = 1; number <= count; ++number)
        sprites.emplace_back(fmt::format("{}{:02}", prefix, number));
    return sprites;
}

std::string_view Sprite::Name() const {
    return m_Info != nullptr ? m_Info->name : std::string_view{};
}

Vec2 Sprite::Size() const {
    return m_Info != nullptr ? m_Info->size : Vec2{};
}

}  // namespace snackvolt
