#pragma once

#include <stdexcept>
#include <string>

namespace snackvolt {

class Resources;

/// A settings file that can't be used. The message names the file and the key, never a value.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the ads stand-in does when asked for an advertisement.
enum class AdBehaviour { Succeed, CloseEarly, Fail, Unavailable };

enum class PurchaseResult { Succeeded, Cancelled, Failed };

/// How the games service's stand-in answers a request to sign in.
enum class SignInResult { Succeeded, Failed };

/// Everything that a publisher or a tester may configure; docs/settings.md describes each key.
/// An address that is empty is not set, and the button that would open it stays hidden.
struct Settings {
    /// The defaults of the resource "settings.json", overridden by `settings.json` in the data folder if
    /// there is one. Throws SettingsError.
    static Settings Load(const Resources& resources, const std::string& dataFolder);

    /// The settings of the running game. The application assigns them before its first scene.
    static Settings& Current();

    std::string userId;
    std::string promotionCode;

    struct Cheats {
        bool panel = false;          ///< GameManager::isCheatModeOn.
        bool showMovesLeft = false;  ///< Cheat::ShowLeftMove.
    } cheats;

    /// The secrets of the encrypted save data. Values stored under one set can't be read under another.
    struct Preferences {
        std::string salt;  ///< Eight raw bytes.
        std::string namePhrase;
        std::string valuePhrase;

        bool operator==(const Preferences&) const = default;
    } preferences;

    struct TimeServer {
        std::string host;  ///< Empty skips the query.
        int port = 0;
    } timeServer;

    struct Rest {
        std::string endpoint;
        std::string passPhrase;
        std::string backupKey;  ///< Sixteen bytes.
        std::string caFile;
        float timeoutSeconds = 0;
    } rest;

    struct Addresses {
        std::string supportMail;
        std::string publisherHost;  ///< Without a scheme; it serves "/privacy-policy" and "/terms".
        std::string storePage;
        std::string fbPage;
        std::string twPage;
        std::string dataPrivacyPage;
    } addresses;

    /// What the remote-configuration service reports once it has been fetched.
    struct RemoteConfig {
        float moneyPaypalVersion = 0;
        float adsActive = 0;
    } remoteConfig;

    struct RemoteSettings {
        bool brutePaypal = false;
        std::string excludeIDFA;
        std::string notification;
    } remoteSettings;

    struct Ads {
        std::string applicationKey;
        AdBehaviour rewarded = AdBehaviour::Succeed;
        AdBehaviour interstitial = AdBehaviour::Succeed;
        float seconds = 0;  ///< How long the placeholder card runs.
        bool online = false;
    } ads;

    struct Store {
        PurchaseResult purchase = PurchaseResult::Succeeded;  ///< How a confirmed purchase ends.
    } store;

    struct Attribution {
        std::string token;
        std::string network;  ///< Empty reports an attribution without a network.
        std::string advertisingId;
    } attribution;

    struct GamesService {
        bool signedIn = false;  ///< The platform knows the player from the start.
        SignInResult signIn = SignInResult::Succeeded;
    } gamesService;
};

}  // namespace snackvolt
