#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace snackvolt {

/// The game's read-only texts: stages, tables and default settings.
class Resources {
public:
    explicit Resources(std::string folder) : m_Folder(std::move(folder)) {}

    /// The bytes of a text named without its extension, such as "Table/Text", or nothing if there is none.
    /// A path that leads out of the folder names nothing.
    std::optional<std::string> Load(std::string_view path, std::string_view extension = ".txt") const;
    bool Exists(std::string_view path) const;

    /// Makes Load answer with this text, whatever the folder holds, or with nothing if given nothing.
    void Overlay(std::string_view path, std::optional<std::string> text);

    /// The file that holds, or would hold, a text.
    std::string FileOf(std::string_view path, std::string_view extension = ".txt") const;
    const std::string& Folder() const { return m_Folder; }

private:
    std::string m_Folder;
    std::map<std::string, std::optional<std::string>, std::less<>> m_Overlays;
};

}  // namespace snackvolt
