#pragma once

namespace snackvolt {

enum class Haptic { Light, Medium, Heavy, Success };

/// The device's vibration.
class Haptics {
public:
    /// Does nothing while switched off.
    virtual void Play(Haptic haptic) = 0;

    /// The player's switch. It is on at every launch.
    bool enabled = true;

protected:
    ~Haptics() = default;
};

}  // namespace snackvolt
