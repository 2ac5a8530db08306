#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The encrypted part of the preference store. Key names are hashed, and each value is enciphered together
/// with a digest of itself, so that one edited outside the game reads as absent. The secrets are settings.
namespace snackvolt::SecurityPlayerPrefs {

void SetBool(std::string_view key, bool value);
void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// A value that is absent, altered, empty or of another type reads as the default.
bool GetBool(std::string_view key, bool defaultValue = false);
int GetInt(std::string_view key, int defaultValue = 0);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void DeleteKey(std::string_view key);
/// Clears the whole store, plain keys included.
void DeleteAll();
/// Every frame's changes are committed anyway; this asks that they also outlast a power cut.
void Save();

void SetSecurityValue(std::string_view key, std::string_view value);
/// Empty means absent. A value that fails its check reads as absent too, and is reported to the store, which
/// logs it and keeps a copy of the saved game before anything overwrites it.
std::string GetSecurityValue(std::string_view key);

/// Between a text and the Base64 of its cipher text.
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view base64);
/// The MD5 digest as 32 hexadecimal digits.
std::string MakeHash(std::string_view text);

}  // namespace snackvolt::SecurityPlayerPrefs
