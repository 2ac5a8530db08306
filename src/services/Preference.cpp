/*
 * Turns each supported type into what the preference store can hold, and back. The store is
 * fetched from the engine's devices on each access, so an engine must be current whenever a
 * preference is read or written.
 */
#include "services/Preference.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"

namespace snackvolt {
namespace {

constexpr char kListSeparator = '|';

PreferenceStore& Store() {
    return *Engine::Current().GetDevices().prefs;
}

// Accepts the whole text or nothing: "1|3|4" gives three numbers, while "1|", "1,3" or a number
// too large for an int gives no list, and Get then returns the fallback.
std::optional<std::vector<int>> ParseList(std::string_view text) {
    std::vector<int> list;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();;) {
        // The new element is added first, and from_chars writes straight into it.
        const auto [stop, error] = std::from_chars(next, end, list.emplace_back());
        if (error != std::errc{}) return std::nullopt;
        if (stop == end) return list;
        if (*stop != kListSeparator) return std::nullopt;
        next = stop + 1;
    }
}

std::string JoinList(const std::vector<int>& list) {
    std::string text;
    for (int number : list) {
        if (!text.empty()) text += kListSeparator;
        text += std::to_string(number);
    }
    return text;
}

}  // namespace

template <class T>
T Preference<T>::Get() const {
    // A stored bool is true only if it is exactly 1.
    if constexpr (std::is_same_v<T, int>)
        return Store().GetInt(m_Key, m_Fallback);
    else if constexpr (std::is_same_v<T, float>)
        return Store().GetFloat(m_Key, m_Fallback);
    else if constexpr (std::is_same_v<T, bool>)
        return Store().GetInt(m_Key, m_Fallback ? 1 : 0) == 1;
    else
        return ParseList(Store().GetString(m_Key)).value_or(m_Fallback);
}

template <class T>
void Preference<T>::SetQuietly(const T& value) {
    if constexpr (std::is_same_v<T, int>)
        Store().SetInt(m_Key, value);
    else if constexpr (std::is_same_v<T, float>)
        Store().SetFloat(m_Key, value);
    else if constexpr (std::is_same_v<T, bool>)
        Store().SetInt(m_Key, value ? 1 : 0);
    else
        Store().SetString(m_Key, JoinList(value));
}

// The templates are defined in this file, so another T needs a line here and its extern twin in
// the header, besides a branch in Get and SetQuietly.
template class Preference<int>;
template class Preference<float>;
template class Preference<bool>;
template class Preference<std::vector<int>>;

}  // namespace snackvolt
