#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneInstance.h"
#include "platform/HttpsClient.h"

namespace snackvolt {

/// The client of the publisher's REST service. A request is a form POST that names a function and carries an
/// enciphered JSON body; the answer is one enciphered text. The endpoint and the pass phrase are settings.
class KelTolveRest final : public Component, public SceneInstance<KelTolveRest> {
public:
    static constexpr std::size_t ivSize = 32;
    static constexpr std::string_view serviceName = "snackvolt";

    /// Makes the client, to be kept across scenes, if there is none yet.
    static KelTolveRest& Instance();

    /// Blocks until the answer is in or the time is up, and raises OnTolveResponse before it returns.
    /// Returns false, having raised nothing, if the server can't be reached or answers with no message.
    bool post(int id, std::string_view funcName, std::string_view jsonStr) {
        return HttpsPost(id, funcName, jsonStr);
    }
    bool HttpsPost(int id, std::string_view funcName, std::string_view jsonStr);
    HttpsRequest getRequest() const;

    /// The request's id and the answer's text, which may end in NULs. An answer that fails its HMAC is
    /// the empty text, and a missing or empty one is a text that begins "request error".
    Event<int, const std::string&> OnTolveResponse;
};

}  // namespace snackvolt
