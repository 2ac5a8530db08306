/*
 * Turns an exception that stopped the start into words for the player. ReportLaunchFailure logs it
 * and shows the box, LaunchFailureMessage puts the text together, and ExplanationOf picks the
 * sentence by the exception's dynamic type. The text table may itself be what can't be read, so
 * each sentence is also kept here in English, beside its row number.
 */
#include "app/LaunchFailure.h"

#include <optional>

#include "core/DataError.h"
#include "core/tables/TableDataManager.h"
#include "platform/DesktopMessage.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/Resources.h"
#include "platform/Window.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

/// A row of the text table, with the English that stands in for it when the table can't be read.
struct Explanation {
    int row;
    const char* english;
};

constexpr Explanation kAlreadyRunning{
    1886, "Snackvolt is already running with this saved game.\nClose the other window first."};
constexpr Explanation kCantLock{
    1887, "The game's data folder can't be opened.\nCheck that you may read and write it."};
constexpr Explanation kDamagedData{
    1888,
    "Some of the game's own files are damaged, so it can't start.\nInstalling the game again mends them."};
constexpr Explanation kBadSettings{
    1889, "The game's settings.json can't be used.\nMend it, or remove it to go back to the defaults."};
constexpr Explanation kCantStart{1890, "Snackvolt can't start."};

Explanation ExplanationOf(const std::exception& failure) {
    // Any reason other than InUse gets the sentence about reading and writing the folder.
    if (const auto* folder = dynamic_cast<const DataFolderError*>(&failure))
        return folder->reason == DataFolderError::Reason::InUse ? kAlreadyRunning : kCantLock;
    if (dynamic_cast<const DataError*>(&failure) != nullptr) return kDamagedData;
    if (dynamic_cast<const SettingsError*>(&failure) != nullptr) return kBadSettings;
    // Whatever matches none of the types above ends here. The player still sees its cause, since
    // LaunchFailureMessage appends what().
    return kCantStart;
}

}  // namespace

std::string LaunchFailureMessage(const std::exception& failure, const std::string& resourceFolder) {
    const Explanation explanation = ExplanationOf(failure);
    // An empty folder, which main passes when --resources isn't given, stands for the program's
    // own. The resources are opened afresh because the game's devices may not exist at this point.
    const Resources resources{resourceFolder.empty() ? Files::ProgramResourceFolder() : resourceFolder};
    const std::optional<std::string> text = TableDataManager::ReadText(
        resources, explanation.row, TableDataManager::LanguageOfLocale(DesktopLocale()));
    return fmt::format("{}\n\n{}", text.value_or(explanation.english), failure.what());
}

void ReportLaunchFailure(const std::exception& failure, const std::string& resourceFolder) {
    Log::Error("{}", failure.what());
    // Without a display there is nowhere to show a box, and the log has said it all.
    if (dynamic_cast<const WindowError*>(&failure) != nullptr) return;
    ShowErrorBox("Snackvolt", LaunchFailureMessage(failure, resourceFolder));
}

}  // namespace snackvolt
