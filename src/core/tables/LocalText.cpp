/*
 * Fetches texts from the shared TableDataManager and fills in their placeholders at run time.
 */
#include "core/tables/LocalText.h"

#include <fmt/format.h>

#include "core/tables/TableDataManager.h"
#include "platform/Log.h"

namespace snackvolt {

std::string LocalText(int index) {
    return TableDataManager::Instance().GetLocalizeText(index);
}

std::string FormatLocalText(int index, fmt::format_args values) {
    std::string text = LocalText(index);
    try {
        return fmt::vformat(text, values);
    } catch (const fmt::format_error& error) {
        // A text that can't be formatted is still shown, with its placeholders left in.
        Log::Error("Text {} has a bad placeholder: {}", index, error.what());
        return text;
    }
}

}  // namespace snackvolt
