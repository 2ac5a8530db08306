#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace snackvolt {

class PreferenceFile;

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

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
    /// Throws FileError if another copy of the game has the store open.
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

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void MarkChanged(std::string_view key);
    bool WriteChanges();

    PreferenceValues m_Values;
    PreferenceKeys m_Changed;  ///< Set or deleted since the last successful write.
    std::unique_ptr<PreferenceFile> m_File;
    bool m_WantsFlush = false;
    bool m_IsFailing = false;
    int m_CommitsUntilRetry = 0;
};

}  // namespace snackvolt
