#include "screens/kit/MenuBar.h"

#include <functional>

#include "core/kit/Frame.h"
#include "engine/Screen.h"
#include "engine/widgets/Widgets.h"
#include "screens/kit/BannerSpace.h"

namespace snackvolt::Kit {
namespace {

constexpr float kBarY = -615;
constexpr float kBarHeight = 150;
/// The bar reaches below the foot of the screen, so that its lower edge never shows.
constexpr float kOverhang = kBarHeight / 2 - (kBarY + kDesignSize.y / 2);
/// Between a banner and the bar that stands on it.
constexpr float kBannerGap = 4;

/// Keeps an object at the foot of the screen clear of an advertisement banner while one is up.
class BannerClearance final : public Component {
public:
    explicit BannerClearance(std::function<void(float lift)> place) : m_Place(std::move(place)) {}

private:
    void Awake() override {
        BannerSpace::onChanged.Subscribe(*this, [this] { m_Place(MenuBarLift()); });
        m_Place(MenuBarLift());
    }

    std::function<void(float lift)> m_Place;
};

}  // namespace

float MenuBarLift() {
    const float banner = BannerSpace::Height();
    return banner > 0 ? banner + kBannerGap : 0;
}

GameObject& AddMenuBar(GameObject& screen, const std::vector<MenuEntry>& entries) {
    constexpr float kPitch = 152;
    const int count = static_cast<int>(entries.size());
    const Vec2 size{count * kPitch + 52, kBarHeight};
    GameObject& bar = AddPanel(screen, {0, kBarY}, size);
    SpriteRenderer& panel = *bar.Find<SpriteRenderer>();
    auto& area = bar.Add<PointerArea>(size);
    for (int index = 0; index < count; ++index) {
        const MenuEntry& entry = entries[index];
        const Vec2 place = GridPosition(index, count, count, {kPitch, 0});
        AddIconButton(bar, entry.click, entry.tone, entry.icon, place + Vec2{0, 62}, 96);
        AddText(bar, entry.caption, {.size = 24, .color = kInk}, place + Vec2{0, -3}, {140, 30});
    }

    // Over a banner the bar stands on the banner's top, which it must not reach past.
    bar.Add<BannerClearance>([&bar, &panel, &area, size](float lift) {
        const float cut = lift > 0 ? kOverhang : 0;
        const Vec2 shown{size.x, size.y - cut};
        bar.localPosition.y = kBarY + lift;
        panel.size = shown;
        panel.pivot.y = (size.y / 2 - cut) / shown.y;
        area.rect = {{-size.x / 2, cut - size.y / 2}, size / 2.0f};
    });
    return bar;
}

void RiseWithMenuBar(GameObject& object) {
    const float restingY = object.localPosition.y;
    object.Add<BannerClearance>(
        [&object, restingY](float lift) { object.localPosition.y = restingY + lift; });
}

}  // namespace snackvolt::Kit
