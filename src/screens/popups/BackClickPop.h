#pragma once

#include "screens/popups/Popup.h"

namespace snackvolt {

/// A popup that answers the back key while it is the one in front.
class BackClickPop : public Popup {
public:
    virtual void BackButtonClick() = 0;
};

}  // namespace snackvolt
