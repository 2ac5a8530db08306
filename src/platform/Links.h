#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace snackvolt {

/// Opens web pages in the player's browser and prepared messages in the mail program.
class Links {
public:
    virtual ~Links() = default;

    /// Takes http, https and mailto addresses only. Logs a warning and returns false if it can't open one.
    bool Open(const std::string& address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

/// Hands the address to the desktop's `xdg-open`, with no shell between.
class DesktopLinks final : public Links {
private:
    bool Launch(const std::string& address) override;
};

/// Opens nothing, and remembers what was asked for.
class RecordedLinks final : public Links {
public:
    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    bool Launch(const std::string& address) override;

    std::vector<std::string> m_Opened;
};

/// Percent-encodes every byte but letters, digits and "-._~", for use inside an address.
std::string EscapeForUrl(std::string_view text);

}  // namespace snackvolt
