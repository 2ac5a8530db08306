/*
 * Stores a new height before raising the event, so that listeners read the new value; an unchanged
 * height raises nothing.
 */
#include "screens/kit/BannerSpace.h"

namespace snackvolt::Kit {

void BannerSpace::SetHeight(float height) {
    if (height == *s_Height) return;
    s_Height = height;
    onChanged.Raise();
}

}  // namespace snackvolt::Kit
