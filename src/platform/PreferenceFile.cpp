#include "platform/PreferenceFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "platform/Files.h"
#include "platform/Links.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

/// How long to wait for a tool that has the database locked. Short, since a frame waits too.
constexpr int kBusyMilliseconds = 50;

class DatabaseError : public FileError {
public:
    /// `lastSystemError` is errno after the call, for when SQLite didn't keep the system's reason.
    explicit DatabaseError(sqlite3* database, int lastSystemError = 0)
        : DatabaseError(
              sqlite3_errmsg(database), sqlite3_errcode(database),
              sqlite3_system_errno(database) != 0 ? sqlite3_system_errno(database) : lastSystemError) {}
    // SQLite says "disk I/O error" for a disk that filled up as the log was made; the system says why.
    DatabaseError(const std::string& message, int code, int systemError = 0)
        : FileError(systemError == 0 ? message : fmt::format("{} ({})", message, std::strerror(systemError))),
          m_Code(code),
          m_SystemError(systemError) {}

    /// Whether the fault is in the file's contents, and not in the disk or the permissions.
    bool IsDamage() const {
        return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB || m_Code == SQLITE_ERROR;
    }
    /// Whether there was no room for what was written: a full disk, a quota or a limit on file size.
    bool IsDiskFull() const {
        return m_Code == SQLITE_FULL || m_SystemError == ENOSPC || m_SystemError == EFBIG ||
               m_SystemError == EDQUOT;
    }

private:
    int m_Code;
    int m_SystemError;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw DatabaseError{database};
        m_Statement.reset(statement);
    }

    // Texts are not copied, so they must last until the statement has run.
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text64(Get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void Bind(int index, int number) { sqlite3_bind_int(Get(), index, number); }
    void Bind(int index, float number) { sqlite3_bind_double(Get(), index, number); }

    // A failed write to the log can leave SQLite without the system's reason, but the reason is still in
    // errno, which only a failing call changes.
    bool NextRow() {
        errno = 0;
        const int result = sqlite3_step(Get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError{m_Database, errno};
        return result == SQLITE_ROW;
    }

    void Run() {
        while (NextRow()) {
        }
        sqlite3_reset(Get());
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Get(), column));
        if (text == nullptr) return {};
        return {text, static_cast<std::size_t>(sqlite3_column_bytes(Get(), column))};
    }

    /// Nothing for what the game can't have written.
    std::optional<PreferenceValue> Value(int column) const {
        switch (sqlite3_column_type(Get(), column)) {
            case SQLITE_TEXT: return Text(column);
            case SQLITE_INTEGER: return Narrow<int>(sqlite3_column_int64(Get(), column));
            case SQLITE_FLOAT: return Narrow<float>(sqlite3_column_double(Get(), column));
            default: return std::nullopt;
        }
    }

private:
    template <class T, class Wide>
    static std::optional<PreferenceValue> Narrow(Wide number) {
        if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(number);
    }

    sqlite3_stmt* Get() const { return m_Statement.get(); }

    sqlite3* m_Database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_Statement{nullptr, sqlite3_finalize};
};

/// The lock goes with the process, so a crash never leaves the folder locked. A folder that can't be locked
/// is refused: two copies on one save would each overwrite what the other has won.
FileDescriptor LockFolder(const std::string& folder) {
    using enum DataFolderError::Reason;
    FileDescriptor lock{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (!lock.IsOpen())
        throw DataFolderError{CantLock, fmt::format("{}: the data folder can't be opened to lock it: {}",
                                                    folder, std::strerror(errno))};
    if (flock(lock.Number(), LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK)
        throw DataFolderError{InUse, folder + ": another copy of the game is using this data folder"};
    throw DataFolderError{
        CantLock, fmt::format("{}: the data folder can't be locked: {}", folder, std::strerror(errno))};
}

void WarnOfNoSaving(std::string_view reason, std::vector<SaveNews>& news) {
    Log::Warning("Progress will not be saved: {}", reason);
    news.push_back({.kind = SaveNews::Kind::NotSaving, .reason = std::string{reason}});
}

std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const std::string& folder, PreferenceValues& values,
                                                     std::vector<SaveNews>& news) {
    try {
        Files::MakeFolders(folder);
    } catch (const FileError& error) {
        WarnOfNoSaving(error.what(), news);
        return nullptr;
    }

    auto file = std::make_unique<PreferenceFile>(folder + "/prefs.db", LockFolder(folder));
    try {
        try {
            values = file->Load();
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            news.push_back(
                {.kind = SaveNews::Kind::SetAside, .file = file->SetAside(), .reason = error.what()});
            values = file->Load();
        }
        return file;
    } catch (const FileError& error) {
        WarnOfNoSaving(fmt::format("{}: {}", file->m_Path, error.what()), news);
        values = file->LoadWithoutWriting();
        return nullptr;
    }
}

PreferenceFile::PreferenceFile(std::string path, FileDescriptor folderLock)
    : m_Path(std::move(path)), m_FolderLock(std::move(folderLock)) {}

void PreferenceFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void PreferenceFile::Connect(const std::string& name, int flags) {
    m_Database.reset();
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    m_Database.reset(database);
    if (result != SQLITE_OK) throw DatabaseError{database};
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    // Closing would fold the log into the file, and one that turns out to be damaged must stay as it is.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

PreferenceValues PreferenceFile::Load() {
    Connect(m_Path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3* database = m_Database.get();
    if (sqlite3_db_readonly(database, "main") == 1) throw FileError{"the file is read-only"};
    {
        Statement check{database, "PRAGMA quick_check(1)"};
        if (!check.NextRow() || check.Text(0) != "ok") throw DatabaseError{"damaged", SQLITE_CORRUPT};
    }
    // With a write-ahead log a commit is whole without waiting for the disk, so it fits in a frame.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID"})
        Statement{database, sql}.Run();
    PreferenceValues values = ReadRows();
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
}

// A plain read-only connection sees the log that a crash left behind, but has to make the log's index if
// there is none. An immutable one makes nothing.
PreferenceValues PreferenceFile::LoadWithoutWriting() {
    for (const char* options : {"mode=ro", "immutable=1"}) {
        try {
            Connect(fmt::format("file:{}?{}", EscapeForUrl(m_Path), options),
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            return ReadRows();
        } catch (const DatabaseError& error) {
            Log::Debug("{} with {}: {}", m_Path, options, error.what());
        }
    }
    return {};
}

PreferenceValues PreferenceFile::ReadRows() {
    PreferenceValues values;
    Statement rows{m_Database.get(), "SELECT key, value FROM prefs"};
    while (rows.NextRow())
        if (auto value = rows.Value(1)) values.insert_or_assign(rows.Text(0), std::move(*value));
    return values;
}

std::string PreferenceFile::FreeName(std::string_view label) const {
    std::string name;
    for (int number = 1; name.empty() || Files::Exists(name); ++number)
        name = fmt::format("{}.{}-{}", m_Path, label, number);
    return name;
}

std::string PreferenceFile::SetAside() {
    m_Database.reset();
    const std::string aside = FreeName("damaged");
    if (std::rename(m_Path.c_str(), aside.c_str()) != 0)
        throw FileError{fmt::format("it is damaged and can't be set aside: {}", std::strerror(errno))};
    for (const char* companion : {"-wal", "-shm", "-journal"})
        std::rename((m_Path + companion).c_str(), (aside + companion).c_str());
    Log::Error("The saved game in {} can't be read. It is kept as {}, and a new one is begun.", m_Path,
               aside);
    return NameOf(aside);
}

// Through SQLite, which copies what the log holds too and leaves the file as it is.
std::string PreferenceFile::KeepCopy(std::string_view label) {
    const std::string copy = FreeName(label);
    Statement vacuum{m_Database.get(), "VACUUM INTO ?"};
    vacuum.Bind(1, copy);
    try {
        vacuum.Run();
    } catch (const DatabaseError& error) {
        std::remove(copy.c_str());
        throw FileError{fmt::format("{}: {}", copy, error.what())};
    }
    return NameOf(copy);
}

void PreferenceFile::Write(const PreferenceValues& values, const PreferenceKeys& changed) {
    sqlite3* database = m_Database.get();
    try {
        Statement{database, "BEGIN IMMEDIATE"}.Run();
        Statement store{database, "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)"};
        Statement remove{database, "DELETE FROM prefs WHERE key = ?"};
        for (const std::string& key : changed) {
            const auto entry = values.find(key);
            Statement& statement = entry == values.end() ? remove : store;
            statement.Bind(1, key);
            if (entry != values.end())
                std::visit([&store](const auto& value) { store.Bind(2, value); }, entry->second);
            statement.Run();
        }
        Statement{database, "COMMIT"}.Run();
    } catch (const DatabaseError& error) {
        const bool isDiskFull = error.IsDiskFull();
        // SQLite rolls back by itself after some errors, in which case this does no harm.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw WriteError{fmt::format("{}: {}", m_Path, error.what()), isDiskFull};
    }
}

void PreferenceFile::Flush() {
    sqlite3* database = m_Database.get();
    errno = 0;
    if (sqlite3_wal_checkpoint(database, nullptr) != SQLITE_OK) {
        const DatabaseError error{database, errno};
        throw WriteError{fmt::format("{}: {}", m_Path, error.what()), error.IsDiskFull()};
    }
}

}  // namespace snackvolt
