#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/Canvas.h"

namespace snackvolt {

struct AtlasPage;
struct SpriteInfo;

/// The atlas pages that one canvas holds. A page is read when it is first drawn, and let go when it has been
/// out of sight for long, or sooner if memory is short. Owned by a Renderer.
class TextureCache {
public:
    /// The canvas must outlive the cache.
    explicit TextureCache(Canvas& canvas) : m_Canvas(canvas) {}

    /// The page's texture for a frame at that scale. It lasts at least until EndFrame.
    const Texture& Use(const AtlasPage& page, float pixelsPerUnit);
    /// Lets go of what is no longer worth keeping, but of nothing that this frame used.
    void EndFrame();

    std::size_t Bytes() const;

private:
    struct Entry {
        std::unique_ptr<Texture> texture;
        bool halved = false;
        std::size_t bytes = 0;
        std::int64_t lastUse = 0;
    };

    Canvas& m_Canvas;
    std::unordered_map<const AtlasPage*, Entry> m_Entries;
    std::int64_t m_Frame = 0;
};

/// Reads one drawing's pixels from its page's file.
Image ReadSpriteImage(const SpriteInfo& sprite);

}  // namespace snackvolt
