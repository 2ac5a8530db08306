#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/Action.h"

namespace snackvolt {

/// A value of the plain preference store that is never cached: every Get reads its key, every Set writes it.
/// T is int, float, bool (stored as 1 or 0) or std::vector<int> (stored as a text such as "1|3|4").
template <class T>
class Preference {
public:
    /// The key must outlive the preference. `afterSet` is called by each Set.
    explicit Preference(std::string_view key, T fallback = {}, Action afterSet = {})
        : m_Key(key), m_Fallback(std::move(fallback)), m_AfterSet(std::move(afterSet)) {}

    /// The fallback while the key is absent or holds something that doesn't read as a T.
    T Get() const;
    void Set(const T& value) {
        SetQuietly(value);
        if (m_AfterSet) m_AfterSet();
    }
    /// Stores the value and sets off nothing, as when mending it at launch.
    void SetQuietly(const T& value);

private:
    std::string_view m_Key;
    T m_Fallback;
    Action m_AfterSet;
};

extern template class Preference<int>;
extern template class Preference<float>;
extern template class Preference<bool>;
extern template class Preference<std::vector<int>>;

}  // namespace snackvolt
