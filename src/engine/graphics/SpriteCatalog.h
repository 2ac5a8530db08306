#pragma once

#include <string>
#include <string_view>

#include "platform/Geometry.h"

namespace snackvolt {

/// One texture of the atlases.
struct AtlasPage {
    std::string path;
    /// In texels, rounded up to even numbers so that the page can be halved without moving anything on it.
    Vec2 size{};
    /// The texture coordinates of an opaque white spot.
    Vec2 white{};
    /// For each design unit of its drawings.
    float texelsPerUnit = 1;
};

/// Where a drawing lies on its page, and how large it is meant to be.
struct SpriteInfo {
    std::string name;
    const AtlasPage* page = nullptr;
    Vec2 uvBottomLeft{};
    Vec2 uvTopRight{};
    Vec2 size{};  ///< In design units, like the borders.
    /// The borders of a nine-slice, which don't stretch.
    Vec2 borderLeftBottom{};
    Vec2 borderRightTop{};

    /// The texture coordinates of a point of the drawing, from (0, 0) at its bottom left to (1, 1).
    Vec2 UvAt(Vec2 share) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * share; }
};

/// The process's index of drawings. It holds no pixels, and what it hands out lasts as long as the process.
namespace SpriteCatalog {

/// Adds the drawings that the folder's `sprites.txt` lists, unless they are there already. A name that is
/// taken keeps its drawing. Throws FileError, and adds nothing, when the index is missing or malformed.
void Load(const std::string& assetFolder);

/// Null for an unknown name.
const SpriteInfo* Find(std::string_view name);

}  // namespace SpriteCatalog
}  // namespace snackvolt
