/*
 * Copies the screen into captureTexture at the end of a frame and, through screenCapture2, saves
 * it as a PNG named after the current time. The size is read once, in the constructor, so a later
 * change of the window does not alter it.
 */
#include "screens/helpers/ScreenCapture.h"

#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "platform/Clock.h"
#include "platform/Devices.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace snackvolt {

ScreenCapture::ScreenCapture()
    : width(static_cast<int>(Engine::Current().GetScreen().windowSize.x)),
      height(static_cast<int>(Engine::Current().GetScreen().windowSize.y)) {}

Routine ScreenCapture::screenCapture() {
    co_await EndOfFrame{};
    captureTexture = CaptureScreen({width, height});
}

Routine ScreenCapture::screenCapture2() {
    // Waits for the picture to be taken, because captureTexture may be empty until then.
    co_await screenCapture();
    try {
        // Inside the try because it throws FileError too; the picture stays in captureTexture even
        // if saving fails.
        const std::string name = getCaptureName();
        captureTexture->SavePng(name);
        Log::Debug("Capture Success: {}", name);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

std::string ScreenCapture::getCaptureName() const {
    const Devices& devices = Engine::Current().GetDevices();
    if (devices.dataFolder.empty()) throw FileError("There is no data folder to save a screen capture in");
    const std::string folder = devices.dataFolder + "/" + saveDir;
    Files::MakeFolders(folder);
    const DateTime now = devices.clock->Now();
    // Padded with zeros so that names sort by time: seven hours, eight minutes and nine seconds
    // end in "07-08-09". Two pictures within one second get the same name.
    const std::string time = fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", now.Year(), now.Month(),
                                         now.Day(), now.Hour(), now.Minute(), now.Second());
    return fmt::format("{0}/capture_{1}.png", folder, time);
}

}  // namespace snackvolt
