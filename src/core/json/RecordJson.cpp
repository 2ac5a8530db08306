// DataManager's conversion between records and their JSON text.

#include <concepts>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/json/RecordFields.h"
#include "core/util/Strings.h"

namespace snackvolt {
namespace {

using Json = nlohmann::ordered_json;

/// Thrown where a value is wrong. Each enclosing value adds its own step to the path on the way out, so that
/// reading a good file builds no paths.
struct BadField {
    std::string problem;
    std::string path;
};

// Told by std::tuple_size, which std::array has and std::vector lacks. The fixed size means that
// the JSON must hold exactly as many entries.
template <class T>
concept Array = requires {
    std::tuple_size<T>::value;
};
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
// Compares with the vector type itself, as std::string has a value_type too and would otherwise
// pass for a list.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

void Expect(bool isRight, const char* what) {
    if (!isRight) throw BadField{fmt::format("expected {}", what)};
}

// Declared ahead because the helpers below call it for nested values, and it calls them in turn.
template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(const Json& json, std::string_view name, T& value) {
    try {
        Read(json, value);
    } catch (BadField& bad) {
        // Steps are added from the inside out, each at the front. A bad fourth element first gives
        // "[3]", which an enclosing field called `items` turns into ".items[3]".
        bad.path.insert(0, fmt::format(".{}", name));
        throw;
    }
}

template <class Elements>
void ReadElements(const Json& json, Elements& elements) {
    Expect(json.is_array(), "an array");
    // A list takes its length from the JSON, so the comparison that follows can fail only for an
    // array. Its entries start out as defaults, which stay wherever an entry's own fields are
    // absent.
    if constexpr (List<Elements>) elements.assign(json.size(), {});
    if (json.size() != elements.size())
        throw BadField{fmt::format("expected {} entries, found {}", elements.size(), json.size())};

    // Declared outside the try so that the handler can still tell which element failed.
    std::size_t index = 0;
    try {
        for (; index < elements.size(); ++index)
            Read(json[index], elements[index]);
    } catch (BadField& bad) {
        bad.path.insert(0, fmt::format("[{}]", index));
        throw;
    }
}

template <std::integral Integer>
Integer ReadInteger(const Json& json) {
    Expect(json.is_number_integer(), "a whole number");
    // The parser keeps numbers from 0 up as unsigned and negative ones as signed, and each kind is
    // checked in its own type: the largest unsigned values would turn negative if read as signed.
    // The check comes before the conversion, which would cut the number down silently, making 300
    // into 44 for an unsigned byte.
    const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                                : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) throw BadField{"the number is too large"};
    return json.get<Integer>();
}

template <class Enum>
Enum ReadEnum(const Json& json) {
    Expect(json.is_string(), "a member's name");
    const auto& name = json.get_ref<const std::string&>();
    if (const auto member = EnumUtil::Parse<Enum>(name)) return *member;
    // The counterpart of Write, which stores a value without a name as its number in quotes: "7"
    // becomes the value 7, even if no member has it. Names are tried first.
    if (const auto number = Strings::ParseNumber<int>(name)) return static_cast<Enum>(*number);
    throw BadField{fmt::format("there is no member \"{}\"", name)};
}

template <Map Entries>
void ReadEntries(const Json& json, Entries& entries) {
    Expect(json.is_object(), "an object");
    for (const auto& [key, value] : json.items()) {
        const auto number = Strings::ParseNumber<int>(key);
        if (!number) throw BadField{fmt::format("the key \"{}\" is not a stage number", key)};
        // Indexing creates the entry if the map has none. Entries that the record already holds
        // and the JSON doesn't mention stay as they are.
        ReadMember(value, key, entries[*number]);
    }
}

template <class Record>
void ReadRecord(const Json& json, Record& record) {
    Expect(json.is_object(), "an object");
    ForEachField(record, [&](std::string_view name, auto&& field) {
        // The search goes from the record's fields to the JSON, so a missing key leaves the
        // default and an unknown key is ignored.
        if (const auto found = json.find(name); found != json.end()) ReadMember(*found, name, field);
    });
}

template <class T>
void Read(const Json& json, T& value) {
    // Null stands for an absent text or collection, which keeps its default like a missing key.
    constexpr bool kMayBeNull = Array<T> || List<T> || Map<T> || std::same_as<T, std::string>;
    // For a number, a flag, an enum or a record, null goes on to the branches below and is refused
    // there.
    if (kMayBeNull && json.is_null()) return;

    // Has to come before the integral branch, because bool is an integral type as well and would
    // be expected as a whole number.
    if constexpr (std::same_as<T, bool>) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::integral<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::same_as<T, std::string>) {
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (std::same_as<T, RowFlags>) {
        // RowFlags isn't among the types that may be null, so a null gets this far and is met by
        // the check in the inner call, which sees the rows' own type.
        Read(json, value.rows);
    } else if constexpr (Array<T> || List<T>) {
        ReadElements(json, value);
    } else if constexpr (Map<T>) {
        ReadEntries(json, value);
    } else {
        ReadRecord(json, value);
    }
}

// The field lists hand out writable references, so the writer works on a copy of its record.
template <class T>
Json Write(T& value) {
    // bool needs no branch of its own here, as the library writes true or false by the C++ type.
    if constexpr (std::integral<T>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumUtil::NameOf(value);
        return name.empty() ? std::to_string(static_cast<int>(value)) : std::string{name};
    } else if constexpr (std::same_as<T, std::string>) {
        // An empty text is stored as null, which the reader skips, so it comes back as the field's
        // default.
        return value.empty() ? Json(nullptr) : Json(value);
    } else if constexpr (std::same_as<T, RowFlags>) {
        // Rows that aren't in use are not stored, so reading the text back gives default rows and
        // not the ones this record held.
        return value.isUsed ? Write(value.rows) : Json(nullptr);
    } else if constexpr (Array<T> || List<T>) {
        Json array = Json::array();
        for (auto& element : value)
            array.push_back(Write(element));
        return array;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        for (auto& [number, entry] : value)
            object[std::to_string(number)] = Write(entry);
        return object;
    } else {
        Json object = Json::object();
        // The ordered JSON type keeps the keys as they were added, so the text follows the field
        // list and equal records give equal text.
        ForEachField(value,
                     [&](std::string_view name, auto&& field) { object[std::string{name}] = Write(field); });
        return object;
    }
}

}  // namespace

template <class T>
std::string DataManager::Serialize(const T& obj) {
    T copy = obj;
    // Written on one line (-1) and without escaping non-ASCII letters (false). The `replace`
    // handler puts a replacement character where a text isn't valid UTF-8; by default the library
    // would throw.
    return Write(copy).dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
T DataManager::Deserialize(std::string_view data) {
    try {
        T record;
        Read(Json::parse(data), record);  // The parser skips a byte-order mark.
        return record;
    } catch (const Json::exception& error) {
        // The library's own tag, such as "[json.exception.parse_error.101] ", helps nobody to mend a file.
        const std::string_view message = error.what();
        // Cuts after the first space. Without one, find returns npos, and adding 1 wraps round to
        // 0, which keeps the whole message.
        throw DataError(fmt::format("not valid JSON: {}", message.substr(message.find(' ') + 1)));
    } catch (const BadField& bad) {
        // The path is empty when the outermost value itself is wrong, such as an array in place of
        // the object. Otherwise it starts with a field's dot, which substr drops: ".items[3]" is
        // reported as "items[3]".
        throw DataError(bad.path.empty() ? bad.problem
                                         : fmt::format("{}: {}", bad.path.substr(1), bad.problem));
    }
}

// The templates are defined only in this source file, so each stored type must be instantiated
// here. A new one needs a line below and a ForEachField of its own; without the line, its users
// fail to link.
#define STORED_RECORD(T)                                   \
    template std::string DataManager::Serialize(const T&); \
    template T DataManager::Deserialize(std::string_view)

STORED_RECORD(Stage);
STORED_RECORD(ConveyerBeltInfo);
STORED_RECORD(WorldData);
STORED_RECORD(MysteryData);
STORED_RECORD(S_TreeData);
STORED_RECORD(SSD);
STORED_RECORD(GameData);

}  // namespace snackvolt
