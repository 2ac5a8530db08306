#pragma once

#include <string>
#include <string_view>

/// The editor's file work. Paths may be written with backslashes. An operation that fails throws FileError.
namespace snackvolt::QFileMgr {

bool File_Exist(const std::string& r_path);
/// Replaces the file whole or not at all, and makes its folder if need be.
void File_Create(const std::string& r_path, std::string_view data);
/// The same, with a UTF-8 byte-order mark in front.
void File_Create_String(const std::string& r_path, std::string_view data);
/// Without the byte-order mark, if there is one.
std::string File_Read_String(const std::string& r_path);
void File_Delete(const std::string& r_path);
void File_Move(const std::string& form_path, const std::string& to_path);
bool Directory_Exist(const std::string& r_path);
void Directory_Create(const std::string& r_path);

}  // namespace snackvolt::QFileMgr
