#pragma once

#include <string_view>

namespace snackvolt {

class Image;

/// The way to a phone's share sheet. A desktop has none, so nothing is ever passed on.
class GeneralShare {
public:
    /// Leaves the picture as "ShareImage.png" in the data folder. Returns false, and logs why, if it can't.
    static bool shareImageWithText(std::string_view title, std::string_view text, const Image& image);
};

}  // namespace snackvolt
