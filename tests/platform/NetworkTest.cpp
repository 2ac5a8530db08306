#include <cstdlib>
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
#include "support/LogWatch.h"

namespace snackvolt {
namespace {

TEST(UdpClient, HearsAnAnswerAndGivesUpOnSilence) {
    const FileDescriptor server{socket(AF_INET, SOCK_DGRAM, 0)};
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(server.Number(), generic, size), 0);
    getsockname(server.Number(), generic, &size);
    const int port = ntohs(address.sin_port);
    const timeval patience{.tv_sec = 10};
    setsockopt(server.Number(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);

    std::jthread echoOnce{[&] {
        char request[4];
        recvfrom(server.Number(), request, sizeof request, 0, generic, &size);
        sendto(server.Number(), request, sizeof request, 0, generic, size);
    }};
    SocketUdpClient client;
    EXPECT_EQ(client.Exchange("127.0.0.1", port, "ping", 10'000), "ping");
    EXPECT_EQ(client.Exchange("127.0.0.1", port, "ping", 20), std::nullopt);
}

TEST(SimulatedTimeServer, AnswersAsAServerWithTheClocksTime) {
    SimulatedClock clock{DateTime::FromCivil(2023, 8, 2, 21, 20, 0)};
    clock.Advance(0.5);
    const std::string answer =
        SimulatedTimeServer{clock}.Exchange("anywhere", 123, std::string(48, '\0'), 0).value();
    EXPECT_EQ(answer[0] & 0x07, 4);
    EXPECT_EQ(Ciphers::ToHex(answer.substr(40)), "e875470080000000");
}

TEST(HttpsClient, SpeaksNothingButHttps) {
    const HttpsClient client{HttpsClient::Reach::LoopbackOnly};
    for (const char* url : {"file:///etc/hostname", "http://127.0.0.1:1"})
        EXPECT_EQ(client.Post({.url = url}).error, "Unsupported protocol") << url;
}

TEST(Links, RefuseAnythingButPagesAndMail) {
    const LogWatch log;
    RecordedLinks links;
    for (const char* address : {"", "--help", "/etc/passwd", "file:///etc/passwd", "https://example.org/\nx"})
        EXPECT_FALSE(links.Open(address)) << address;
    EXPECT_TRUE(links.Open("mailto:help@example.org?subject=" + EscapeForUrl("★ a+b&c\n")));
    EXPECT_EQ(links.Opened(),
              std::vector<std::string>{"mailto:help@example.org?subject=%E2%98%85%20a%2Bb%26c%0A"});
}

TEST(Links, ReachTheDesktopAsOneUntouchedArgument) {
    const TemporaryFolder folder;
    Files::WriteWhole(folder / "xdg-open",
                      "#!/bin/sh\nprintf '%s:%s' $# \"$1\" >\"$0.part\" && mv \"$0.part\" \"$0.seen\"\n");
    chmod((folder / "xdg-open").c_str(), 0755);
    const std::string path = std::getenv("PATH");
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
