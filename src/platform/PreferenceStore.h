#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Files.h"

namespace snackvolt {

class PreferenceFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

/// The data folder can't be had for this copy of the game alone, and the game must not run on it.
class DataFolderError : public FileError {
public:
    enum class Reason {
        InUse,     ///< Another copy of the game is using it.
        CantLock,  ///< It can't be opened to lock it, so another copy could use it too.
    };
    DataFolderError(Reason why, const std::string& message) : FileError(message), reason(why) {}

    Reason reason;
};

/// Something about saving that the player should hear of.
struct SaveNews {
    enum class Kind {
        SetAside,     ///< The saved game couldn't be read, was set aside as `file`, and a new one began.
        NotSaving,    ///< Nothing can be saved in the folder; the game plays on in memory.
        DiskFull,     ///< A frame's changes didn't fit on the disk, and are being tried again.
        WriteFailed,  ///< A frame's changes couldn't be written for another reason, and are being tried
                      ///< again.
        SavingAgain,  ///< After DiskFull or WriteFailed, everything is saved again.
        CopyKept,     ///< A value failed its check; the file as it was is kept as `file`.
    };

    Kind kind;
    std::string file;    ///< The copy's name within the folder, for SetAside and CopyKept.
    std::string reason;  ///< What the system said, in English.

    bool operator==(const SaveNews&) const = default;
};

/// The key-value store that lasts between launches.
///
/// Reads and writes go to memory. The engine calls Commit once a frame, which writes that frame's changes
/// as one transaction, so after a crash the file is as some whole frame left it.
class PreferenceStore {
public:
    /// A store that lives in memory only.
    PreferenceStore();
    /// The store kept in `prefs.db` in the folder. A damaged file is set aside under another name. In a
    /// folder that can't be written the saved values are read, and changes last until the game closes.
    /// Throws DataFolderError if another copy of the game has the folder, or if it can't be locked.
    explicit PreferenceStore(const std::string& folder);
    ~PreferenceStore();

    /// A key that is absent, or holds a value of another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    /// Every key that holds a value, in order.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Asks that this frame's commit go all the way to the disk, where it also outlasts a power cut.
    void Save() { m_WantsFlush = true; }

    /// Writes what has changed and returns whether the file is now up to date. A failed write is logged,
    /// and its changes are tried again by a later call.
    bool Commit();

    /// Says that the value under a key failed the reader's check, so that the player's data in it is lost
    /// to the game. Logs that once for each key, and the first time keeps a copy of the file as it is now,
    /// before anything overwrites the value. `name` is what the log calls the key.
    void ReportBadValue(std::string_view key, std::string_view name);

    /// What has happened since the last call, oldest first.
    std::vector<SaveNews> TakeNews() { return std::exchange(m_News, {}); }
    bool HasNews() const { return !m_News.empty(); }

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key);
    bool WriteChanges();

    PreferenceValues m_Values;
    PreferenceKeys m_Changed;  ///< Set or deleted since the last successful write.
    std::vector<SaveNews> m_News;
    std::unique_ptr<PreferenceFile> m_File;
    PreferenceKeys m_BadKeys;  ///< Those reported by ReportBadValue.
    bool m_HasKeptCopy = false;
    bool m_WantsFlush = false;
    bool m_IsFailing = false;
    int m_CommitsUntilRetry = 0;
};

}  // namespace snackvolt
