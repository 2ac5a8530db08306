#pragma once

#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace snackvolt {

/// Something large that stands in the open ground across from a bend of the road.
struct Sight {
    enum class Kind {
        House,     ///< Jumps now and then.
        Landmark,  ///< Stands still, and glints.
        Mill,      ///< Carries a turning `rotor`.
        Field,     ///< Lies flat.
        Pond,
        Lava,
    };

    Kind kind = Kind::Landmark;
    std::string_view sprite;
    std::string_view rotor = {};
    float hubHeight = 0;
};

/// What one part of the route is made of. Everything but the colours is the name of a sprite.
struct Landscape {
    int nameRow;  ///< In the text table.
    /// The ground shades between the first two, and has patches of the others.
    Color ground, shadedGround, lightPatch, darkPatch;
    std::string_view road, river;
    /// Runs along both sides of the map, if there is one.
    std::string_view shore = {};
    std::string_view boat;      ///< Rocks on the rivers.
    std::string_view floater;   ///< Drifts on the ponds.
    std::string_view plant;     ///< Stretches and sheds sparks by the road.
    std::vector<Sight> sights;  ///< Used in turn.
    /// Strewn at random; a name that is listed twice is twice as common. The tall ones crowd along the sides.
    std::vector<std::string_view> tallProps, lowProps, groundMarks;
};

inline constexpr std::size_t kLandscapeCount = 7;

const Landscape& LandscapeOf(std::size_t part);

}  // namespace snackvolt
