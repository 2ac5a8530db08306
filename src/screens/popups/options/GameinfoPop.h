#pragma once

#include <vector>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// The how-to-play pages.
class GameinfoPop final : public BackClickPop {
public:
    Label* title = nullptr;
    Label* nowpagelabel = nullptr;
    Label* nextlabel = nullptr;
    std::vector<GameObject*> infopage;

    int nowpage = 0;

    void Init() override;
    /// Shows `nowpage` and its number.
    void nowpageSetting();
    /// Closes after the last.
    void NextPage();
    void BackButtonClick() override;
};

void BuildGameinfoPop(GameObject& popup);

}  // namespace snackvolt
