/*
 * Works out pixel areas from corners alone.
 */
#include "platform/Canvas.h"

#include <cmath>

#include <glm/common.hpp>

namespace snackvolt {

// Rounds outwards, so 1.2 to 3.7 becomes 1 to 4. An area wholly outside collapses to an empty one
// at the edge.
PixelArea PixelArea::Around(const Rect& area, glm::ivec2 size) {
    const glm::ivec2 min{glm::floor(area.min)};
    const glm::ivec2 max{glm::ceil(area.max)};
    return {glm::clamp(min, glm::ivec2{0}, size), glm::clamp(max, glm::ivec2{0}, size)};
}

PixelArea PixelArea::Joined(const PixelArea& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
}

}  // namespace snackvolt
