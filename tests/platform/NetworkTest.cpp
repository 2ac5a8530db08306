/*
 * Drives the UDP, time server, HTTPS and link code without needing a network beyond this machine.
 * An exchange begins with Send and settles through repeated Poll calls, so the tests poll as a
 * game loop would, and in one of them a helper thread plays the server. Links are checked by what
 * a recording object keeps and by what a script named xdg-open receives.
 */
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Ciphers.h"
#include "platform/Clock.h"
#include "platform/FileDescriptor.h"
#include "platform/Files.h"
#include "platform/HttpsClient.h"
#include "platform/Links.h"
#include "platform/UdpClient.h"

namespace snackvolt {
namespace {

/// A socket on a free loopback port.
struct LoopbackPort {
    // The members are declared below but are initialised before this body runs, so the socket and
    // the address are ready here.
    LoopbackPort() {
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        // The address still has port 0, so the system picks a free one, and getsockname then
        // writes that port back into the address for Number.
        EXPECT_EQ(bind(socket.Number(), generic, size), 0);
        getsockname(socket.Number(), generic, &size);
        const timeval patience{.tv_sec = 10};
        setsockopt(socket.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    int Number() const { return ntohs(address.sin_port); }

    const FileDescriptor socket{::socket(AF_INET, SOCK_DGRAM, 0)};
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
};

/// Polls as a game's frames would, for up to ten seconds of real time.
UdpExchange::Status PollUntilSettled(UdpExchange& exchange) {
    for (int frame = 0; frame < 10'000; ++frame) {
        if (const UdpExchange::Status status = exchange.Poll(); status != UdpExchange::Status::Waiting)
            return status;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return UdpExchange::Status::Waiting;
}

TEST(UdpClient, HearsAnAnswerWithoutEverWaitingForIt) {
    LoopbackPort server;
    std::promise<void> heard;
    // Declared after the server and the promise, so it is destroyed first, and its join ends the
    // thread's use of both.
    std::jthread answerOnceOnly{[&] {
        char request[4];
        sockaddr_in client{};
        auto* generic = reinterpret_cast<sockaddr*>(&client);
        for (int times = 0; times < 2; ++times) {
            socklen_t size = sizeof client;
            recvfrom(server.socket.Number(), request, sizeof request, 0, generic, &size);
            // Both requests are received, but only the first is sent back. recvfrom has set size
            // to the length of the client's address by now.
            if (times == 0) sendto(server.socket.Number(), request, sizeof request, 0, generic, size);
        }
        heard.set_value();
    }};
    SocketUdpClient client;
    const std::unique_ptr<UdpExchange> answered = client.Send("127.0.0.1", server.Number(), "ping");
    ASSERT_EQ(PollUntilSettled(*answered), UdpExchange::Status::Answered);
    EXPECT_EQ(answered->Answer(), "ping");

    const std::unique_ptr<UdpExchange> unanswered = client.Send("127.0.0.1", server.Number(), "ping");
    std::future<void> hearing = heard.get_future();
    // Once the thread has heard the second request, Waiting can only mean that no answer came, not
    // that the request is still on its way.
    while (hearing.wait_for(std::chrono::milliseconds{1}) != std::future_status::ready)
        unanswered->Poll();
    EXPECT_EQ(unanswered->Poll(), UdpExchange::Status::Waiting);
}

TEST(UdpClient, FailsAtARefusedPort) {
    int closedPort = 0;
    {
        const LoopbackPort closed;
        closedPort = closed.Number();
    }
    SocketUdpClient client;
    EXPECT_EQ(PollUntilSettled(*client.Send("127.0.0.1", closedPort, "ping")), UdpExchange::Status::Failed);
}

TEST(UdpClient, ANameLookupThatHangsHoldsUpNothing) {
    std::promise<void> release;
    // This lambda takes the place of the name lookup and blocks until the release below. The
    // future is shared because a plain one can't be copied along with the lambda.
    SocketUdpClient client{[answer = release.get_future().share()](const std::string&, int) {
        answer.wait();
        return std::optional<SocketAddress>{};
    }};
    const std::unique_ptr<UdpExchange> exchange = client.Send("time.example", 123, "ping");
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(exchange->Poll(), UdpExchange::Status::Waiting);

    release.set_value();
    EXPECT_EQ(PollUntilSettled(*exchange), UdpExchange::Status::Failed);
}

TEST(SimulatedTimeServer, AnswersAsAServerWithTheClocksTime) {
    SimulatedClock clock{DateTime::FromCivil(2023, 8, 2, 21, 20, 0)};
    clock.Advance(0.5);
    const std::unique_ptr<UdpExchange> exchange =
        SimulatedTimeServer{clock}.Send("anywhere", 123, std::string(48, '\0'));
    ASSERT_EQ(exchange->Poll(), UdpExchange::Status::Answered);
    EXPECT_EQ(exchange->Answer()[0] & 0x07, 4);
    EXPECT_EQ(exchange->Answer()[1], 1);
    // Byte 40 starts the transmit time, which is seconds since 1900 and then a fraction: e8754700
    // is 3,900,000,000, and 80000000 is the half second advanced above.
    EXPECT_EQ(Ciphers::ToHex(exchange->Answer().substr(40)), "e875470080000000");

    // After 2036 the seconds start again from 0, as a server's do.
    SimulatedClock later{DateTime::FromCivil(2036, 2, 7, 6, 29, 56)};
    // The 32-bit count wraps at 06:28:16 on this day, so 100 seconds later it reads 64 in hex.
    EXPECT_EQ(Ciphers::ToHex(SimulatedTimeServer{later}.AnswerTo(std::string(48, '\0')).value().substr(40)),
              "0000006400000000");
    EXPECT_EQ(SimulatedTimeServer{clock}.Send("anywhere", 123, "short")->Poll(), UdpExchange::Status::Failed);
}

TEST(HttpsClient, SpeaksNothingButHttps) {
    HttpsClient client{HttpsClient::Reach::LoopbackOnly};
    for (const char* url : {"file:///etc/hostname", "http://127.0.0.1:1"}) {
        const std::unique_ptr<HttpsTransfer> transfer = client.Begin({.url = url});
        std::optional<HttpsResponse> response;
        while (!response)
            response = transfer->Poll();
        EXPECT_EQ(response->error, "Unsupported protocol") << url;
    }
}

TEST(Links, RefuseAnythingButPagesAndMail) {
    RecordedLinks links;
    for (const char* address : {"", "--help", "/etc/passwd", "file:///etc/passwd", "https://example.org/\nx"})
        EXPECT_FALSE(links.Open(address)) << address;
    EXPECT_TRUE(links.Open("mailto:help@example.org?subject=" + EscapeForUrl("★ a+b&c\n")));
    EXPECT_EQ(links.Opened(),
              std::vector<std::string>{"mailto:help@example.org?subject=%E2%98%85%20a%2Bb%26c%0A"});
}

TEST(Links, ReachTheDesktopAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    // The script writes its argument count and its first argument. The rename at the end makes the
    // .seen file appear whole, so the loop below can't stop at a half-written one.
    Files::WriteWhole(folder / "xdg-open",
                      "#!/bin/sh\nprintf '%s:%s' $# \"$1\" >\"$0.part\" && mv \"$0.part\" \"$0.seen\"\n");
    chmod((folder / "xdg-open").c_str(), 0755);
    const std::string path = std::getenv("PATH");
    // A shell would split this at the space and semicolon and run the part in brackets. Getting it
    // back unchanged after a count of 1 shows that no shell parsed it on the way.
    const std::string address = "https://example.org/a b;$(true)'&";

    setenv("PATH", (folder.Path() + ":" + path).c_str(), 1);
    EXPECT_TRUE(DesktopLinks{}.Open(address));
    setenv("PATH", path.c_str(), 1);

    for (int tries = 0; tries < 1000 && !Files::Exists(folder / "xdg-open.seen"); ++tries)
        usleep(10'000);
    EXPECT_EQ(Files::Read(folder / "xdg-open.seen"), "1:" + address);
}

}  // namespace
}  // namespace snackvolt
