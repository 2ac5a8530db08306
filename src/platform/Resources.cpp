/*
 * Looks a text up among the overlays first and falls back on the files below one folder. Load and
 * Exists take the same steps, though Exists asks about the default extension alone.
 */
#include "platform/Resources.h"

#include <fmt/core.h>

#include "platform/Files.h"

namespace snackvolt {
namespace {

// Two dots are refused anywhere, even in a name like "a..b".
bool StaysInFolder(std::string_view path) {
    return path.find("..") == std::string_view::npos && path.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> Resources::Load(std::string_view path, std::string_view extension) const {
    // Overlays are keyed by the path alone, so one answers for whatever extension is asked for.
    if (const auto overlay = m_Overlays.find(path); overlay != m_Overlays.end()) return overlay->second;
    if (!StaysInFolder(path)) return std::nullopt;
    return Files::Read(FileOf(path, extension));
}

bool Resources::Exists(std::string_view path) const {
    if (const auto overlay = m_Overlays.find(path); overlay != m_Overlays.end())
        return overlay->second.has_value();
    return StaysInFolder(path) && Files::Exists(FileOf(path));
}

void Resources::Overlay(std::string_view path, std::optional<std::string> text) {
    m_Overlays.insert_or_assign(std::string{path}, std::move(text));
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) const {
    return fmt::format("{}/{}{}", m_Folder, path, extension);
}

}  // namespace snackvolt
