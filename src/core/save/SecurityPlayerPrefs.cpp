/*
 * Turns typed values into text and back, and passes that text through SetSecurityValue and
 * GetSecurityValue, where the hashing and enciphering happen. Both ends depend on CurrentKeys, so
 * a value is found and read only under the secrets it was written with.
 */
#include "core/save/SecurityPlayerPrefs.h"

#include <fmt/core.h>

#include "core/util/Strings.h"
#include "engine/Engine.h"
#include "platform/Ciphers.h"
#include "platform/Devices.h"
#include "platform/PreferenceStore.h"
#include "services/Settings.h"

namespace snackvolt::SecurityPlayerPrefs {
namespace {

constexpr std::size_t kKeyBytes = 32;
// The AES block size, which is also the length of the initialisation vector.
constexpr std::size_t kBlockBytes = 16;
// An MD5 digest has 16 bytes, written as two digits each.
constexpr std::size_t kHashLength = 32;
// Part of the derivation: another count gives other keys, and what is already stored could no
// longer be found or read.
constexpr int kIterations = 1000;

struct Keys {
    Settings::Preferences secrets;  ///< What the others were derived from.
    std::string saltForKey;
    std::string key;
    std::string iv;
};

// The value phrase yields 48 bytes in one go: the first 32 become the AES key and the last 16 the
// initialisation vector.
Keys Derive(const Settings::Preferences& secrets) {
    const std::string forNames =
        Ciphers::Pbkdf2Sha1(secrets.namePhrase, secrets.salt, kIterations, kBlockBytes);
    const std::string forValues =
        Ciphers::Pbkdf2Sha1(secrets.valuePhrase, secrets.salt, kIterations, kKeyBytes + kBlockBytes);
    return {secrets, Ciphers::ToBase64(forNames), forValues.substr(0, kKeyBytes),
            forValues.substr(kKeyBytes)};
}

/// Deriving is slow by design, so the keys outlast a game and are made anew only for other secrets.
const Keys& CurrentKeys() {
    const Settings::Preferences& secrets = Settings::Current().preferences;
    static Keys keys = Derive(secrets);
    // The initialiser above runs on the first call only, so this catches secrets that change
    // later. It refills the same object, so references handed out earlier see the new keys.
    if (keys.secrets != secrets) keys = Derive(secrets);
    return keys;
}

PreferenceStore& Store() {
    return *Engine::Current().GetDevices().prefs;
}

std::string StoredName(std::string_view key) {
    return MakeHash(std::string{key} + CurrentKeys().saltForKey);
}

// The type of the default picks the parser, and text that doesn't parse gives the default.
template <class Number>
Number GetNumber(std::string_view key, Number defaultValue) {
    return Strings::ParseNumber<Number>(GetSecurityValue(key)).value_or(defaultValue);
}

}  // namespace

// GetBool compares these two spellings exactly, case included, so both methods must change
// together.
void SetBool(std::string_view key, bool value) {
    SetSecurityValue(key, value ? "True" : "False");
}

void SetInt(std::string_view key, int value) {
    SetSecurityValue(key, std::to_string(value));
}

void SetLong(std::string_view key, std::int64_t value) {
    SetSecurityValue(key, std::to_string(value));
}

// Writes the shortest text that reads back as the same float: 0.1f becomes "0.1".
void SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, fmt::format("{}", value));
}

void SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

bool GetBool(std::string_view key, bool defaultValue) {
    const std::string text = GetSecurityValue(key);
    if (text == "True") return true;
    if (text == "False") return false;
    return defaultValue;
}

int GetInt(std::string_view key, int defaultValue) {
    return GetNumber(key, defaultValue);
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return GetNumber(key, defaultValue);
}

float GetFloat(std::string_view key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    std::string text = GetSecurityValue(key);
    return text.empty() ? std::string{defaultValue} : text;
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(StoredName(key));
}

void DeleteAll() {
    Store().DeleteAll();
}

void Save() {
    Store().Save();
}

// The digest goes last and has a fixed length, so the reader can cut it off whatever the length of
// the value: "42" is enciphered as 34 characters.
void SetSecurityValue(std::string_view key, std::string_view value) {
    Store().SetString(StoredName(key), Encrypt(std::string{value} + MakeHash(value)));
}

std::string GetSecurityValue(std::string_view key) {
    PreferenceStore& store = Store();
    const std::string name = StoredName(key);
    // A key that was never set is an ordinary case, so it returns before the report below.
    if (!store.HasKey(name)) return {};

    // The game never stores an empty text here, nor a number.
    const std::string stored = store.GetString(name);
    const std::optional<std::string> text = stored.empty() ? std::nullopt : Decrypt(stored);
    // Without this check the unsigned subtraction below would wrap round for a text shorter than a
    // digest. Exactly 32 characters is valid: an empty value and its digest.
    if (text && text->size() >= kHashLength) {
        std::string value = text->substr(0, text->size() - kHashLength);
        if (text->ends_with(MakeHash(value))) return value;
    }
    // Bad Base64, a failed decryption, a short text and a wrong digest all end here.
    store.ReportBadValue(name, key);
    return {};
}

std::string Encrypt(std::string_view text) {
    const Keys& keys = CurrentKeys();
    return Ciphers::ToBase64(Ciphers::AesCbcEncrypt(keys.key, keys.iv, text));
}

std::optional<std::string> Decrypt(std::string_view base64) {
    const std::optional<std::string> cipher = Ciphers::FromBase64(base64);
    if (!cipher) return std::nullopt;
    const Keys& keys = CurrentKeys();
    return Ciphers::AesCbcDecrypt(keys.key, keys.iv, *cipher);
}

// Serves both stored names and value digests, so a change to its output, even in the case of the
// digits, would orphan everything saved.
std::string MakeHash(std::string_view text) {
    return Ciphers::ToHex(Ciphers::Md5(text));
}

}  // namespace snackvolt::SecurityPlayerPrefs
