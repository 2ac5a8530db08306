#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "platform/Image.h"

namespace snackvolt {

/// Takes pictures of the screen, at the size that the window had when the component was made.
class ScreenCapture final : public Component {
public:
    ScreenCapture();

    int width;
    int height;
    /// The folder for the pictures, inside the data folder.
    std::string saveDir = "ScreenShot";
    std::optional<Image> captureTexture;  ///< The last picture.

    /// Takes a picture when the frame ends.
    Routine screenCapture();
    /// The same, and saves it. A picture that can't be saved is logged as an error.
    Routine screenCapture2();
    /// The file for a picture taken in this second. Makes its folder, or throws FileError.
    std::string getCaptureName() const;
};

}  // namespace snackvolt
