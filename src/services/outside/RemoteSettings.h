#pragma once

#include <string>
#include <string_view>

namespace snackvolt {

/// A second source of the publisher's values, which keeps itself up to date.
/// A key that it doesn't have reads as false or empty.
class RemoteSettings {
public:
    virtual bool GetBool(std::string_view key) const = 0;
    virtual std::string GetString(std::string_view key) const = 0;

protected:
    ~RemoteSettings() = default;
};

}  // namespace snackvolt
