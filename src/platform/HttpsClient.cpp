#include "platform/HttpsClient.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>

namespace snackvolt {
namespace {

constexpr std::size_t kLargestAnswer = 8 << 20;

std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* destination) {
    std::string& body = *static_cast<std::string*>(destination);
    if (body.size() + count > kLargestAnswer) return 0;
    body.append(bytes, count);
    return count;
}

bool IsLoopback(const curl_sockaddr& address) {
    const void* raw = &address.addr;
    if (address.family == AF_INET6)
        return IN6_IS_ADDR_LOOPBACK(&static_cast<const sockaddr_in6*>(raw)->sin6_addr);
    return address.family == AF_INET &&
           ntohl(static_cast<const sockaddr_in*>(raw)->sin_addr.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
    if (!IsLoopback(*address)) return CURL_SOCKET_BAD;
    return socket(address->family, address->socktype, address->protocol);
}

}  // namespace

HttpsResponse HttpsClient::Post(const HttpsRequest& request) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> session{curl_easy_init(), curl_easy_cleanup};
    CURL* curl = session.get();
    if (curl == nullptr) return {.error = "the HTTPS library can't be started"};

    std::string body;
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.formBody.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.formBody.size()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (!request.caFile.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.caFile.c_str());
        curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    if (m_Reach == Reach::LoopbackOnly) {
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, OpenLoopbackSocket);
    }

    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        return {.error = curl_easy_strerror(result), .hungUp = result == CURLE_GOT_NOTHING};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return {.error = fmt::format("the server answered with status {}", status)};
    return {.body = std::move(body)};
}

}  // namespace snackvolt
