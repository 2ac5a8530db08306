#include "engine/text/LabelAudit.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Layer.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Polygon.h"
#include "engine/text/LineBreaker.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

constexpr float kSmallestFit = 0.55f;
/// How far a label may reach over the edge, in design units.
constexpr float kEdgeSlack = 1;

std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent == nullptr || parent->Parent() == nullptr ? object.name
                                                            : PathOf(*parent) + "/" + object.name;
}

bool MayScroll(const GameObject& object) {
    const Layer* layer = object.Find<Layer>();
    if (layer != nullptr && (layer->camera || layer->clip)) return true;
    return object.Parent() != nullptr && MayScroll(*object.Parent());
}

bool SticksOut(Rect bounds, Rect area) {
    return !area.Contains(bounds.min + kEdgeSlack) || !area.Contains(bounds.max - kEdgeSlack);
}

bool LacksGlyph(const std::string& text) {
    return std::ranges::any_of(
        Utf8::Decode(text), [](char32_t letter) { return !IsBlank(letter) && !Fonts::Shared().Has(letter); });
}

}  // namespace

std::vector<std::string> AuditLabels() {
    Engine& engine = Engine::Current();
    const Rect area = engine.GetScreen().DesignArea();
    std::vector<Placement> placements;
    CollectPlacements(engine.World(), Component::Role::Graphic, area, placements);

    std::vector<std::string> faults;
    for (const Placement& placement : placements) {
        const auto* label = dynamic_cast<const Label*>(placement.component);
        if (label == nullptr || label->text.empty() || placement.opacity * label->color.a <= 0) continue;
        const Rect bounds = BoundsAfter(placement.toScreen, label->MeasuredBounds());
        if (!bounds.Overlaps(placement.clip)) continue;

        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} \"{}\" {}", PathOf(label->Object()), label->text, fault));
        };
        if (label->FitScale() < kSmallestFit)
            report(fmt::format("shrinks to {:.0f} %", label->FitScale() * 100));
        if (SticksOut(bounds, area) && !MayScroll(label->Object())) report("sticks out of the screen");
        if (LacksGlyph(label->text)) report("has a letter that no font has");
    }
    return faults;
}

}  // namespace snackvolt
