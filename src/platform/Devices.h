#pragma once

#include <memory>
#include <string>

#include "platform/DateTime.h"

namespace snackvolt {

class AudioOutput;
class Clock;
class HttpsClient;
class Links;
class PreferenceStore;
class Resources;
class UdpClient;

/// Says which form each device takes and where the data is.
struct DeviceOptions {
    /// Where saves and the player's settings live; made if missing. Empty keeps the store in memory.
    std::string dataFolder;
    /// The folder of stages and tables. Empty means the program's own.
    std::string resourceFolder;
    /// Simulates the clock and the time server, plays no sound and opens no link.
    bool headless = true;
    /// Where the simulated clock starts. The default is outside every hot-time window.
    DateTime startTime = DateTime::FromCivil(2025, 6, 2, 14, 0, 0);
};

/// Every device of one game apart from its window. It outlives the scenes, and no pointer is null.
struct Devices {
    Devices();
    Devices(Devices&&) noexcept;
    Devices& operator=(Devices&&) noexcept;
    ~Devices();

    /// Lets one frame of unscaled time pass for the simulated clock and the sounds that are playing.
    void Advance(double realSeconds);

    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<UdpClient> udp;
    std::unique_ptr<HttpsClient> https;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Links> links;

    std::string dataFolder;   ///< Empty when nothing is saved.
    std::string assetFolder;  ///< The built atlases and clips.
};

/// Throws FileError, with a message for the player, when the resource folder is missing or another copy
/// of the game is using the data folder.
Devices OpenDevices(const DeviceOptions& options);

}  // namespace snackvolt
