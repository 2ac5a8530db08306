/*
 * Strews props by trying random places and keeping a record of claimed circles. A try sees only
 * the claims made before it, so the Keep calls must precede Sow, and kinds sown earlier get the
 * first choice of room. Harvest comes last and hands the props over.
 */
#include "screens/world/scenery/PropScatterer.h"

#include <algorithm>
#include <functional>

#include "engine/Math.h"
#include "engine/Screen.h"

namespace snackvolt {
namespace {

constexpr float kBandHeight = 100;
constexpr float kSmallest = 0.82f, kLargest = 1.05f;
/// A prop counts as two circles, its foot and its crown, whose radii are these shares of its width.
constexpr float kFootShare = 0.3f, kCrownShare = 0.4f;

int BandOf(float y) {
    // Floor keeps the bands even below zero: -30 falls in band -1, where a plain cast would give
    // 0.
    return static_cast<int>(std::floor(y / kBandHeight));
}

}  // namespace

void PropScatterer::KeepFeetOff(Vec2 centre, float radius) {
    AddClaim({centre, radius, kGround});
}

void PropScatterer::KeepInView(Vec2 centre, float radius) {
    AddClaim({centre, radius, kGround | kView});
}

void PropScatterer::AddClaim(const Claim& claim) {
    // A circle at y = 190 with radius 30 goes into bands 1 and 2.
    for (int band = BandOf(claim.centre.y - claim.radius); band <= BandOf(claim.centre.y + claim.radius);
         ++band)
        m_Claims[band].push_back(claim);
}

bool PropScatterer::IsClaimed(Vec2 centre, float radius, unsigned uses) const {
    const auto end = m_Claims.upper_bound(BandOf(centre.y + radius));
    for (auto band = m_Claims.lower_bound(BandOf(centre.y - radius)); band != end; ++band) {
        for (const Claim& claim : band->second) {
            if ((claim.use & uses) != 0 && Length(claim.centre - centre) < claim.radius + radius) return true;
        }
    }
    return false;
}

void PropScatterer::Sow(std::span<const std::string_view> sprites, const Sowing& sowing) {
    const std::vector<Sprite> choices(sprites.begin(), sprites.end());
    const int tries = static_cast<int>(m_Height / kDesignSize.y * static_cast<float>(sowing.triesPerScreen));
    for (int attempt = 0; attempt < tries; ++attempt) {
        const float side = m_Random.Sign();
        const Vec2 foot{side * m_Random.Range(sowing.nearestX, sowing.farthestX),
                        m_Random.Range(0.0f, m_Height)};
        TryProp(m_Random.Pick(choices), foot, sowing.crowds);
    }
}

void PropScatterer::TryProp(Sprite sprite, Vec2 foot, bool crowds) {
    const float scale = m_Random.Range(kSmallest, kLargest);
    const Vec2 size = sprite.Size() * scale;
    const Vec2 corner = foot - Vec2{size.x / 2, kFootInset * scale};
    const float footRadius = size.x * kFootShare;
    const float crownRadius = std::min(size.x, size.y) * kCrownShare;
    // For a 100 by 200 sprite at scale 1, the crown has radius 40 and lies 200 - 14 - 46 = 140
    // above the foot.
    const Vec2 crown{foot.x, corner.y + size.y - crownRadius * 1.15f};

    const unsigned neighbours = crowds ? 0 : unsigned{kCrown};
    if (IsClaimed(foot, footRadius, kGround) || IsClaimed(crown, crownRadius, kView | neighbours)) return;
    KeepFeetOff(foot, footRadius);
    // The claim is smaller than the circle tested, so crowns may overlap a little: two of radius
    // 40 need a distance of 72, not 80.
    AddClaim({crown, crownRadius * 0.8f, kCrown});
    m_Props.push_back({sprite, {corner, corner + size}, m_Random.CoinFlip()});
}

std::vector<SpriteScatter::Item> PropScatterer::Harvest() {
    // A higher bottom edge means further back. Ties keep the order of sowing.
    std::ranges::stable_sort(m_Props, std::greater{}, [](const auto& prop) { return prop.area.min.y; });
    return std::move(m_Props);
}

}  // namespace snackvolt
