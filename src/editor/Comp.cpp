/*
 * Puts palette entries into words for the status line. Each Describe builds its text from
 * enumeration names, and the one for panels adds what DefenceOf makes of the defence number, whose
 * meaning depends on the panel type.
 */
#include "editor/Comp.h"

#include <fmt/core.h>

#include "core/stage/SteleType.h"
#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"

namespace snackvolt {
namespace {

/// What a panel's defence means, in the words of the status line.
std::string DefenceOf(PanelType type, int defence) {
    using enum PanelType;
    switch (type) {
        // For a stele the number is a SteleType. One that is no member has an empty name, so
        // Describe then gives the panel type alone.
        case Stele: return std::string{EnumUtil::NameOf(static_cast<SteleType>(defence))};
        case Cracker:
        case Ring: return std::string{EnumUtil::NameOf(static_cast<ColorType>(defence))};
        case Bottle_Cage: return fmt::format("{} locks", defence);
        case Wafer_floor:
        case Stele_Hide:
        case Bread_Block:
        case IceCream_Block:
        case S_Tree:
        case Lolly_Cage:
        case Ice_Cage: return fmt::format("{} {}", defence, defence == 1 ? "layer" : "layers");
        // An empty text tells Describe to leave out the comma as well as the defence.
        default: return {};
    }
}

}  // namespace

void Comp::Init() {
    if (m_Image == nullptr) m_Image = Object().Find<SpriteRenderer>();
}

std::string ItemComp::Describe() const {
    const std::string_view kind = EnumUtil::NameOf(m_ItemType);
    // A colourless item is named by its type alone, without a trailing "None".
    if (m_ColorType == ColorType::None) return std::string{kind};
    return fmt::format("{}, {}", kind, EnumUtil::NameOf(m_ColorType));
}

std::string PanelComp::Describe() const {
    const std::string defence = DefenceOf(m_PanelType, Defence);
    const std::string_view kind = EnumUtil::NameOf(m_PanelType);
    return defence.empty() ? std::string{kind} : fmt::format("{}, {}", kind, defence);
}

std::string EtcComp::Describe() const {
    return std::string{EnumUtil::NameOf(m_EtcType)};
}

std::string DropComp::Describe() const {
    return fmt::format("Drop {}", EnumUtil::NameOf(m_DropDir));
}

}  // namespace snackvolt
