#pragma once

#include <string>

namespace snackvolt {

struct HttpsRequest {
    std::string url;
    std::string formBody;  ///< Sent as it stands, as application/x-www-form-urlencoded.
    std::string caFile;    ///< The roots to trust in place of the system's, when not empty.
    double timeoutSeconds = 10.0;
};

struct HttpsResponse {
    std::string body;
    std::string error;    ///< Why there is no answer; empty when there is one.
    bool hungUp = false;  ///< The server took the request and closed the connection without a word.

    bool Ok() const { return error.empty(); }
};

/// Posts forms over HTTPS, checking the server's certificate and name.
class HttpsClient {
public:
    enum class Reach {
        Anywhere,
        LoopbackOnly,  ///< The headless form: nothing leaves the machine.
    };

    explicit HttpsClient(Reach reach) : m_Reach(reach) {}

    /// Blocks until the whole answer is read or the time is up. Any status but 2xx is an error.
    HttpsResponse Post(const HttpsRequest& request) const;

private:
    Reach m_Reach;
};

}  // namespace snackvolt
