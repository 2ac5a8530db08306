/*
 * Builds the set of devices that a game runs on, either simulated or real, and passes time on to
 * those that need it. OpenDevices fills in every pointer or throws, and whatever was already
 * opened is then released as the stack unwinds.
 */
#include "platform/Devices.h"

#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/HttpsClient.h"
#include "platform/Links.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/SilentAudio.h"
#include "platform/UdpClient.h"

namespace snackvolt {

// Defined here because the header only declares the device classes, and unique_ptr needs the
// complete type to destroy one.
Devices::Devices() = default;
Devices::Devices(Devices&&) noexcept = default;
Devices& Devices::operator=(Devices&&) noexcept = default;
Devices::~Devices() = default;

// Both pointers are used unchecked, so this needs a set from OpenDevices, not one
// default-constructed or moved from.
void Devices::Advance(double realSeconds) {
    clock->Advance(realSeconds);
    audio->Advance(realSeconds);
}

Devices OpenDevices(const DeviceOptions& options) {
    Devices devices;
    devices.dataFolder = options.dataFolder;
    devices.assetFolder = Files::ProgramAssetFolder();

    const std::string resourceFolder =
        options.resourceFolder.empty() ? Files::ProgramResourceFolder() : options.resourceFolder;
    // Checked before the preference store is made, so a wrong resource folder fails without
    // touching the player's data.
    if (!Files::IsFolder(resourceFolder)) throw FileError{resourceFolder + ": no such resource folder"};
    devices.resources = std::make_unique<Resources>(resourceFolder);

    devices.prefs = options.dataFolder.empty() ? std::make_unique<PreferenceStore>()
                                               : std::make_unique<PreferenceStore>(options.dataFolder);

    const std::string soundFolder = devices.assetFolder + "/sounds";
    if (options.headless) {
        devices.clock = std::make_unique<SimulatedClock>(options.startTime);
        // The time server is handed the clock, which must therefore be made first.
        devices.udp = std::make_unique<SimulatedTimeServer>(*devices.clock);
        devices.https = std::make_unique<HttpsClient>(HttpsClient::Reach::LoopbackOnly);
        devices.audio = std::make_unique<SilentAudio>(soundFolder);
        devices.links = std::make_unique<RecordedLinks>();
    } else {
        devices.clock = std::make_unique<SystemClock>();
        devices.udp = std::make_unique<SocketUdpClient>();
        devices.https = std::make_unique<HttpsClient>(HttpsClient::Reach::Anywhere);
        devices.audio = OpenSoundDevice(soundFolder);
        devices.links = std::make_unique<DesktopLinks>();
    }
    return devices;
}

}  // namespace snackvolt
