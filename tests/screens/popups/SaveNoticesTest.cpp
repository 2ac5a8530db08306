#include <gmock/gmock.h>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/LocalText.h"
#include "engine/graphics/Label.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "screens/popups/PopupTexts.h"
#include "screens/popups/dialogs/NoticePop.h"
#include "support/DiskLimit.h"
#include "support/PopupTest.h"

namespace snackvolt {
namespace {

using testing::Contains;

/// A new player's launch on a save that something has gone wrong with, or a save that goes wrong in play.
class SaveNoticesTest : public PopupTest {
protected:
    /// Launches on the folder and waits for the notice; false if none opens.
    bool LaunchAndAwaitNotice() {
        options.devices.dataFolder = folder.Path();
        options.skipIntro = true;
        Launch();
        return AwaitNotice();
    }

    static bool AwaitNotice(double seconds = 20) {
        return Player::WaitUntil([] { return Popups().IsOpen(PopupType::Notice); }, seconds);
    }

    /// Reads it and closes it, as the player does. Returns its text.
    static std::string ReadNotice() {
        const std::string text = Popups().Get<NoticePop>(PopupType::Notice).notice_txt->text;
        Player::TapWhenReady("NoticePop.ButtonClick");
        LetClose();
        return text;
    }

    /// A save of the first launch, with its gold.
    void MakeSave() {
        options.devices.dataFolder = folder.Path();
        options.skipIntro = true;
        Launch();
        ASSERT_TRUE(Player::WaitUntil([] { return Manager().IsLoaded(); }));
        Save().AddGold(500);
        Close();
    }

    const TemporaryFolder folder;
};

TEST_F(SaveNoticesTest, ADamagedSaveIsSetAsideAndThePlayerIsToldWhere) {
    log.ExpectError("can't be read. It is kept as");
    Files::WriteWhole(folder / "prefs.db", "not a saved game at all, just a few words");
    ASSERT_TRUE(LaunchAndAwaitNotice());
    EXPECT_EQ(ReadNotice(), LocalText(PopupText::kSaveSetAside, "prefs.db.damaged-1"));
    // The stage that the launch leads to is there beneath, its goals shown.
    EXPECT_TRUE(Player::WaitUntil([] { return Popups().Top() == PopupType::Mission; }));
    EXPECT_FALSE(Popups().IsOpen(PopupType::Notice));
}

TEST_F(SaveNoticesTest, AnAlteredValueKeepsACopyAndThePlayerIsTold) {
    log.ExpectError("fails its check");
    MakeSave();
    {
        PreferenceStore store{folder.Path()};
        int altered = 0;
        for (const std::string& key : store.Keys()) {
            std::string value = store.GetString(key);
            const auto inside = SecurityPlayerPrefs::Decrypt(value);
            if (!inside || !inside->starts_with("500")) continue;
            value[0] = value[0] == 'A' ? 'B' : 'A';
            store.SetString(key, value);
            ++altered;
        }
        ASSERT_GT(altered, 0);
    }
    const bool shown = LaunchAndAwaitNotice();
    ASSERT_TRUE(shown);
    EXPECT_EQ(ReadNotice(), LocalText(PopupText::kSaveValueReset, "prefs.db.altered-1"));
    EXPECT_TRUE(Files::Exists(folder / "prefs.db.altered-1"));
}

TEST_F(SaveNoticesTest, AFolderThatTakesNothingIsSaidAtLaunch) {
    const DiskLimit full{0};
    ASSERT_TRUE(LaunchAndAwaitNotice());
    EXPECT_EQ(ReadNotice(), LocalText(PopupText::kSaveNotPossible));
}

TEST_F(SaveNoticesTest, AFullDiskInPlayIsSaidAndSoIsItsEnd) {
    log.ExpectError("Progress can't be saved");
    LaunchOnWorldMap(3);
    {
        const DiskLimit full{64 << 10};
        Save().AddGold(5);
        SecurityPlayerPrefs::SetString("large", std::string(200 << 10, 'x'));
        ASSERT_TRUE(AwaitNotice());
        EXPECT_EQ(ReadNotice(), LocalText(PopupText::kDiskFull));
    }
    ASSERT_TRUE(AwaitNotice());
    EXPECT_EQ(ReadNotice(), LocalText(PopupText::kSavingAgain));
    EXPECT_FALSE(AwaitNotice(3)) << "told once";
}

}  // namespace
}  // namespace snackvolt
