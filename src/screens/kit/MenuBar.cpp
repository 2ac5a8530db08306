#include "screens/kit/MenuBar.h"

#include "core/kit/Frame.h"
#include "engine/widgets/Widgets.h"

namespace snackvolt::Kit {

GameObject& AddMenuBar(GameObject& screen, const std::vector<MenuEntry>& entries) {
    constexpr float kPitch = 152;
    const int count = static_cast<int>(entries.size());
    const Vec2 size{count * kPitch + 52, 150};
    GameObject& bar = AddPanel(screen, {0, -615}, size);
    bar.Add<PointerArea>(size);
    for (int index = 0; index < count; ++index) {
        const MenuEntry& entry = entries[index];
        const Vec2 place = GridPosition(index, count, count, {kPitch, 0});
        AddIconButton(bar, entry.click, entry.tone, entry.icon, place + Vec2{0, 62}, 96);
        AddText(bar, entry.caption, {.size = 24, .color = kInk}, place + Vec2{0, -3}, {140, 30});
    }
    return bar;
}

}  // namespace snackvolt::Kit
