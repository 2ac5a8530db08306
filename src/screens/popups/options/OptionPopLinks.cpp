/*
 * Opens mail and web pages outside the game. Addresses that go through OpenUrl also set urlOpened,
 * and the next time the game gains the focus, OnFocusRegained clears it and refreshes the opt-out
 * status. Support mail, the fan page and the news go straight to OpenLink and cause no refresh.
 */
#include "engine/Engine.h"
#include "engine/graphics/Label.h"
#include "engine/input/Input.h"
#include "platform/Devices.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "screens/popups/options/OptionPop.h"
#include "services/Services.h"
#include "services/Settings.h"
#include "services/outside/DataPrivacyService.h"

namespace snackvolt {

// The options that lead out of the game: support mail and web pages.

namespace {

constexpr const char* kSupportSubject = "★Snackvolt★ Support Mail";
constexpr const char* kSupportBody = "-------------------------------------\n";

const Settings::Addresses& Addresses() {
    return Settings::Current().addresses;
}

void OpenLink(const std::string& address) {
    Engine::Current().GetDevices().links->Open(address);
}

}  // namespace

void OptionPop::Awake() {
    Input::Current().onFocusGained.Subscribe(*this, [this] { OnFocusRegained(); });
}

std::string OptionPop::MyEscapeURL(const std::string& text) {
    return EscapeForUrl(text);
}

void OptionPop::Support() {
    // The stars, spaces and line break can't stand as they are in a mailto address, so the subject
    // and body are escaped.
    OpenLink("mailto:" + Addresses().supportMail + "?subject=" + MyEscapeURL(kSupportSubject) +
             "&body=" + MyEscapeURL(kSupportBody));
}

void OptionPop::PrivacyPolicy() {
    OpenUrl("https://" + Addresses().publisherHost + "/privacy-policy");
}

void OptionPop::TermsofService() {
    OpenUrl("https://" + Addresses().publisherHost + "/terms");
}

void OptionPop::OpenDataPrivacyUrl() {
    // The page opens only when the address arrives. On failure a warning is logged and nothing
    // opens.
    Services::Instance().dataPrivacy.FetchPrivacyUrl(
        *this, [this](const std::string& url) { OpenUrl(url); }, OnFailure);
}

void OptionPop::OpenUrl(const std::string& url) {
    Log::Debug("Received data privacy URL: {}", url);
    // Set before the link opens, so that it already stands when the focus comes back.
    urlOpened = true;
    OpenLink(url);
}

void OptionPop::OnFailure(const std::string& reason) {
    Log::Warning("Failed to get data privacy url: {}", reason);
}

void OptionPop::OnFocusRegained() {
    // Reads and clears in one step, so further focus changes don't refresh again until another
    // page is opened.
    if (std::exchange(urlOpened, false)) Services::Instance().dataPrivacy.RefreshOptOutStatus();
}

void OptionPop::OpenFBSite() {
    OpenLink(Addresses().fbPage);
}

void OptionPop::OpenTWSite() {
    OpenLink(Addresses().twPage);
}

void OptionPop::FacebookLogin() {
    lb_fbLink->text = "Login";
}

}  // namespace snackvolt
