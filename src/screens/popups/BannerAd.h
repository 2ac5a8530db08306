#pragma once

namespace snackvolt::BannerAd {

// The banner advertisement at the foot of the screen. A player who has bought ads-free has none.
void Show();
void Hide();

}  // namespace snackvolt::BannerAd
