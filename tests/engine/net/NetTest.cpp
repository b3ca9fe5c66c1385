/*
 * Tests web requests and picture decoding without leaving the machine. OneShotServer answers a
 * single connection on a loopback port from its own thread, and Finish starts a request and polls
 * it until it is done. Reachability is overridden to simulate being offline or online. Pictures
 * are built in memory by Bmp, so the expected pixel bytes are known exactly.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "engine/net/ImageDecoder.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "support/EngineTest.h"

namespace {

// A one-connection HTTP server on the loopback interface: answers with `body` after `delay`.
class OneShotServer {
public:
    // The port is left at 0 so the system picks a free one, which getsockname then reads back for
    // Url(). The socket is already listening before the thread starts, so a client may connect as
    // soon as the constructor returns.
    OneShotServer(std::string body, std::chrono::milliseconds delay = {}) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 1);
        thread_ = std::thread([this, body = std::move(body), delay] {
            int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            char buf[2048];
            (void)read(client, buf, sizeof buf);
            std::this_thread::sleep_for(delay);
            // The reply has no Content-Length, so closing the connection is what marks the end of
            // the body.
            std::string reply = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
            (void)write(client, reply.data(), reply.size());
            close(client);
        });
    }
    ~OneShotServer() {
        // Wakes an accept that is still waiting when no client ever came; otherwise join would
        // block forever. The join is required, since destroying a joinable std::thread ends the
        // program.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/list.json"; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

// Gives up after 2000 polls of at least 2 ms each, about 4 s, which outlasts the slowest server
// here. The request is returned even if unfinished, so callers must check its result.
std::shared_ptr<engine::WebRequest> Finish(engine::WebRequestDef def) {
    auto request = engine::WebRequest::Get(def);
    for (int i = 0; i < 2000 && !request->Poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return request;
}

// A 24-bit BMP of that size, every pixel the same colour.
std::string Bmp(int w, int h) {
    // BMP rows are padded to a multiple of 4 bytes: width 3 needs 9 bytes and takes 12, width 4
    // needs exactly 12.
    int row = (w * 3 + 3) & ~3;
    uint32_t size = 54 + row * h;
    std::string bmp(size, '\0');
    // Writes the low n bytes of v, lowest first, as BMP requires. The pixel 0x3A4260 is thus
    // stored as 60 42 3A.
    auto put = [&](int at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bmp[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    bmp[0] = 'B', bmp[1] = 'M';
    // A positive height means rows are stored bottom up, which makes no difference while every
    // pixel has the same colour.
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, w, 4), put(22, h, 4), put(26, 1, 2), put(28, 24, 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) put(54 + y * row + x * 3, 0x3A4260, 3);  // blue, green, red bytes
    return bmp;
}

}  // namespace

class NetTest : public EngineTest {};

TEST_F(NetTest, OnlyWebAddressesAreFetchedAndOfflineRequestsFailAtOnce) {
    for (const char* url : {"file:///etc/passwd", "ftp://example.invalid/x", "market://details?id=a", "", "http://a\nb"}) {
        auto request = engine::WebRequest::Get({.url = url});
        // The result is read without a Poll, so the refusal must already be settled when Get
        // returns.
        EXPECT_EQ(request->GetResult(), engine::WebRequest::Result::Refused) << url;
    }
    engine::Reachability::SetOverride(false);
    auto request = engine::WebRequest::Get({.url = "http://127.0.0.1:9/"});
    EXPECT_EQ(request->GetResult(), engine::WebRequest::Result::ConnectionError);
    EXPECT_TRUE(request->Poll());
}

TEST_F(NetTest, BodiesAreReadWithinTheirSizeAndTimeLimits) {
    engine::Reachability::SetOverride(true);
    {
        OneShotServer server(R"({"Moregames": []})");
        auto request = Finish({.url = server.Url()});
        ASSERT_TRUE(request->Succeeded()) << request->Error();
        EXPECT_EQ(request->Body(), R"({"Moregames": []})");
    }
    {
        OneShotServer server(std::string(5000, 'x'));
        auto request = Finish({.url = server.Url(), .maxBodyBytes = 1000});
        EXPECT_EQ(request->GetResult(), engine::WebRequest::Result::TooLarge);
        // An oversized body is dropped whole rather than cut to the first 1000 bytes.
        EXPECT_TRUE(request->Body().empty());
    }
    {
        // The reply comes 1.5 s after the request, well past the 0.3 s limit. The server's
        // destructor still waits for its thread, so this block lasts the full delay.
        OneShotServer server("late", std::chrono::milliseconds(1500));
        auto request = Finish({.url = server.Url(), .timeoutSeconds = 0.3});
        EXPECT_EQ(request->GetResult(), engine::WebRequest::Result::ConnectionError);
    }
}

TEST_F(NetTest, PicturesAreDecodedWithinTheirLimitsAndAnythingElseIsRefused) {
    auto image = engine::ImageDecoder::Decode(Bmp(4, 2));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 2);
    ASSERT_EQ(image->pixels.size(), 4u * 2 * 4);
    // The file stores blue first, but the decoded pixel starts with red and takes four bytes.
    EXPECT_EQ(image->pixels[0], 0x3A);
    EXPECT_EQ(image->pixels[1], 0x42);
    EXPECT_EQ(image->pixels[2], 0x60);
    // Only the width is over its limit, 4 against 3, and that alone is enough to refuse the
    // picture.
    EXPECT_FALSE(engine::ImageDecoder::Decode(Bmp(4, 2), {.maxWidth = 3, .maxHeight = 3}).has_value());
    EXPECT_FALSE(engine::ImageDecoder::Decode("").has_value());
    EXPECT_FALSE(engine::ImageDecoder::Decode("<html>not found</html>").has_value());
}
