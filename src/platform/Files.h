#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace snackvolt {

/// A file or folder that couldn't be used. The message names it and says why.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);

/// The file, or no more of it than `limit` bytes. Nothing if it is missing or can't be read.
std::optional<std::string> Read(const std::string& path, std::size_t limit = std::string::npos);

/// Replaces the file whole or not at all, making its folders first. Throws FileError.
void WriteWhole(const std::string& path, std::string_view bytes);

/// Makes the folder and those above it. Throws FileError.
void MakeFolders(const std::string& path);

/// The program's own data, found in `../share/snackvolt` from the running program.
std::string ProgramResourceFolder();
std::string ProgramAssetFolder();

/// Where the player's saves belong: `$XDG_DATA_HOME/snackvolt`, or `~/.local/share/snackvolt`.
std::string UserDataFolder();

}  // namespace Files

/// A new, empty folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    /// The path of an entry in the folder.
    std::string operator/(std::string_view name) const { return m_Path + "/" + std::string{name}; }

private:
    std::string m_Path;
};

}  // namespace snackvolt
