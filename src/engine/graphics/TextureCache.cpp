/*
 * Loads atlas pages into textures on demand and evicts them as frames end. Use stamps a page's
 * entry with the current frame, and EndFrame compares the stamps, oldest first, before it advances
 * the counter. Entries are keyed by the page's address, so a page has to stay in place while it is
 * cached.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/graphics/SpriteCatalog.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

constexpr std::int64_t kFramesKeptUnused = 60 * Time::kFramesPerSecond;
constexpr std::size_t kBudgetBytes = 44 << 20;
/// With more texels than this to a pixel, filtering skips some and edges turn jagged, so the page is halved.
constexpr float kMostTexelsPerPixel = 2.2f;

Image ReadPage(const AtlasPage& page) {
    try {
        return Image::LoadPng(page.path, /*sideMultiple=*/2);
    } catch (const FileError&) {
        Log::Missing("texture", page.path);
        return Image{2, 2};
    }
}

}  // namespace

const Texture& TextureCache::Use(const AtlasPage& page, float pixelsPerUnit) {
    // A page of 4 texels to a unit is halved at 1.5 pixels to a unit, where the limit is 3.3, but
    // not at 2, where it is 4.4.
    const bool halved = page.texelsPerUnit > kMostTexelsPerPixel * pixelsPerUnit;
    Entry& entry = m_Entries[&page];
    if (!entry.texture || entry.halved != halved) {
        Image image = halved ? ReadPage(page).Halved() : ReadPage(page);
        entry.halved = halved;
        entry.bytes = sizeof(Pixel) * image.Width() * image.Height();
        entry.texture = m_Canvas.CreateTexture(std::move(image));
    }
    entry.lastUse = m_Frame;
    return *entry.texture;
}

void TextureCache::EndFrame() {
    while (!m_Entries.empty()) {
        const auto oldest =
            std::ranges::min_element(m_Entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        const std::int64_t unused = m_Frame - oldest->second.lastUse;
        // If the oldest was used in this frame, all were. Otherwise a minute's frames unused are
        // enough, and over budget the oldest goes at once.
        if (unused == 0 || (unused < kFramesKeptUnused && Bytes() <= kBudgetBytes)) break;
        m_Entries.erase(oldest);
    }
    ++m_Frame;
}

std::size_t TextureCache::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& [page, entry] : m_Entries)
        bytes += entry.bytes;
    return bytes;
}

Image ReadSpriteImage(const SpriteInfo& sprite) {
    // The top left comes first, as v grows downwards, and the added half rounds to the nearest
    // texel: 63.99 becomes 64.
    const glm::ivec2 from{sprite.UvAt({0, 1}) * sprite.page->size + 0.5f};
    const glm::ivec2 to{sprite.UvAt({1, 0}) * sprite.page->size + 0.5f};
    return ReadPage(*sprite.page).Cropped(from.x, from.y, to.x - from.x, to.y - from.y);
}

}  // namespace snackvolt
