/*
 * Reads the settings from JSON, first the bundled defaults and then an optional file of overrides.
 * KeysOf ties each key's name to a field of one Settings object and to the check its value must
 * pass. FileReader walks a file, looks up each member among those keys and stores its value
 * through the key. Anything unknown, malformed or out of range ends the load with a SettingsError
 * that names the file.
 */
#include "services/Settings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Ciphers.h"
#include "platform/Files.h"
#include "platform/Resources.h"

namespace snackvolt {
namespace {

using Json = nlohmann::ordered_json;

/// How one key is read.
struct Key {
    // Kept as a view, and copied as one into FileReader::m_Seen, so it must refer to a text that
    // lasts, such as a literal.
    std::string_view name;                  ///< "section.key", or just "key" at the top.
    std::string expected;                   ///< Ends the sentence "... must be".
    // A refused value may already have been written to the field. That does no harm in Load, where
    // a refusal throws and the half-filled Settings is dropped.
    std::function<bool(const Json&)> read;  ///< Stores the value, or returns false to refuse it.
};

using TextRule = bool (*)(std::string_view);

bool IsAnything(std::string_view) {
    return true;
}

bool IsFilled(std::string_view text) {
    return !text.empty();
}

bool IsBackupKey(std::string_view text) {
    // Counts bytes, not characters: a letter outside ASCII takes two or more in UTF-8.
    return text.size() == 16;
}

bool IsHttpsOrUnset(std::string_view text) {
    return text.empty() || text.starts_with("https://");
}

bool IsHostOrUnset(std::string_view text) {
    // Refusing the slash rules out both a scheme and a path. An empty text contains neither
    // character and so passes.
    return text.find_first_of("/ ") == std::string_view::npos;
}

// The key holds a reference to the field, so the Settings it belongs to must stay where it is
// while the key is in use.
Key Text(std::string_view name, std::string& field, TextRule rule = IsAnything,
         std::string expected = "a text") {
    return {name, std::move(expected), [&field, rule](const Json& value) {
                if (!value.is_string()) return false;
                field = value.get<std::string>();
                return rule(field);
            }};
}

Key Secret(std::string_view name, std::string& field) {
    return Text(name, field, IsFilled, "a text that is not empty");
}

Key Page(std::string_view name, std::string& field) {
    return Text(name, field, IsHttpsOrUnset, "empty or an address that begins with https://");
}

Key Host(std::string_view name, std::string& field) {
    return Text(name, field, IsHostOrUnset, "empty or a host name");
}

Key HexBytes(std::string_view name, std::string& field, std::size_t count) {
    return {name, fmt::format("a text of {} hexadecimal digits", 2 * count),
            [&field, count](const Json& value) {
                if (!value.is_string()) return false;
                // The field receives the decoded bytes, not the digits: a count of 8 takes 16
                // digits. Text that can't be decoded becomes empty and fails the size check, which
                // needs a count above 0.
                field = Ciphers::FromHex(value.get<std::string>()).value_or("");
                return field.size() == count;
            }};
}

Key Switch(std::string_view name, bool& field) {
    return {name, "true or false", [&field](const Json& value) {
                if (value.is_boolean()) field = value.get<bool>();
                return value.is_boolean();
            }};
}

template <class T>
Key Number(std::string_view name, T& field, T least, T most) {
    // For a whole number even 80.0 is refused, because JSON reads it as a floating-point value.
    constexpr bool kWhole = std::is_integral_v<T>;
    return {name, fmt::format("a {} from {} to {}", kWhole ? "whole number" : "number", least, most),
            [&field, least, most](const Json& value) {
                if (kWhole ? !value.is_number_integer() : !value.is_number()) return false;
                // Compared as a double before it is narrowed, so a port of 70000 is refused
                // instead of wrapping round. A float limit is widened for this and should be exact
                // in binary, as 0.125 is; 0.1f widens to slightly more than 0.1 and would refuse a
                // value of 0.1.
                const double number = value.get<double>();
                if (number < least || number > most) return false;
                field = static_cast<T>(number);
                return true;
            }};
}

/// The words are those of the enumeration's members, in their order.
template <class Enum>
Key Choice(std::string_view name, Enum& field, const std::vector<std::string>& words) {
    // The words are copied into the reader, since the caller's list is gone by the time it runs.
    return {name, "one of " + Json(words).dump(), [&field, words](const Json& value) {
                if (!value.is_string()) return false;
                const auto word = std::ranges::find(words, value.get<std::string>());
                if (word == words.end()) return false;
                // The position becomes the value, so the enumeration must count up from 0 without
                // gaps. For the ads, "fail" is 2.
                field = static_cast<Enum>(word - words.begin());
                return true;
            }};
}

// A key added here must also be added to the default file, or RequireEveryKey refuses to start
// with it.
std::vector<Key> KeysOf(Settings& settings) {
    const std::vector<std::string> adBehaviours = {"succeed", "close_early", "fail", "unavailable"};
    return {
        Text("user_id", settings.userId),
        Secret("promotion_code", settings.promotionCode),
        Switch("cheats.panel", settings.cheats.panel),
        Switch("cheats.show_moves_left", settings.cheats.showMovesLeft),
        HexBytes("preferences.salt", settings.preferences.salt, 8),
        Secret("preferences.name_phrase", settings.preferences.namePhrase),
        Secret("preferences.value_phrase", settings.preferences.valuePhrase),
        Host("time_server.host", settings.timeServer.host),
        Number("time_server.port", settings.timeServer.port, 1, 65535),
        Page("rest.endpoint", settings.rest.endpoint),
        Secret("rest.pass_phrase", settings.rest.passPhrase),
        Text("rest.backup_key", settings.rest.backupKey, IsBackupKey, "a text of 16 bytes"),
        Text("rest.ca_file", settings.rest.caFile),
        Number("rest.timeout_seconds", settings.rest.timeoutSeconds, 0.125f, 120.0f),
        Text("addresses.support_mail", settings.addresses.supportMail),
        Host("addresses.publisher_host", settings.addresses.publisherHost),
        Page("addresses.store_page", settings.addresses.storePage),
        Page("addresses.fb_page", settings.addresses.fbPage),
        Page("addresses.tw_page", settings.addresses.twPage),
        Page("addresses.data_privacy_page", settings.addresses.dataPrivacyPage),
        Number("remote_config.MoneyPaypalVersion", settings.remoteConfig.moneyPaypalVersion, 0.0f, 1000.0f),
        Number("remote_config.AdsActive", settings.remoteConfig.adsActive, 0.0f, 1000.0f),
        Switch("remote_settings.brutePaypal", settings.remoteSettings.brutePaypal),
        Text("remote_settings.excludeIDFA", settings.remoteSettings.excludeIDFA),
        Text("remote_settings.notification", settings.remoteSettings.notification),
        Text("ads.application_key", settings.ads.applicationKey),
        Choice("ads.rewarded", settings.ads.rewarded, adBehaviours),
        Choice("ads.interstitial", settings.ads.interstitial, adBehaviours),
        Number("ads.seconds", settings.ads.seconds, 0.0f, 60.0f),
        Switch("ads.online", settings.ads.online),
        Choice("store.purchase", settings.store.purchase, {"succeed", "cancel", "fail"}),
        Text("attribution.token", settings.attribution.token),
        Text("attribution.network", settings.attribution.network),
        Text("attribution.advertising_id", settings.attribution.advertisingId),
        Switch("games_service.signed_in", settings.gamesService.signedIn),
        Choice("games_service.sign_in", settings.gamesService.signIn, {"succeed", "fail"}),
    };
}

/// Reads one settings file into the fields of some keys.
class FileReader {
public:
    // The keys are only referred to and must outlive the reader.
    FileReader(std::string file, const std::vector<Key>& keys) : m_File(std::move(file)), m_Keys(keys) {}

    void Read(const std::optional<std::string>& text) {
        if (!text) Refuse("can't be read");
        const Json root = Parse(*text);
        if (!root.is_object()) Refuse("must hold a JSON object");
        ReadObject("", root);
    }

    // Meant for the defaults alone. A file of overrides may name as few keys as it likes.
    void RequireEveryKey() const {
        for (const Key& key : m_Keys)
            if (!m_Seen.contains(key.name)) Refuse(fmt::format("\"{}\" is missing", key.name));
    }

private:
    [[noreturn]] void Refuse(std::string_view why) const {
        // The message holds the file, the key and what was expected, but not the value found,
        // which might be a secret.
        throw SettingsError{fmt::format("{}: {}", m_File, why)};
    }

    // The parser's own message quotes the text around the fault, which may be a secret.
    Json Parse(std::string_view text) const {
        try {
            return Json::parse(text);
        } catch (const Json::parse_error& error) {
            const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
            Refuse(fmt::format("not valid JSON at line {}", line));
        } catch (const Json::exception&) {
            Refuse("holds a number that is out of range");
        }
    }

    // Nested names are joined with dots: "seconds" inside "ads" is looked up as "ads.seconds". The
    // recursion goes no deeper than the key names do, as an object under any other name is
    // refused.
    void ReadObject(const std::string& prefix, const Json& object) {
        for (const auto& [member, value] : object.items()) {
            const std::string name = prefix + member;
            const auto key = std::ranges::find(m_Keys, name, &Key::name);
            if (key != m_Keys.end()) {
                if (!key->read(value)) Refuse(fmt::format("\"{}\" must be {}", name, key->expected));
                m_Seen.insert(key->name);
            } else if (IsSection(name)) {
                if (!value.is_object()) Refuse(fmt::format("\"{}\" must be an object", name));
                ReadObject(name + ".", value);
            } else {
                Refuse(fmt::format("\"{}\" is not a setting", name));
            }
        }
    }

    bool IsSection(const std::string& name) const {
        // The dot is part of the comparison, so "ad" doesn't pass for the section "ads".
        return std::ranges::any_of(m_Keys, [&](const Key& key) { return key.name.starts_with(name + "."); });
    }

    std::string m_File;
    const std::vector<Key>& m_Keys;
    std::set<std::string_view> m_Seen;
};

}  // namespace

Settings Settings::Load(const Resources& resources, const std::string& dataFolder) {
    Settings settings;
    // The keys point into `settings`, so both readers fill this one object, and the overrides
    // replace only the defaults they name.
    const std::vector<Key> keys = KeysOf(settings);

    FileReader defaults{resources.FileOf("settings", ".json"), keys};
    defaults.Read(resources.Load("settings", ".json"));
    defaults.RequireEveryKey();

    // A missing file of overrides is fine, but one that exists and can't be read is an error, so
    // that it isn't silently ignored.
    const std::string overrides = dataFolder + "/settings.json";
    if (!dataFolder.empty() && Files::Exists(overrides))
        FileReader{overrides, keys}.Read(Files::Read(overrides));
    return settings;
}

Settings& Settings::Current() {
    // Holds default-made settings until something is assigned to it; Load returns its result and
    // doesn't store it here.
    static Settings current;
    return current;
}

}  // namespace snackvolt
