#pragma once

#include <stdexcept>

namespace snackvolt {

/// A record that can't be read, written or played. The message is meant for the person who made the file:
/// it names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace snackvolt
