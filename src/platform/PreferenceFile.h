#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/PreferenceStore.h"

struct sqlite3;

namespace snackvolt {

/// A write that failed, and whether for want of room.
class WriteError : public FileError {
public:
    WriteError(const std::string& message, bool isDiskFull) : FileError(message), m_IsDiskFull(isDiskFull) {}
    bool IsDiskFull() const { return m_IsDiskFull; }

private:
    bool m_IsDiskFull;
};

/// The SQLite database behind a PreferenceStore: the table `prefs(key, value)` of `prefs.db`.
/// It holds a lock on its folder for as long as it lives.
class PreferenceFile {
public:
    /// Reads the folder's saved values into `values`, and adds to `news` what the player should hear of.
    /// Gives null, after a warning, if nothing can be saved there. Throws DataFolderError if another copy
    /// of the game holds the folder or it can't be locked.
    static std::unique_ptr<PreferenceFile> Open(const std::string& folder, PreferenceValues& values,
                                                std::vector<SaveNews>& news);

    PreferenceFile(std::string path, FileDescriptor folderLock);

    /// Writes the changed keys as one transaction, deleting those that have no value. Throws WriteError.
    void Write(const PreferenceValues& values, const PreferenceKeys& changed);
    /// Waits until all that was written is on the disk. Throws WriteError.
    void Flush();
    /// Copies what the file holds now, log included, to a new file beside it whose name has `label` in it.
    /// Returns the copy's name within the folder. Throws FileError.
    std::string KeepCopy(std::string_view label);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    PreferenceValues Load();
    PreferenceValues LoadWithoutWriting();
    PreferenceValues ReadRows();
    void Connect(const std::string& name, int flags);
    /// Returns the name within the folder that the file now has.
    std::string SetAside();
    /// A name beside the file that nothing has yet.
    std::string FreeName(std::string_view label) const;

    std::string m_Path;
    FileDescriptor m_FolderLock;
    std::unique_ptr<sqlite3, Closer> m_Database;
};

}  // namespace snackvolt
