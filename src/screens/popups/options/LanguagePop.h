#pragma once

#include <string_view>
#include <vector>

#include "screens/popups/BackClickPop.h"

namespace snackvolt {

class Label;

/// Chooses the display language.
class LanguagePop final : public BackClickPop {
public:
    Label* titletxt = nullptr;
    /// The selection marks, in the order of the languages. Those that have no button have no mark.
    std::vector<GameObject*> languagelist;

    int nowLanguageindex = 0;

    void Init() override;

    void ko_Click() { Choose("ko"); }
    void en_Click() { Choose("en"); }
    void ja_Click() { Choose("ja"); }
    void ch_tw_Click() { Choose("zh_TW"); }
    void ch_cn_Click() { Choose("zh_CN"); }
    void de_Click() { Choose("de"); }
    void fr_Click() { Choose("fr"); }
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }

private:
    void Choose(std::string_view code);
};

void BuildLanguagePop(GameObject& popup);

}  // namespace snackvolt
