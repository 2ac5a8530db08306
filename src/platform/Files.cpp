/*
 * Reads and replaces whole files and works out where the program's and the user's data live.
 * Queries turn errors into false or nothing, whereas failures to write a file or make a folder
 * throw FileError with the path and the reason.
 */
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>

#include "platform/FileDescriptor.h"

namespace snackvolt {
namespace {

namespace fs = std::filesystem;

// A single write may take only part of the bytes, so the rest is offered again, as it is after a
// signal interrupts the call. On failure errno is left for the caller to report.
bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Goes up from the executable's folder: /opt/game/bin/play gives /opt/game/share/snackvolt. If the
// link can't be read, the result is relative to the working folder.
fs::path ProgramDataFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / "snackvolt";
}

/// The variable's value, if it is an absolute path.
std::optional<std::string> FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

// Falls back from HOME to the user database, then to the working folder.
std::string HomeFolder() {
    if (auto home = FolderFromEnvironment("HOME")) return *home;
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool Files::IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> Files::Read(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe would wait for its writer.
    const FileDescriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    // A file longer than the limit is cut off there without any sign of it, and an empty file
    // gives an empty string rather than nothing. Should the file shrink during reading, the result
    // is cut to what was read.
    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

void Files::WriteWhole(const std::string& path, std::string_view bytes) {
    const fs::path folder = fs::path{path}.parent_path();
    if (!folder.empty()) MakeFolders(folder);

    // The draft lies beside its target because rename can't cross file systems. The process number
    // keeps two processes' drafts apart: process 4321 writes save.dat as save.dat.4321.tmp.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    const FileDescriptor file{
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666)};
    // The order matters: the bytes must reach the disk before the rename puts them in place of the
    // old file. Until then the old file stays whole.
    if (file.IsOpen() && WriteAll(file, bytes) && fsync(file.Number()) == 0 &&
        rename(draft.c_str(), path.c_str()) == 0)
        return;

    // Taken before unlink, which may overwrite errno.
    const std::string reason = std::strerror(errno);
    unlink(draft.c_str());
    throw FileError{fmt::format("{}: can't be written: {}", path, reason)};
}

void Files::MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw FileError{fmt::format("{}: the folder can't be made: {}", path, error.message())};
}

std::string Files::ProgramResourceFolder() {
    return ProgramDataFolder() / "resources";
}

std::string Files::ProgramAssetFolder() {
    return ProgramDataFolder() / "assets";
}

std::string Files::UserDataFolder() {
    return FolderFromEnvironment("XDG_DATA_HOME").value_or(HomeFolder() + "/.local/share") + "/snackvolt";
}

TemporaryFolder::TemporaryFolder()
    : m_Path(FolderFromEnvironment("TMPDIR").value_or("/tmp") + "/snackvolt-XXXXXX") {
    // Replaces the X's in m_Path itself, so the path names the real folder from here on.
    if (mkdtemp(m_Path.data()) == nullptr)
        throw FileError{fmt::format("{}: the folder can't be made: {}", m_Path, std::strerror(errno))};
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a folder that can't be removed is left behind silently.
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

}  // namespace snackvolt
