#include "screens/popups/options/LanguagePop.h"

#include "core/kit/Caption.h"
#include "core/tables/LocalText.h"
#include "core/tables/TableDataManager.h"
#include "engine/Engine.h"
#include "screens/popups/PopupAnimators.h"
#include "screens/popups/options/OptionTexts.h"

namespace snackvolt {

void LanguagePop::Init() {
    nowLanguageindex = static_cast<int>(TableDataManager::Instance().currentLanguage);
    for (int index = 0; index < std::ssize(languagelist); ++index)
        languagelist[index]->SetActive(index == nowLanguageindex);
    titletxt->text = LocalText(OptionText::kLanguage);
}

void LanguagePop::Choose(std::string_view code) {
    TableDataManager::Instance().LocalTextSetting(code);
    Init();
    // The map and its HUD stay open behind the popups, and wouldn't look their texts up again.
    Kit::RefreshTexts(Engine::Current().SceneRoot());
}

void LanguagePop::ExitClick() {
    ParentPop().MoveToBottom();
}

}  // namespace snackvolt
