#pragma once

#include <memory>
#include <string>

#include "platform/FileDescriptor.h"
#include "platform/PreferenceStore.h"

struct sqlite3;

namespace snackvolt {

/// The SQLite database behind a PreferenceStore: the table `prefs(key, value)` of `prefs.db`.
/// It holds a lock on its folder for as long as it lives.
class PreferenceFile {
public:
    /// Reads the folder's saved values into `values`. Gives null, after a warning, if nothing can be saved
    /// there. Throws FileError if another copy of the game holds the folder.
    static std::unique_ptr<PreferenceFile> Open(const std::string& folder, PreferenceValues& values);

    PreferenceFile(std::string path, FileDescriptor folderLock);

    /// Writes the changed keys as one transaction, deleting those that have no value. Throws FileError.
    void Write(const PreferenceValues& values, const PreferenceKeys& changed);
    /// Waits until all that was written is on the disk. Throws FileError.
    void Flush();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    PreferenceValues Load();
    PreferenceValues LoadWithoutWriting();
    PreferenceValues ReadRows();
    void Connect(const std::string& name, int flags);
    void SetAside();

    std::string m_Path;
    FileDescriptor m_FolderLock;
    std::unique_ptr<sqlite3, Closer> m_Database;
};

}  // namespace snackvolt
