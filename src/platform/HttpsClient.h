#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace snackvolt {

struct HttpsRequest {
    std::string url;
    std::string formBody;  ///< Sent as it stands, as application/x-www-form-urlencoded.
    std::string caFile;    ///< The roots to trust in place of the system's, when not empty.
    double timeoutSeconds = 10.0;
    std::size_t largestAnswer = 8 << 20;  ///< A longer answer is an error, and is not read to its end.
};

struct HttpsResponse {
    std::string body;
    std::string error;    ///< Why there is no answer; empty when there is one.
    bool hungUp = false;  ///< The server took the request and closed the connection without a word.

    bool Ok() const { return error.empty(); }
};

class HttpsTransfer;

/// Posts forms over HTTPS, checking the server's certificate and name. Nothing it does waits for the
/// network: a transfer moves on each time it is polled, so the frame loop can poll it once a frame.
class HttpsClient {
public:
    enum class Reach {
        Anywhere,
        /// The headless form: nothing leaves the machine. A headless game runs its frames as fast as it can,
        /// so while a transfer is under way a poll gives the network up to a frame of real time; a request's
        /// timeout then lasts about as long in game time as in real time.
        LoopbackOnly,
    };

    explicit HttpsClient(Reach reach);
    ~HttpsClient();
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    /// Sends nothing yet: the transfer begins at its first poll. It must not outlive the client.
    std::unique_ptr<HttpsTransfer> Begin(const HttpsRequest& request);

private:
    friend class HttpsTransfer;
    struct Sessions;

    Reach m_Reach;
    std::unique_ptr<Sessions> m_Sessions;
};

/// One request under way. Destroying it abandons the transfer, answered or not.
class HttpsTransfer {
public:
    ~HttpsTransfer();
    HttpsTransfer(const HttpsTransfer&) = delete;
    HttpsTransfer& operator=(const HttpsTransfer&) = delete;

    /// Moves the transfer on, and gives what came of it once it has ended. Any status but 2xx is an error.
    std::optional<HttpsResponse> Poll();

private:
    friend class HttpsClient;
    struct Session;

    explicit HttpsTransfer(HttpsClient& client, std::unique_ptr<Session> session);

    HttpsClient& m_Client;
    std::unique_ptr<Session> m_Session;
};

}  // namespace snackvolt
