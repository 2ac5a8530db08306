/*
 * Filters an address by its scheme, then hands it to the Launch of the concrete class: one starts
 * a desktop program, the other only records the address. A refused address and a failed launch end
 * alike, in a warning and false.
 */
#include "platform/Links.h"

#include <algorithm>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Log.h"

namespace snackvolt {
namespace {

bool IsPageOrMail(std::string_view address) {
    // Taking each byte as unsigned keeps the UTF-8 bytes from 0x80 up from turning negative and
    // counting as control characters.
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return !hasControlCharacter && (address.starts_with("https://") || address.starts_with("http://") ||
                                    address.starts_with("mailto:"));
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view{"-._~"}.find(c) != std::string_view::npos;
}

}  // namespace

bool Links::Open(const std::string& address) {
    if (IsPageOrMail(address) && Launch(address)) return true;
    Log::Warning("This link can't be opened: {}", address);
    return false;
}

bool DesktopLinks::Launch(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Zero means only that a child was started, so true doesn't promise that a page appeared.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // It may last as long as the browser does, so the game doesn't wait for it.
    std::thread{[child] { waitpid(child, nullptr, 0); }}.detach();
    return true;
}

bool RecordedLinks::Launch(const std::string& address) {
    m_Opened.push_back(address);
    return true;
}

std::string EscapeForUrl(std::string_view text) {
    std::string escaped;
    // Goes byte by byte, so a space gives %20 and the two UTF-8 bytes of "é" give %C3%A9.
    for (char c : text) {
        if (IsUnreserved(c))
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return escaped;
}

}  // namespace snackvolt
