#include "services/rest/KelTolveRest.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/Port.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "services/Settings.h"
#include "services/rest/KelCrypt.h"
#include "services/rest/RequestIndicator.h"

namespace snackvolt {
namespace {

/// The length of a UTF-8 text in UTF-16 code units, which is how the server counts.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) units += needsSurrogatePair ? 2 : 1;
    }
    return units;
}

std::optional<std::string> TextOf(const HttpsResponse& response, std::string_view passPhrase) {
    if (response.hungUp) return "request error : response == null";
    if (!response.Ok()) return std::nullopt;
    if (response.body.empty()) return "request error : response length <= 0";
    return KelUtil::KelCrypt::AESDecrypt256(response.body, passPhrase, KelTolveRest::ivSize);
}

}  // namespace

KelTolveRest& KelTolveRest::Instance() {
    if (KelTolveRest* client = FindInstance()) return *client;
    return Engine::Current().PersistentRoot().AddChild("KelTolveRest").Add<KelTolveRest>();
}

HttpsRequest KelTolveRest::getRequest() const {
    const Settings::Rest& settings = Settings::Current().rest;
    return {.url = settings.endpoint, .caFile = settings.caFile, .timeoutSeconds = settings.timeoutSeconds};
}

bool KelTolveRest::HttpsPost(int id, std::string_view funcName, std::string_view jsonStr) {
    const std::string& tolveKey = Settings::Current().rest.passPhrase;
    HttpsRequest request = getRequest();
    // The server expects the Base64 as it is, with no escaping of '+', '/' and '='.
    request.formBody =
        fmt::format("serviceName={}&function={}&data={}&length={}", serviceName, funcName,
                    KelUtil::KelCrypt::AESEncrypt256(jsonStr, tolveKey, ivSize), Utf16Length(jsonStr));

    const HttpsResponse response = Engine::Current().GetDevices().https->Post(request);
    if (const std::optional<std::string> text = TextOf(response, tolveKey)) {
        OnTolveResponse.Raise(id, *text);
        return true;
    }

    if (RequestIndicator* indicator = Port<RequestIndicator>::Find()) indicator->HideAfterFailure();
    Log::Warning("서버나 인터넷에 문제가 있습니다.");
    Log::Warning("The request \"{}\" failed: {}", funcName,
                 response.Ok() ? "the answer is not a message" : response.error);
    return false;
}

}  // namespace snackvolt
