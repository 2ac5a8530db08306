#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SceneInstance.h"
#include "platform/HttpsClient.h"

namespace snackvolt {

/// The client of the publisher's REST service. A request is a form POST that names a function and carries an
/// enciphered JSON body; the answer is one enciphered text. The endpoint and the pass phrase are settings.
///
/// Requests wait in line and go out one at a time. Nothing waits for the network: the client polls the one
/// under way once a frame, and every answer or failure is raised on a later frame than the request.
/// A request goes out no sooner than the frame after the one that asked, so whatever the asker stored
/// alongside it has been committed before the server hears of it.
class KelTolveRest final : public Component, public SceneInstance<KelTolveRest> {
public:
    static constexpr std::size_t ivSize = 32;
    static constexpr std::string_view serviceName = "snackvolt";
    /// Far more than any answer of the service (a page of mail, a backup of a few kilobytes), and little
    /// enough to be deciphered and read within a frame.
    static constexpr std::size_t kLargestAnswer = 64 << 10;

    /// Makes the client, to be kept across scenes, if there is none yet.
    static KelTolveRest& Instance();

    void post(int id, std::string_view funcName, std::string_view jsonStr) {
        HttpsPost(id, funcName, jsonStr);
    }
    void HttpsPost(int id, std::string_view funcName, std::string_view jsonStr);
    HttpsRequest getRequest() const;

    /// Whether a request is waiting or under way.
    bool IsBusy() const { return !m_Queue.empty(); }

    /// The request's id and the answer's text, which may end in NULs. An answer that fails its HMAC is
    /// the empty text, and a missing or empty one is a text that begins "request error".
    Event<int, const std::string&> OnTolveResponse;
    /// The request's id: the server couldn't be reached, said no message, or didn't answer in time. The
    /// server may still have done what it was asked.
    Event<int> OnTolveFailure;

private:
    struct Queued {
        int id;
        std::string function;
        HttpsRequest request;
        std::int64_t askedFrame;
    };

    void Update() override;
    void Answer(const Queued& asked, const HttpsResponse& response);

    std::deque<Queued> m_Queue;  ///< The first is the one under way, once it has a transfer.
    std::unique_ptr<HttpsTransfer> m_Transfer;
};

}  // namespace snackvolt
