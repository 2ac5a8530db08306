/*
 * Runs HTTPS posts on libcurl's multi interface, moved along by polling. Begin sets up an easy
 * handle with its Session, the first Poll adds it to the client's multi handle, and later polls
 * drive it until Finish turns the result into a response. Since the multi handle is shared, one
 * transfer's poll moves all of them and may finish others, which find their response at their own
 * next poll. A transfer takes its handle out of the multi handle when it is done or destroyed, so
 * the client has to outlive it.
 */
#include "platform/HttpsClient.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>

namespace snackvolt {
namespace {

/// How long a headless poll may wait for the network: one frame.
constexpr int kHeadlessWaitMilliseconds = 1000 / 60;

// For IPv4 the shift leaves the first byte, so the whole block that starts with 127 counts. For
// IPv6 it is the single loopback address.
bool IsLoopback(const curl_sockaddr& address) {
    const void* raw = &address.addr;
    if (address.family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&static_cast<const sockaddr_in6*>(raw)->sin6_addr);
    return address.family == AF_INET &&
           ntohl(static_cast<const sockaddr_in*>(raw)->sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

// libcurl calls this with the address it is about to connect to, so the check is on what a host
// name resolved to and not on the name. A bad socket makes that connection fail.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
    if (!IsLoopback(*address)) return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

}  // namespace

/// The client's transfers share one multi handle, and with it the connections and the trusted roots.
struct HttpsClient::Sessions {
    Sessions() : multi(curl_multi_init()) {
        if (multi == nullptr) throw std::runtime_error{"the HTTPS library can't be started"};
    }
    ~Sessions() { curl_multi_cleanup(multi); }

    CURLM* multi;
};

struct HttpsTransfer::Session {
    Session() : easy(curl_easy_init()) {}
    ~Session() { curl_easy_cleanup(easy); }

    static std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
        Session& session = *static_cast<Session*>(destination);
        // Returning fewer bytes than were given makes libcurl end the transfer. An answer of
        // exactly `largestAnswer` bytes still passes.
        session.isTooLong = session.body.size() + count > session.largestAnswer;
        if (session.isTooLong) return 0;
        session.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        finished = true;
        // This comes first because stopping in AppendToBody also gives a failed result, whose text
        // would only speak of a write error.
        if (isTooLong) {
            response = {.error = fmt::format("the answer is longer than {} bytes", largestAnswer)};
            return;
        }
        if (result != CURLE_OK) {
            response = {.error = curl_easy_strerror(result), .hungUp = result == CURLE_GOT_NOTHING};
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Whole division keeps the first digit, so 204 passes and 301 doesn't.
        if (status / 100 != 2) {
            response = {.error = fmt::format("the server answered with status {}", status)};
            return;
        }
        response = {.body = std::move(body)};
    }

    CURL* easy;
    std::string form;
    std::string body;
    std::size_t largestAnswer = 0;
    bool isTooLong = false;
    bool added = false;
    bool finished = false;
    HttpsResponse response;
};

HttpsClient::HttpsClient(Reach reach) : m_Reach(reach), m_Sessions(std::make_unique<Sessions>()) {}

HttpsClient::~HttpsClient() = default;

std::unique_ptr<HttpsTransfer> HttpsClient::Begin(const HttpsRequest& request) {
    auto session = std::make_unique<HttpsTransfer::Session>();
    CURL* curl = session->easy;
    if (curl == nullptr) {
        // A transfer that is finished from the start is never added, and its first poll gives the
        // error.
        session->finished = true;
        session->response.error = "the HTTPS library can't be started";
        return std::unique_ptr<HttpsTransfer>{new HttpsTransfer{*this, std::move(session)}};
    }

    // libcurl doesn't copy the post fields, so the form is kept in the session for as long as the
    // handle may send it. The session is on the heap, and the raw pointers to it below stay good
    // when its unique_ptr is moved.
    session->form = request.formBody;
    session->largestAnswer = request.largestAnswer;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, session->form.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(session->form.size()));
    // To libcurl a timeout of 0 means none at all, so 0.0004 seconds, which is cut to 0, becomes 1
    // millisecond.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, HttpsTransfer::Session::AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, session.get());
    curl_easy_setopt(curl, CURLOPT_PRIVATE, session.get());
    if (!request.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
        // Without this, libcurl's default folder of roots could still count beside the file.
        curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (m_Reach == Reach::LoopbackOnly) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
    }
    return std::unique_ptr<HttpsTransfer>{new HttpsTransfer{*this, std::move(session)}};
}

HttpsTransfer::HttpsTransfer(HttpsClient& client, std::unique_ptr<Session> session)
    : m_Client(client), m_Session(std::move(session)) {}

HttpsTransfer::~HttpsTransfer() {
    // The handle must leave the multi handle before it is cleaned up, which happens when m_Session
    // is destroyed after this body.
    if (m_Session->added) curl_multi_remove_handle(m_Client.m_Sessions->multi, m_Session->easy);
}

std::optional<HttpsResponse> HttpsTransfer::Poll() {
    CURLM* multi = m_Client.m_Sessions->multi;
    if (!m_Session->finished && !m_Session->added) {
        if (const CURLMcode added = curl_multi_add_handle(multi, m_Session->easy); added != CURLM_OK) {
            m_Session->finished = true;
            m_Session->response.error = curl_multi_strerror(added);
        }
        m_Session->added = !m_Session->finished;
    }

    const auto moveOn = [multi] {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message may be about another transfer, so its session is found through the
            // pointer that Begin stored in the handle. The handle is left in place here, for its
            // owner's poll to remove.
            Session* session = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &session);
            session->Finish(message->data.result);
        }
    };
    if (!m_Session->finished) moveOn();
    if (!m_Session->finished && m_Client.m_Reach == HttpsClient::Reach::LoopbackOnly) {
        // Returns early when there is something to do on a connection, and the second round then
        // handles it.
        curl_multi_poll(multi, nullptr, 0, kHeadlessWaitMilliseconds, nullptr);
        moveOn();
    }
    if (!m_Session->finished) return std::nullopt;
    // Done with, so that the other transfers' polls pass it by.
    if (std::exchange(m_Session->added, false)) curl_multi_remove_handle(multi, m_Session->easy);
    return m_Session->response;
}

}  // namespace snackvolt
