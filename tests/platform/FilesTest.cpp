/*
 * Exercises file writes, the choice of save folder and resource lookup against real temporary
 * folders. A disk limit makes one write fail, and the environment variables are changed inside a
 * death test's child processes, where the chosen folder comes back through stderr. Resources are
 * asked for by path without extension, and an overlay takes precedence over the disk.
 */
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/Devices.h"
#include "platform/Files.h"
#include "platform/Resources.h"
#include "support/DiskLimit.h"

namespace snackvolt {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    const TemporaryFolder folder;
    const std::string file = folder / "new/stage.txt";
    Files::WriteWhole(file, "old");

    const auto overfill = [&file] {
        // The limit lives only as long as this lambda runs, so it is gone before the checks below.
        const DiskLimit full{1000};
        Files::WriteWhole(file, std::string(2000, 'x'));
    };
    EXPECT_THAT(overfill, ThrowsMessage<FileError>(HasSubstr(file)));
    EXPECT_EQ(Files::Read(file), "old");
    // A count of one means that no half-written temporary file stays behind next to stage.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder / "new"}, {}), 1);
}

TEST(FilesDeathTest, SavesGoWhereTheDesktopSays) {
    const auto folderWith = [](const char* dataHome) {
        setenv("HOME", "/home/pat", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::fprintf(stderr, "<%s>", Files::UserDataFolder().c_str());
        _exit(0);
    };
    EXPECT_EXIT(folderWith("/data"), testing::ExitedWithCode(0), "</data/snackvolt>");
    // A relative XDG_DATA_HOME is ignored, and the path is built from HOME instead.
    EXPECT_EXIT(folderWith("relative"), testing::ExitedWithCode(0), "</home/pat/.local/share/snackvolt>");
}

TEST(Resources, ReadTheirFolderOrAnOverlayAndNothingBeyond) {
    const TemporaryFolder folder;
    Files::WriteWhole(folder / "game/Table/Prices.txt", "on disk");
    Files::WriteWhole(folder / "private.txt", "not a resource");
    Resources resources{folder / "game"};

    EXPECT_EQ(resources.Load("Table/Prices"), "on disk");
    EXPECT_EQ(resources.Load("Table/Absent"), std::nullopt);
    EXPECT_EQ(resources.Load("../private"), std::nullopt);

    resources.Overlay("Table/Absent", "in memory");
    // An overlay of nullopt hides a file that exists on disk, just as an overlay with text adds
    // one that doesn't.
    resources.Overlay("Table/Prices", std::nullopt);
    EXPECT_EQ(resources.Load("Table/Absent"), "in memory");
    EXPECT_FALSE(resources.Exists("Table/Prices"));
}

TEST(Resources, AMissingFolderIsNamedAtLaunch) {
    EXPECT_THAT([] { OpenDevices({.resourceFolder = "/no/such/folder"}); },
                ThrowsMessage<FileError>(HasSubstr("/no/such/folder")));
}

}  // namespace
}  // namespace snackvolt
