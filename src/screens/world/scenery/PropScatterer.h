#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "screens/world/scenery/SpriteScatter.h"

namespace snackvolt {

/// How far above the bottom edge of its sprite a prop meets the ground.
inline constexpr float kFootInset = 14;

/// Strews props over a stretch of the map by trying places at random and keeping those that are free.
class PropScatterer {
public:
    /// Where and how thickly one kind of prop is strewn.
    struct Sowing {
        float nearestX, farthestX;  ///< From the middle of the map, to either side.
        int triesPerScreen;
        /// Whether these may stand in one another's shadow, like the trees of a wood.
        bool crowds = false;
    };

    PropScatterer(float height, Random& random) : m_Height(height), m_Random(random) {}

    /// Nothing will stand here, though something may overhang it.
    void KeepFeetOff(Vec2 centre, float radius);
    /// Nothing will stand here or hide it.
    void KeepInView(Vec2 centre, float radius);

    void Sow(std::span<const std::string_view> sprites, const Sowing& sowing);
    /// Everything sown, from back to front.
    std::vector<SpriteScatter::Item> Harvest();

private:
    enum Use : unsigned { kGround = 1, kView = 2, kCrown = 4 };
    struct Claim {
        Vec2 centre;
        float radius;
        unsigned use;
    };

    void AddClaim(const Claim& claim);
    bool IsClaimed(Vec2 centre, float radius, unsigned uses) const;
    void TryProp(Sprite sprite, Vec2 foot, bool crowds);

    float m_Height;
    Random& m_Random;
    /// By the bands of height that each reaches into, so that a try only meets its neighbours.
    std::map<int, std::vector<Claim>> m_Claims;
    std::vector<SpriteScatter::Item> m_Props;
};

}  // namespace snackvolt
