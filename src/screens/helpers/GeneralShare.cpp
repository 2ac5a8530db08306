/*
 * Saves a picture under a fixed name in the data folder; the title and the text go unused, and a
 * FileError becomes a logged message and a false result.
 */
#include "screens/helpers/GeneralShare.h"

#include "engine/Engine.h"
#include "platform/Devices.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace snackvolt {

bool GeneralShare::shareImageWithText(std::string_view, std::string_view, const Image& image) {
    try {
        const std::string& folder = Engine::Current().GetDevices().dataFolder;
        // Thrown here so that a missing folder takes the same path as a failed save: logged below,
        // then false.
        if (folder.empty()) throw FileError("There is no data folder to save a shared picture in");
        image.SavePng(folder + "/ShareImage.png");
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

}  // namespace snackvolt
