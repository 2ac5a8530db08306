/*
 * Sends enciphered requests to the REST service one at a time. HttpsPost builds the whole request
 * and puts it in the queue, and Update starts the front one, polls it and passes the finished
 * response to Answer. Answer raises exactly one of the two events, with the id that the asker
 * gave.
 */
#include "services/rest/KelTolveRest.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "platform/Devices.h"
#include "platform/Log.h"
#include "services/Settings.h"
#include "services/rest/KelCrypt.h"

namespace snackvolt {
namespace {

/// The length of a UTF-8 text in UTF-16 code units, which is how the server counts.
std::size_t Utf16Length(std::string_view text) {
    // Counts the lead byte of each character: "é€😀" is 9 bytes and gives 1 + 1 + 2 = 4 units.
    std::size_t units = 0;
    for (unsigned char byte : text) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        const bool needsSurrogatePair = byte >= 0xF0;
        if (!continuesCharacter) units += needsSurrogatePair ? 2 : 1;
    }
    return units;
}

// A text here goes out through OnTolveResponse, even the "request error" ones; nothing means
// OnTolveFailure. A hang-up is tested first, so it counts as a text whatever Ok() says.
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
    return {.url = settings.endpoint,
            .caFile = settings.caFile,
            .timeoutSeconds = settings.timeoutSeconds,
            .largestAnswer = kLargestAnswer};
}

void KelTolveRest::HttpsPost(int id, std::string_view funcName, std::string_view jsonStr) {
    HttpsRequest request = getRequest();
    // The server expects the Base64 as it is, with no escaping of '+', '/' and '='.
    request.formBody =
        fmt::format("serviceName={}&function={}&data={}&length={}", serviceName, funcName,
                    KelUtil::KelCrypt::AESEncrypt256(jsonStr, Settings::Current().rest.passPhrase, ivSize),
                    Utf16Length(jsonStr));
    // The length sent is that of the plain JSON, not of the Base64. The frame is noted so that
    // Update can hold the request back: asked in frame 10, it starts in frame 11 at the earliest.
    m_Queue.push_back({id, std::string(funcName), std::move(request), Time::Frame()});
    SetUpdating(true);
}

void KelTolveRest::Update() {
    // Updating stops while the queue is empty, and HttpsPost switches it on again.
    if (m_Queue.empty()) return SetUpdating(false);
    if (m_Transfer == nullptr) {
        if (m_Queue.front().askedFrame >= Time::Frame()) return;
        m_Transfer = Engine::Current().GetDevices().https->Begin(m_Queue.front().request);
    }
    const std::optional<HttpsResponse> response = m_Transfer->Poll();
    if (!response) return;

    // Transfer and queue entry go before the events are raised, so a handler that posts again or
    // asks IsBusy doesn't meet the finished request. The entry is moved out first because Answer
    // still needs its id and name.
    m_Transfer.reset();
    const Queued asked = std::move(m_Queue.front());
    m_Queue.pop_front();
    Answer(asked, *response);
}

void KelTolveRest::Answer(const Queued& asked, const HttpsResponse& response) {
    if (const std::optional<std::string> text = TextOf(response, Settings::Current().rest.passPhrase))
        return OnTolveResponse.Raise(asked.id, *text);

    Log::Warning("서버나 인터넷에 문제가 있습니다.");
    // A response that is Ok gets here only if AESDecrypt256 found bad Base64 or too few bytes.
    Log::Warning("The request \"{}\" failed: {}", asked.function,
                 response.Ok() ? "the answer is not a message" : response.error);
    OnTolveFailure.Raise(asked.id);
}

}  // namespace snackvolt
