#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace snackvolt {

struct Settings;

/// A request as the server received it.
struct RestRequest {
    std::string contentType;
    std::string form;      ///< The body, untouched.
    std::string function;  ///< Its "function" field.
    std::string json;      ///< Its "data" field, deciphered and without padding.
};

struct RestReply {
    enum class Kind {
        Message,  ///< Enciphers the text, as the service does.
        Raw,      ///< Sends the text as it stands.
        Silence,  ///< Keeps the connection open and says nothing.
        HangUp,
    };

    std::string text;
    Kind kind = Kind::Message;
    int status = 200;
};

/// The REST service on loopback, over HTTPS, with a certificate made on the spot.
class TestRestServer {
public:
    using Responder = std::function<RestReply(const RestRequest&)>;

    /// The certificate is made out to `subject`. Any but the default is wrong for the server's address.
    explicit TestRestServer(const std::string& subject = "IP:127.0.0.1");
    ~TestRestServer();

    /// Points the settings at this server, and has them trust its certificate and share its pass phrase.
    void Configure(Settings& settings) const;

    /// The responder runs on a thread of the server, while the game waits for the answer.
    void Respond(Responder responder);
    void RespondWith(RestReply reply);
    std::vector<RestRequest> Requests() const;

    /// The message that carries this text, for a test to tamper with.
    static std::string Encipher(const std::string& text);

private:
    class Implementation;
    std::unique_ptr<Implementation> m_Implementation;
};

}  // namespace snackvolt
