/*
 * Keeps all values in memory and notes in m_Changed which keys the file has yet to hear of. Commit
 * passes both to the PreferenceFile; a store without a file marks nothing, and its commits succeed
 * at once. After a failed write the store goes on in memory and waits a number of commits before
 * it tries again, with news for the player when the trouble starts and when it ends.
 */
#include "platform/PreferenceStore.h"

#include <exception>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/PreferenceFile.h"

namespace snackvolt {
namespace {

/// About a second: a disk that is full now will be full in the next frame too.
constexpr int kCommitsBetweenRetries = 60;

}  // namespace

PreferenceStore::PreferenceStore() = default;

// Open fills m_Values and m_News, so both must stay declared before m_File.
PreferenceStore::PreferenceStore(const std::string& folder)
    : m_File(PreferenceFile::Open(folder, m_Values, m_News)) {}

// Doesn't wait for the retry countdown, since no later commit will come.
PreferenceStore::~PreferenceStore() {
    // An exception may have cut a frame short, and half a frame must not be saved.
    if (m_File && !m_Changed.empty() && std::uncaught_exceptions() == 0) WriteChanges();
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = m_Values.find(key);
    // Types aren't converted: a stored int is not found as a float.
    return entry == m_Values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string{fallback};
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return m_Values.contains(key);
}

std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_Values)
        keys.push_back(key);
    return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string{value});
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto entry = m_Values.find(key);
    // Setting the same value every frame thus costs no write. Values of different types are never
    // equal, so going from int 1 to float 1 is a change.
    if (entry != m_Values.end() && entry->second == value) return;
    m_Values.insert_or_assign(std::string{key}, std::move(value));
    MarkChanged(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto entry = m_Values.find(key);
    if (entry == m_Values.end()) return;
    // A key that is marked but has no value is what tells Write to delete its row.
    MarkChanged(key);
    m_Values.erase(entry);
}

void PreferenceStore::DeleteAll() {
    for (const auto& [key, value] : m_Values)
        MarkChanged(key);
    m_Values.clear();
}

void PreferenceStore::MarkChanged(std::string_view key) {
    if (m_File) m_Changed.emplace(key);
}

bool PreferenceStore::Commit() {
    if (!m_File || (m_Changed.empty() && !m_WantsFlush)) return true;
    // The countdown moves only while writes fail. Set to 60, it turns away 59 commits and lets the
    // 60th write, with all the changes gathered meanwhile.
    if (m_IsFailing && --m_CommitsUntilRetry > 0) return false;
    return WriteChanges();
}

bool PreferenceStore::WriteChanges() {
    try {
        if (!m_Changed.empty()) m_File->Write(m_Values, m_Changed);
        // Reached only if Write didn't throw, so a failed write keeps its keys. If Flush then
        // fails, the rows are already committed and only the flush is tried again.
        m_Changed.clear();
        if (m_WantsFlush) m_File->Flush();
        m_WantsFlush = false;
    } catch (const WriteError& error) {
        // Only the first failure in a row is reported; later ones just restart the countdown.
        if (!m_IsFailing) {
            Log::Error("Progress can't be saved, and will be tried again: {}", error.what());
            using enum SaveNews::Kind;
            m_News.push_back({.kind = error.IsDiskFull() ? DiskFull : WriteFailed, .reason = error.what()});
        }
        m_IsFailing = true;
        m_CommitsUntilRetry = kCommitsBetweenRetries;
        return false;
    }
    if (m_IsFailing) {
        Log::Warning("Progress is being saved again.");
        m_News.push_back({.kind = SaveNews::Kind::SavingAgain});
    }
    m_IsFailing = false;
    return true;
}

void PreferenceStore::ReportBadValue(std::string_view key, std::string_view name) {
    if (!m_BadKeys.emplace(key).second) return;
    Log::Error("The saved value of {} fails its check, and the game reads it as absent.", name);
    if (!m_File || m_HasKeptCopy) return;
    // Set before the attempt, so a copy that fails isn't tried again for the next bad key.
    m_HasKeptCopy = true;
    try {
        const std::string copy = m_File->KeepCopy("altered");
        Log::Warning("The saved game as it was is kept as {}.", copy);
        m_News.push_back({.kind = SaveNews::Kind::CopyKept, .file = copy});
    } catch (const FileError& error) {
        Log::Error("The saved game can't be copied before it changes: {}", error.what());
    }
}

}  // namespace snackvolt
