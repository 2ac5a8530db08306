/*
 * Runs an HTTPS server on a thread of its own, records each request, and answers as the current
 * responder says. The constructor makes a key and a certificate, writes the certificate to a file
 * for the client to trust, binds a port and waits until the server runs. Serve handles requests on
 * the server's side while tests call the public methods, so one mutex guards the responder, the
 * request list and the closing flag.
 */
#include "support/TestRestServer.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/Files.h"
#include "services/Settings.h"
#include "services/rest/KelCrypt.h"
#include "services/rest/KelTolveRest.h"

namespace snackvolt {
namespace {

constexpr const char* kAddress = "127.0.0.1";
constexpr const char* kPassPhrase = "L00pb4ck!#";
constexpr long kCertificateSeconds = 24 * 60 * 60;

// The deleter is a plain function pointer, so it has to be given along with the object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> MakeSelfSignedCertificate(EVP_PKEY* key, const std::string& subject) {
    Owned<X509> owned{X509_new(), X509_free};
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from a day ago until a day from now, so a small difference between clocks doesn't
    // matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kCertificateSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateSeconds);
    X509_set_pubkey(certificate, key);

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test server"), -1, -1, 0);
    // The issuer is the certificate's own subject, which makes it self-signed: a client has to be
    // given this very certificate to trust.
    X509_set_issuer_name(certificate, name);
    const Owned<X509_EXTENSION> names{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()), X509_EXTENSION_free};
    // The certificate takes a copy, so `names` still frees its own.
    X509_add_ext(certificate, names.get(), -1);
    // Signing comes last, because the signature covers all that was set above.
    X509_sign(certificate, key, EVP_sha256());
    return owned;
}

// The field has to follow an `&`. In `x=1&data=ab&y=2` the label is at 3, so the value starts at 3
// + 4 + 2 = 9 and runs to the next `&`, giving `ab`. For the last field the length is larger than
// what is left, and `substr` stops at the end.
std::string FieldOf(const std::string& form, const std::string& name) {
    const std::size_t label = form.find("&" + name + "=");
    if (label == std::string::npos) return {};
    const std::size_t start = label + name.size() + 2;
    return form.substr(start, form.find('&', start) - start);
}

RestRequest ReadRequest(const httplib::Request& http, const httplib::ContentReader& readBody) {
    RestRequest request{.contentType = http.get_header_value("Content-Type")};
    // The body may come in several pieces; returning true asks for the next.
    readBody([&request](const char* bytes, std::size_t count) {
        request.form.append(bytes, count);
        return true;
    });
    request.function = FieldOf(request.form, "function");
    request.json =
        KelUtil::KelCrypt::AESDecrypt256(FieldOf(request.form, "data"), kPassPhrase, KelTolveRest::ivSize)
            .value_or("");
    // Drops the zero bytes that pad the text, so that a test can compare or parse the JSON as it
    // is.
    std::erase(request.json, '\0');
    return request;
}

}  // namespace

class TestRestServer::Implementation {
public:
    explicit Implementation(const std::string& subject)
        : m_Certificate(MakeSelfSignedCertificate(m_Key.get(), subject)),
          m_Server(m_Certificate.get(), m_Key.get()) {
        const Owned<BIO> file{BIO_new_file(CaFile().c_str(), "w"), BIO_free_all};
        PEM_write_bio_X509(file.get(), m_Certificate.get());

        m_Server.Post("/",
                      [this](const httplib::Request& http, httplib::Response& response,
                             const httplib::ContentReader& readBody) { Serve(http, readBody, response); });
        // One request for each connection, so no idle connection is left for the server to wait
        // on.
        m_Server.set_keep_alive_max_count(1);
        // Binding happens here and not on the thread, so the port is known before anyone asks for
        // the endpoint.
        m_Port = m_Server.bind_to_any_port(kAddress);
        if (m_Port < 0) throw std::runtime_error{"the test server can't listen on loopback"};
        m_Thread = std::thread{[this] { m_Server.listen_after_bind(); }};
        // Until it runs, it would miss being told to stop.
        while (!m_Server.is_running())
            std::this_thread::yield();
    }

    ~Implementation() {
        {
            // The flag changes under the lock, so a silent reply can't miss the wake-up between
            // testing it and going to sleep. Those replies must wake before the join, which waits
            // for the server to finish.
            const std::lock_guard lock{mutex};
            m_IsClosing = true;
        }
        m_Closing.notify_all();
        m_Server.stop();
        m_Thread.join();
    }

    std::string Endpoint() const { return std::string{"https://"} + kAddress + ":" + std::to_string(m_Port); }
    std::string CaFile() const { return m_Folder / "server.pem"; }

    std::mutex mutex;
    Responder responder = [](const RestRequest&) { return RestReply{"{}"}; };
    std::vector<RestRequest> requests;

private:
    void Serve(const httplib::Request& http, const httplib::ContentReader& readBody,
               httplib::Response& response) {
        // The body is read before locking, so a slow client doesn't hold up the others.
        const RestRequest request = ReadRequest(http, readBody);
        std::unique_lock lock{mutex};
        requests.push_back(request);
        // Runs with the mutex held: a responder must not call Respond or Requests, which would
        // lock it again.
        const RestReply reply = responder(request);

        response.status = reply.status;
        switch (reply.kind) {
            case RestReply::Kind::Message: response.set_content(Encipher(reply.text), "text/plain"); break;
            case RestReply::Kind::Raw: response.set_content(reply.text, "text/plain"); break;
            // Waiting releases the mutex, so tests and other requests go on until the destructor
            // sets the flag.
            case RestReply::Kind::Silence: m_Closing.wait(lock, [this] { return m_IsClosing; }); break;
            // Ends the TLS session from within the handler, before a response is written.
            case RestReply::Kind::HangUp: SSL_shutdown(const_cast<SSL*>(http.ssl)); break;
        }
    }

    TemporaryFolder m_Folder;
    // The order of these members matters: the certificate is made from the key, and the server
    // from both.
    Owned<EVP_PKEY> m_Key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    Owned<X509> m_Certificate;
    httplib::SSLServer m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::condition_variable m_Closing;
    bool m_IsClosing = false;
};

TestRestServer::TestRestServer(const std::string& subject)
    : m_Implementation(std::make_unique<Implementation>(subject)) {}

// Defined here because `unique_ptr` needs the complete Implementation to delete it.
TestRestServer::~TestRestServer() = default;

void TestRestServer::Configure(Settings& settings) const {
    settings.rest.endpoint = m_Implementation->Endpoint();
    settings.rest.caFile = m_Implementation->CaFile();
    settings.rest.passPhrase = kPassPhrase;
}

void TestRestServer::Respond(Responder responder) {
    const std::lock_guard lock{m_Implementation->mutex};
    m_Implementation->responder = std::move(responder);
}

void TestRestServer::RespondWith(RestReply reply) {
    // The reply is kept in the responder, and every request gets a copy.
    Respond([reply = std::move(reply)](const RestRequest&) { return reply; });
}

std::vector<RestRequest> TestRestServer::Requests() const {
    // Returns a copy made under the lock, so the caller can read it while more requests come in.
    const std::lock_guard lock{m_Implementation->mutex};
    return m_Implementation->requests;
}

std::string TestRestServer::Encipher(const std::string& text) {
    return KelUtil::KelCrypt::AESEncrypt256(text, kPassPhrase, KelTolveRest::ivSize);
}

}  // namespace snackvolt
