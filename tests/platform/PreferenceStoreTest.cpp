/*
 * Runs the preference store against real SQLite files and checks what survives a close, a crash, a
 * full disk, a damaged file or a read-only folder. Changes gather in memory and reach the disk at
 * Commit or when the store closes, and problems come back through the log and TakeNews. The
 * sqlite3 command reads the file from outside as an independent witness. Stores are scoped tightly
 * because a folder admits one open store at a time, and steps that need a crash or fewer rights
 * run in forked children.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "support/DiskLimit.h"
#include "support/LogWatch.h"

namespace snackvolt {
namespace {

class PreferenceStoreTest : public testing::Test {
protected:
    // The store is a temporary, so by the end of this statement it has saved the value and
    // released the folder for the next store.
    void SaveGold(int gold) { PreferenceStore{folder.Path()}.SetInt("gold", gold); }

    /// What the sqlite3 command prints for a statement.
    std::string Sql(const std::string& statement) {
        Files::WriteWhole(scratch / "in", statement);
        const std::string command =
            fmt::format("sqlite3 '{}' <'{}' >'{}'", file, scratch / "in", scratch / "out");
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(scratch / "out").value();
    }

    /// Runs `work` in a process of its own, which leaves without closing anything.
    static pid_t Spawn(const std::function<bool()>& work) {
        const pid_t child = fork();
        // _exit skips destructors, so an open store is left as a crash would leave it, and the
        // child's copies of the fixture's objects clean nothing up.
        if (child == 0) _exit(work() ? 0 : 1);
        return child;
    }

    static bool Succeeds(pid_t child) {
        // A status of 0 means a normal exit with code 0. A child killed by a signal gives another
        // value, and -1 stays if waitpid itself fails.
        int status = -1;
        waitpid(child, &status, 0);
        return status == 0;
    }

    LogWatch& log = LogWatch::Current();
    TemporaryFolder folder;
    TemporaryFolder scratch;
    const std::string file = folder / "prefs.db";
};

TEST_F(PreferenceStoreTest, KeepsValuesAndTheirTypesAcrossLaunches) {
    const std::string awkward{"'); DROP TABLE prefs; \0 달콤", 29};
    {
        PreferenceStore store{folder.Path()};
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("float", 0.2f);
        store.SetFloat("whole float", 3);
        store.SetString("digits", "12");
        store.SetString(awkward, awkward);
        store.SetString("empty", "");
        store.SetInt("deleted", 1);
        store.Commit();
        // This comes after the commit, so it is the closing of the store that has to carry the
        // deletion to disk.
        store.DeleteKey("deleted");
    }
    const PreferenceStore store{folder.Path()};
    EXPECT_EQ(store.GetInt("int"), -2147483647 - 1);
    EXPECT_EQ(store.GetFloat("float"), 0.2f);
    EXPECT_EQ(store.GetFloat("whole float"), 3);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A stored string isn't converted: asking for an int gives the default 7, not 12.
    EXPECT_EQ(store.GetInt("digits", 7), 7);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("empty", "absent"), "");
    EXPECT_FALSE(store.HasKey("deleted"));
}

TEST_F(PreferenceStoreTest, WritesAFramesChangesAtItsCommitAndNoSooner) {
    SaveGold(5);
    PreferenceStore store{folder.Path()};
    store.DeleteAll();
    store.SetInt("stars", 3);
    store.Save();
    // Another process still sees the old row, so neither DeleteAll nor Save has written anything.
    // The commit below then makes the deletion and the new value visible together.
    EXPECT_EQ(Sql("SELECT key, value FROM prefs;"), "gold|5\n");

    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(Sql("SELECT key, value FROM prefs; PRAGMA journal_mode;"), "stars|3\nwal\n");
}

TEST_F(PreferenceStoreTest, IgnoresValuesThatTheGameCannotHaveWritten) {
    SaveGold(5);
    // 1 << 40 is past the int range and 1e300 past the float range, while NULL and blobs match
    // none of the store's types. Such rows count as absent, and the sound row beside them is still
    // read.
    Sql("INSERT INTO prefs VALUES ('wide', 1 << 40), ('huge', 1e300), ('null', NULL), ('blob', x'00');");
    const PreferenceStore store{folder.Path()};
    for (const char* key : {"wide", "huge", "null", "blob"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt("gold"), 5);
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesSomeWholeFrame) {
    constexpr int kKeys = 40;
    // A frame writes the same number under all forty keys, so a commit that landed in part would
    // show as keys that differ. Counting goes on from the saved number, which lets the parent
    // check that progress never falls back.
    const auto playForEver = [this] {
        PreferenceStore store{folder.Path()};
        for (int frame = store.GetInt("0") + 1;; ++frame) {
            for (int key = 0; key < kKeys; ++key)
                store.SetInt(std::to_string(key), frame);
            store.Commit();
        }
        return false;
    };

    int lastFrame = 0;
    // The delay grows by 0.7 milliseconds a round, so the kills fall at different moments of
    // opening and committing. After 25 rounds the loop goes on, up to 300, only while no frame has
    // been saved.
    for (int kills = 0; kills < 25 || (lastFrame == 0 && kills < 300); ++kills) {
        const pid_t game = Spawn(playForEver);
        usleep(static_cast<useconds_t>(kills) * 700);
        kill(game, SIGKILL);
        // The child has to be gone before the store below opens, since a living one would still
        // hold the folder.
        waitpid(game, nullptr, 0);

        const PreferenceStore store{folder.Path()};
        ASSERT_GE(store.GetInt("0"), lastFrame);
        lastFrame = store.GetInt("0");
        for (int key = 1; key < kKeys; ++key)
            ASSERT_EQ(store.GetInt(std::to_string(key)), lastFrame);
    }
    EXPECT_GT(lastFrame, 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PreferenceStoreTest, SetsEachDamagedFileAsideUntouched) {
    SaveGold(5);
    const std::string sound = Files::Read(file).value();
    std::string overwritten = sound;
    overwritten.replace(sound.size() / 2, 64, 64, '\xFF');
    // This runs after the sound bytes were read, so the fourth sample below is a valid database
    // whose table has the wrong columns. The others are plain text, a file cut in half and one
    // with 64 bytes overwritten in the middle.
    Sql("DROP TABLE prefs; CREATE TABLE prefs(other);");
    const std::string damaged[] = {"not a database at all", sound.substr(0, sound.size() / 2), overwritten,
                                   Files::Read(file).value()};

    log.ExpectError("can't be read. It is kept as");
    int number = 0;
    for (const std::string& bytes : damaged) {
        Files::WriteWhole(file, bytes);
        const std::string aside = fmt::format("prefs.db.damaged-{}", ++number);
        {
            // The inner scope closes this store before SaveGold opens the folder again. The
            // damaged file has moved aside by then, so a fresh database takes its name.
            PreferenceStore store{folder.Path()};
            EXPECT_FALSE(store.HasKey("gold"));
            const std::vector<SaveNews> news = store.TakeNews();
            ASSERT_EQ(news.size(), 1u);
            EXPECT_EQ(news[0].kind, SaveNews::Kind::SetAside);
            EXPECT_EQ(news[0].file, aside);
        }
        EXPECT_TRUE(Files::Read(folder / aside) == bytes) << aside;

        SaveGold(number);
        EXPECT_EQ(PreferenceStore{folder.Path()}.GetInt("gold"), number);
    }
}

TEST_F(PreferenceStoreTest, ReportsAFullDiskOnceAndCatchesUpLater) {
    SaveGold(5);
    PreferenceStore store{folder.Path()};
    int commitsOnFullDisk = 0;
    {
        // The text of 204,800 bytes can't fit under a limit of 65,536, so no commit succeeds. Gold
        // was changed in the same frame and must stay 5 on disk with it, while the store itself
        // already answers 6.
        const DiskLimit full{64 << 10};
        store.SetInt("gold", 6);
        store.SetString("large", std::string(200 << 10, 'x'));
        for (int frame = 0; frame < 200; ++frame)
            commitsOnFullDisk += store.Commit();
    }
    EXPECT_EQ(commitsOnFullDisk, 0);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(store.GetInt("gold"), 6);
    EXPECT_EQ(Sql("SELECT key, value FROM prefs;"), "gold|5\n");
    const std::vector<SaveNews> news = store.TakeNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, SaveNews::Kind::DiskFull) << news[0].reason;

    // The limit is gone and nothing new is set. Somewhere within these sixty commits the store has
    // to try again and write both pending values.
    for (int frame = 0; frame < 60; ++frame)
        store.Commit();
    EXPECT_EQ(Sql("SELECT value FROM prefs WHERE key = 'gold'; SELECT count(*) FROM prefs;"), "6\n2\n");
    EXPECT_EQ(store.TakeNews(), std::vector<SaveNews>{{.kind = SaveNews::Kind::SavingAgain}});
}

TEST_F(PreferenceStoreTest, SaysWhyAFullDiskAtLaunchKeepsProgressFromBeingSaved) {
    SaveGold(5);
    std::filesystem::remove(file);
    const DiskLimit full{0};
    PreferenceStore store{folder.Path()};
    store.SetInt("gold", 6);
    // Commit answers true here although nothing reaches the disk, unlike on a disk that fills up
    // during play. The log and the news carry the warning instead.
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(log.Contains("Progress will not be saved")) << log.Errors().size();
    EXPECT_TRUE(log.Contains(std::strerror(EFBIG)));
    const std::vector<SaveNews> news = store.TakeNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].kind, SaveNews::Kind::NotSaving);
}

TEST_F(PreferenceStoreTest, RefusesASecondCopyOfTheGameUntilTheFirstHasClosed) {
    {
        const PreferenceStore first{folder.Path()};
        try {
            const PreferenceStore second{folder.Path()};
            ADD_FAILURE() << "a second copy opened the store";
        } catch (const DataFolderError& refusal) {
            EXPECT_EQ(refusal.reason, DataFolderError::Reason::InUse);
        }
    }
    EXPECT_NO_THROW(PreferenceStore{folder.Path()});
}

// Without read permission the folder can't be locked, though its files can still be reached.
TEST_F(PreferenceStoreTest, RefusesAFolderThatItCannotLock) {
    SaveGold(5);
    const auto refuses = [this] {
        constexpr uid_t kNobody = 65534;
        // Root ignores permissions, so the child gives its rights up. The parent keeps its own and
        // can restore the folder afterwards.
        if (getuid() == 0 && setuid(kNobody) != 0) return false;
        try {
            const PreferenceStore store{folder.Path()};
        } catch (const DataFolderError& refusal) {
            return refusal.reason == DataFolderError::Reason::CantLock &&
                   std::string_view{refusal.what()}.find(folder.Path()) != std::string_view::npos;
        }
        return false;
    };
    chmod(file.c_str(), 0666);
    // Mode 0333 allows entering and writing but not reading, so it is the lock that fails and not
    // the access to prefs.db.
    chmod(folder.Path().c_str(), 0333);
    EXPECT_TRUE(Succeeds(Spawn(refuses)));
    chmod(folder.Path().c_str(), 0755);
}

TEST_F(PreferenceStoreTest, KeepsACopyOnceBeforeABadValueCanBeOverwritten) {
    {
        PreferenceStore store{folder.Path()};
        store.SetString("gold", "forged");
        store.SetString("stars", "forged too");
    }
    PreferenceStore store{folder.Path()};
    // This change is still uncommitted when the reports come, yet the copy holds "forged too", so
    // the copy shows what was saved and not what is pending.
    store.SetString("stars", "mended");
    store.ReportBadValue("gold", "MyGold");
    // A repeated report on the same key logs nothing more. The report on another key logs its own
    // error but shares the one copy.
    store.ReportBadValue("gold", "MyGold");
    store.ReportBadValue("stars", "MyStar");
    store.SetString("gold", "mended");
    store.Commit();

    const SaveNews copy{.kind = SaveNews::Kind::CopyKept, .file = "prefs.db.altered-1"};
    EXPECT_EQ(store.TakeNews(), std::vector<SaveNews>{copy});
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("MyGold fails its check"),
                                                       testing::HasSubstr("MyStar fails its check")));
    EXPECT_FALSE(Files::Exists(folder / "prefs.db.altered-2"));
    EXPECT_EQ(
        Sql(".open '" + folder / "prefs.db.altered-1" + "'\nSELECT key, value FROM prefs ORDER BY key;"),
        "gold|forged\nstars|forged too\n");
}

TEST_F(PreferenceStoreTest, PlaysOnFromAReadOnlyFolderWithAWarning) {
    const auto playsOnWith = [this](int savedGold) {
        constexpr uid_t kNobody = 65534;  // Permissions don't bind root.
        if (getuid() == 0 && setuid(kNobody) != 0) return false;
        PreferenceStore store{folder.Path()};
        // Without a saved game GetInt gives 0, which is why the first check below expects 0.
        const bool hasSavedGame = store.GetInt("gold") == savedGold;
        store.SetInt("gold", 99);
        store.Commit();
        const std::vector<SaveNews> news = store.TakeNews();
        return hasSavedGame && store.GetInt("gold") == 99 && log.Contains("will not be saved") &&
               news.size() == 1 && news[0].kind == SaveNews::Kind::NotSaving;
    };
    const auto checkReadOnly = [&](int savedGold) {
        for (const auto& entry : std::filesystem::directory_iterator{folder.Path()})
            chmod(entry.path().c_str(), 0444);
        chmod(folder.Path().c_str(), 0555);
        EXPECT_TRUE(Succeeds(Spawn([&] { return playsOnWith(savedGold); }))) << savedGold;
        chmod(folder.Path().c_str(), 0755);
        for (const auto& entry : std::filesystem::directory_iterator{folder.Path()})
            chmod(entry.path().c_str(), 0644);
    };

    checkReadOnly(0);
    SaveGold(5);
    checkReadOnly(5);

    // _exit keeps the store from closing, so the 6 may still be only in the write-ahead log, and
    // the last check has to find it from a read-only folder. The bool is spelled out because a
    // body without a return statement would give void.
    const pid_t crashed = Spawn([this]() -> bool {
        PreferenceStore store{folder.Path()};
        store.SetInt("gold", 6);
        _exit(store.Commit() ? 0 : 1);
    });
    ASSERT_TRUE(Succeeds(crashed));
    checkReadOnly(6);
}

}  // namespace
}  // namespace snackvolt
