#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace snackvolt {

/// The members of an enumeration and their names, in declaration order.
template <class Enum>
struct EnumMembers {
    std::span<const Enum> values;
    std::span<const std::string_view> names;

    /// The position of `value`, or the number of members when it is none of them.
    std::size_t PositionOf(Enum value) const { return std::ranges::find(values, value) - values.begin(); }
};

namespace detail {

/// Cuts "A, B, C" into its names.
template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitMemberNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, list.find(','));
        list.remove_prefix(name.size());
    }
    return names;
}

}  // namespace detail

/// Lists the members of an enumeration for EnumUtil and Extensions. Write it right after the enumeration.
#define SNACKVOLT_ENUM_MEMBERS(Enum, ...)                                                      \
    inline EnumMembers<Enum> MembersOf(Enum) {                                                 \
        using enum Enum;                                                                       \
        static constexpr std::array kValues{__VA_ARGS__};                                      \
        static constexpr auto kNames = detail::SplitMemberNames<kValues.size()>(#__VA_ARGS__); \
        return {kValues, kNames};                                                              \
    }

/// Converts between the members of an enumeration and their names, which is how files store them.
namespace EnumUtil {

template <class Enum>
std::span<const Enum> GetValues() {
    return MembersOf(Enum{}).values;
}

/// The member's name; empty for a value that is no member.
template <class Enum>
std::string_view NameOf(Enum value) {
    const EnumMembers<Enum> members = MembersOf(value);
    const std::size_t position = members.PositionOf(value);
    return position < members.names.size() ? members.names[position] : std::string_view{};
}

template <class Enum>
std::optional<Enum> Parse(std::string_view name) {
    const EnumMembers<Enum> members = MembersOf(Enum{});
    const auto found = std::ranges::find(members.names, name);
    if (found == members.names.end()) return std::nullopt;
    return members.values[found - members.names.begin()];
}

}  // namespace EnumUtil

/// Steps cyclically through the members of an enumeration.
namespace Extensions {

template <class Enum>
Enum Next(Enum src) {
    const EnumMembers<Enum> members = MembersOf(src);
    return members.values[(members.PositionOf(src) + 1) % members.values.size()];
}

template <class Enum>
Enum Before(Enum src) {
    const EnumMembers<Enum> members = MembersOf(src);
    return members.values[(members.PositionOf(src) + members.values.size() - 1) % members.values.size()];
}

}  // namespace Extensions

}  // namespace snackvolt
