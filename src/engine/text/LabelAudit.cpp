/*
 * Looks through the graphics placed under the current engine's world and returns one line of text
 * for each fault in a label that can be seen. AuditLabels first drops what isn't a label, is
 * empty, has no opacity or lies outside its clip, then puts each remaining label through four
 * independent checks. The size and edge checks use the label's measured results, the glyph check
 * its raw text, and the lone-word check the lines of its finished layout.
 */
#include "engine/text/LabelAudit.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Layer.h"
#include "engine/graphics/Placement.h"
#include "engine/graphics/Polygon.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TextLayout.h"
#include "platform/Fonts.h"
#include "platform/Utf8.h"

namespace snackvolt {
namespace {

// A FitScale below this share is reported; exactly this much still passes.
constexpr float kSmallestFit = 0.55f;
/// How far a label may reach over the edge, in design units.
constexpr float kEdgeSlack = 1;

// Builds the path from the top down by recursion. The topmost ancestor is left out, so B in A
// under the root gives "A/B", while the root itself gives its own name.
std::string PathOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent == nullptr || parent->Parent() == nullptr ? object.name
                                                            : PathOf(*parent) + "/" + object.name;
}

// Asks the object itself, then each ancestor in turn, since a layer anywhere above can move or
// clip the label.
bool MayScroll(const GameObject& object) {
    const Layer* layer = object.Find<Layer>();
    if (layer != nullptr && (layer->camera || layer->clip)) return true;
    return object.Parent() != nullptr && MayScroll(*object.Parent());
}

// Both corners are drawn in by the slack before the test: a box that reaches 0.5 over an edge
// passes, one that reaches 2 over doesn't.
bool SticksOut(Rect bounds, Rect area) {
    return !area.Contains(bounds.min + kEdgeSlack) || !area.Contains(bounds.max - kEdgeSlack);
}

std::size_t WordsIn(std::u32string_view line) {
    std::size_t words = 0;
    for (std::size_t index = 0; index < line.size(); ++index)
        words += !IsBlank(line[index]) && (index == 0 || IsBlank(line[index - 1]));
    return words;
}

/// A paragraph of three words or more, in a language that spaces its words, that was broken so that a line
/// holds just one of them.
bool LeavesAWordAlone(const TextLayout& layout) {
    std::vector<std::u32string_view> paragraph;
    for (const TextLayout::Line& line : layout.lines) {
        paragraph.push_back(line.letters);
        if (!line.endsParagraph) continue;
        std::size_t words = 0;
        bool spaced = true;
        for (std::u32string_view letters : paragraph) {
            words += WordsIn(letters);
            spaced = spaced && std::ranges::none_of(letters, IsWrittenWithoutSpaces);
        }
        // Two words on two lines can't help standing alone, hence the minimum of three. "one two
        // three" over "four" counts four words on two lines, and the second holds one, so it is
        // reported.
        if (spaced && words >= 3 && paragraph.size() > 1 &&
            std::ranges::any_of(paragraph, [](std::u32string_view letters) { return WordsIn(letters) == 1; }))
            return true;
        // Without this, the next paragraph would be judged together with the words of this one.
        paragraph.clear();
    }
    return false;
}

// Blanks are passed over because the layout never draws them, so a missing glyph for one wouldn't
// show.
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

        // Each call adds an entry of its own, so one label can appear several times in the result.
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} \"{}\" {}", PathOf(label->Object()), label->text, fault));
        };
        if (label->FitScale() < kSmallestFit)
            report(fmt::format("shrinks to {:.0f} %", label->FitScale() * 100));
        // The bounds are already on the screen here, which makes them comparable with the design
        // area.
        if (SticksOut(bounds, area) && !MayScroll(label->Object())) report("sticks out of the screen");
        if (LacksGlyph(label->text)) report("has a letter that no font has");
        if (LeavesAWordAlone(label->Layout())) report("leaves a word alone on a line");
    }
    return faults;
}

}  // namespace snackvolt
