/*
 * Turns backslashes into slashes before each file call, and reports a failed read, delete or move
 * as a FileError that names the path as the caller wrote it.
 */
#include "core/stage/QFileMgr.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "core/util/Strings.h"
#include "platform/Files.h"

namespace snackvolt::QFileMgr {
namespace {

std::string WithSlashes(std::string path) {
    std::ranges::replace(path, '\\', '/');
    return path;
}

}  // namespace

// A folder counts as existing too, so it is ruled out separately.
bool File_Exist(const std::string& r_path) {
    return Files::Exists(WithSlashes(r_path)) && !Directory_Exist(r_path);
}

void File_Create(const std::string& r_path, std::string_view data) {
    Files::WriteWhole(WithSlashes(r_path), data);
}

void File_Create_String(const std::string& r_path, std::string_view data) {
    File_Create(r_path, std::string{Strings::kByteOrderMark}.append(data));
}

std::string File_Read_String(const std::string& r_path) {
    const std::optional<std::string> text = Files::Read(WithSlashes(r_path));
    if (!text) throw FileError(fmt::format("{}: the file is missing or can't be read", r_path));
    return std::string{Strings::WithoutByteOrderMark(*text)};
}

// A file that is already gone isn't an error: remove then returns false and leaves the error code
// clear.
void File_Delete(const std::string& r_path) {
    std::error_code error;
    std::filesystem::remove(WithSlashes(r_path), error);
    if (error) throw FileError(fmt::format("{} can't be deleted: {}", r_path, error.message()));
}

// An existing file at the target is replaced. A rename can't cross file systems, so such a move
// throws.
void File_Move(const std::string& form_path, const std::string& to_path) {
    std::error_code error;
    std::filesystem::rename(WithSlashes(form_path), WithSlashes(to_path), error);
    if (error)
        throw FileError(fmt::format("{} can't be moved to {}: {}", form_path, to_path, error.message()));
}

bool Directory_Exist(const std::string& r_path) {
    return Files::IsFolder(WithSlashes(r_path));
}

void Directory_Create(const std::string& r_path) {
    Files::MakeFolders(WithSlashes(r_path));
}

}  // namespace snackvolt::QFileMgr
