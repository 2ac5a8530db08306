/*
 * Checks the words that a failed launch shows to the player. The table test stores an exception
 * for each case, sets the desktop's language through the environment and compares both ends of the
 * message: a translated opening and, after a blank line, the exception's own text. The second test
 * damages the table of texts itself and expects English.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "app/LaunchFailure.h"
#include "core/DataError.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

using testing::EndsWith;
using testing::StartsWith;

/// The desktop's language, for as long as it lives.
class DesktopLanguage {
public:
    // The 1 lets it replace a LANGUAGE that the machine already has, so the expected translation
    // doesn't hang on where the test runs.
    explicit DesktopLanguage(const char* locale) { setenv("LANGUAGE", locale, 1); }
    ~DesktopLanguage() { unsetenv("LANGUAGE"); }
};

TEST(LaunchFailure, SaysWhatHappenedInTheDesktopsLanguageAndThenWhy) {
    const struct {
        const char* locale;
        std::exception_ptr failure;
        const char* opening;
    } kCases[] = {
        {"de_DE.UTF-8",
         std::make_exception_ptr(DataFolderError{DataFolderError::Reason::InUse, "/data: in use"}),
         "Snackvolt läuft bereits mit diesem Spielstand.\nSchließe zuerst das andere Fenster."},
        {"ja_JP.UTF-8",
         std::make_exception_ptr(
             DataFolderError{DataFolderError::Reason::CantLock, "/data: can't be opened"}),
         "ゲームのデータフォルダを開けません。"},
        {"en_GB.UTF-8", std::make_exception_ptr(DataError{"Table/8_buyprice.txt: line 3: cell 4"}),
         "Some of the game's own files are damaged"},
        {"fr_FR.UTF-8", std::make_exception_ptr(SettingsError{"settings.json: ads.rewarded"}),
         "Le fichier settings.json du jeu est inutilisable."},
        {"zh_TW", std::make_exception_ptr(std::runtime_error{"out of memory"}), "Snackvolt 無法啟動。"},
    };
    for (const auto& [locale, failure, opening] : kCases) {
        const DesktopLanguage language{locale};
        try {
            // An exception_ptr can't be looked into. Throwing it again gives a reference that
            // keeps the real type, by which the message can tell a locked folder from a damaged
            // table.
            std::rethrow_exception(failure);
        } catch (const std::exception& thrown) {
            const std::string message = LaunchFailureMessage(thrown, "");
            EXPECT_THAT(message, StartsWith(opening)) << locale;
            EXPECT_THAT(message, EndsWith(std::string{"\n\n"} + thrown.what())) << locale;
        }
    }
}

TEST(LaunchFailure, SpeaksEnglishWhenTheTextsAreWhatIsDamaged) {
    const DesktopLanguage language{"de_DE.UTF-8"};
    const TemporaryFolder resources;
    // Split at the bars, this row gives 1886, an empty cell and the name: the 3 cells of which the
    // failure below complains.
    Files::WriteWhole(resources / "Table/Text.txt", "1886||Snackvolt;\n");
    const DataError failure{"Table/Text.txt: line 1: it has 3 cells, and needs more"};
    EXPECT_THAT(LaunchFailureMessage(failure, resources.Path()),
                StartsWith("Some of the game's own files are damaged, so it can't start.\n"));
}

}  // namespace
}  // namespace snackvolt
