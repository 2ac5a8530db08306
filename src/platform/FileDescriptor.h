/*
 * Ties a descriptor's lifetime to one object; any negative number means that there is nothing to
 * close.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace snackvolt {

/// Owns an open file or socket, and closes it.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : m_Number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_Number(std::exchange(other.m_Number, -1)) {}
    // After the swap the other object holds the old descriptor and closes it when destroyed, not
    // at once.
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(m_Number, other.m_Number);
        return *this;
    }
    ~FileDescriptor() {
        if (IsOpen()) close(m_Number);
    }

    bool IsOpen() const { return m_Number >= 0; }
    int Number() const { return m_Number; }

private:
    int m_Number;
};

}  // namespace snackvolt
