/*
 * Connects to a server on the loopback address and exchanges WebSocket messages with it.
 * Construction does both the TCP connect and the upgrade, so the caller checks Open() before
 * relying on the connection. Outgoing messages are built into one masked frame and written under a
 * lock; incoming bytes collect in received_, from which whole frames are cut. Nothing runs in the
 * background: pings are answered and the server's closing is noticed only while a caller is
 * reading.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace ludo::testsupport {

// A client that speaks the protocol from outside: a TCP socket to 127.0.0.1, the WebSocket
// handshake and frames written by hand (RFC 6455, masked text frames out), JSON in and out.
// It shares no code with the server. Every wait is bounded, so a test that fails ends.
class RawClient {
public:
    // Limits each single poll, not a whole call, so the time starts afresh whenever bytes arrive.
    static constexpr std::chrono::milliseconds WAIT{10'000};

    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            Close();
            return;
        }
        // Small frames go out at once instead of being held back to be joined with later ones.
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        const std::string request =
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
        SendBytes(request);
        while (received_.find("\r\n\r\n") == std::string::npos)
            if (!Fill()) {
                Close();
                return;
            }
        const auto end = received_.find("\r\n\r\n");
        open_ = received_.starts_with("HTTP/1.1 101");
        // Only the header goes: frames sent right behind it may already be in the buffer, and
        // ReadFrame must find the first one at index 0.
        received_.erase(0, end + 4);
    }
    ~RawClient() { Close(); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Open() const { return open_; }

    void SendText(const std::string& text) { SendFrame(0x1, text); }
    void SendJson(const nlohmann::json& message) { SendText(message.dump()); }
    void SendBinary(const std::string& bytes) { SendFrame(0x2, bytes); }

    // The next text message as JSON; nothing once the connection has closed or nothing came
    // within WAIT.
    std::optional<nlohmann::json> Receive() {
        for (;;) {
            auto frame = ReadFrame();
            if (!frame) return std::nullopt;
            if (frame->opcode == 0x9) {
                SendFrame(0xA, frame->payload);
            } else if (frame->opcode == 0x8) {
                // The code is the payload's first two bytes, high byte first: 0x03 0xF0 gives 3 *
                // 256 + 240 = 1008. The casts keep a byte such as 0xF0 from turning negative where
                // char is signed.
                closeCode_ = frame->payload.size() >= 2
                                 ? (static_cast<unsigned char>(frame->payload[0]) << 8) |
                                       static_cast<unsigned char>(frame->payload[1])
                                 : 0;
                Close();
                return std::nullopt;
            } else if (frame->opcode == 0x1) {
                // Throws if the text is not JSON. Frames of opcodes not handled here are dropped
                // and the loop reads on.
                return nlohmann::json::parse(frame->payload);
            }
        }
    }
    // Messages until one of `type` (returned), skipping the others; nothing if none comes.
    std::optional<nlohmann::json> ReceiveType(const std::string& type) {
        while (auto message = Receive()) {
            if ((*message)["type"] == type) return message;
            skipped_.push_back(*message);
        }
        return std::nullopt;
    }
    // Messages skipped by ReceiveType, in order.
    std::vector<nlohmann::json>& Skipped() { return skipped_; }
    // The code of the close frame the server sent, 0 if none.
    int CloseCode() const { return closeCode_; }
    // Whether the server has closed the connection (reads until it does, within WAIT).
    bool ClosedByServer() {
        // Receive gives nothing both on a timeout and on a close; fd_ tells them apart, as it
        // stays valid after a timeout. Messages read here are discarded, not added to skipped_.
        while (fd_ >= 0)
            if (!Receive() && fd_ >= 0) return false;
        return true;
    }

    void Close() {
        // Resetting fd_ makes a second call harmless, so the destructor may follow an earlier
        // close. The close code and the skipped messages stay readable.
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        open_ = false;
    }

private:
    struct Frame {
        int opcode = 0;
        std::string payload;
    };

    void SendBytes(const std::string& bytes) {
        // Held until the last byte, since send may take only part of a frame.
        const std::lock_guard lock(sending_);
        std::size_t sent = 0;
        while (fd_ >= 0 && sent < bytes.size()) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; a SIGPIPE
            // would end the test program.
            const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

    void SendFrame(int opcode, const std::string& payload) {
        std::string frame;
        // The high bit marks the final fragment, so each message is a single frame.
        frame.push_back(static_cast<char>(0x80 | opcode));
        const std::size_t size = payload.size();
        // Lengths up to 125 fit in the second byte, whose high bit says the payload is masked. A
        // size of 300 is written as 126, then 0x01 0x2C.
        if (size < 126) {
            frame.push_back(static_cast<char>(0x80 | size));
        } else if (size < 65536) {
            frame.push_back(static_cast<char>(0x80 | 126));
            frame.push_back(static_cast<char>(size >> 8));
            frame.push_back(static_cast<char>(size & 0xFF));
        } else {
            frame.push_back(static_cast<char>(0x80 | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                frame.push_back(static_cast<char>((size >> shift) & 0xFF));
        }
        std::uint32_t mask = 0;
        {
            // The generator is shared between sending threads. The lock must be released before
            // SendBytes, which takes the same non-recursive mutex.
            const std::lock_guard lock(sending_);
            mask = random_();
        }
        const char key[4] = {static_cast<char>(mask >> 24), static_cast<char>(mask >> 16),
                             static_cast<char>(mask >> 8), static_cast<char>(mask)};
        frame.append(key, 4);
        for (std::size_t i = 0; i < size; ++i) frame.push_back(payload[i] ^ key[i % 4]);
        SendBytes(frame);
    }

    bool Fill() {
        if (fd_ < 0) return false;
        pollfd ready{fd_, POLLIN, 0};
        // A timeout leaves the connection open, while an end of stream or an error below closes
        // it.
        if (::poll(&ready, 1, static_cast<int>(WAIT.count())) <= 0) return false;
        char chunk[65536];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) {
            Close();
            return false;
        }
        received_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    bool Need(std::size_t bytes) {
        while (received_.size() < bytes)
            if (!Fill()) return false;
        return true;
    }

    // Takes nothing out of received_ until the whole frame is there, so a timeout halfway loses no
    // bytes and a later call starts again at the same header.
    std::optional<Frame> ReadFrame() {
        if (!Need(2)) return std::nullopt;
        const auto first = static_cast<unsigned char>(received_[0]);
        const auto second = static_cast<unsigned char>(received_[1]);
        std::size_t header = 2;
        std::uint64_t size = second & 0x7F;
        if (size == 126) {
            if (!Need(4)) return std::nullopt;
            size = (static_cast<unsigned char>(received_[2]) << 8) |
                   static_cast<unsigned char>(received_[3]);
            header = 4;
        } else if (size == 127) {
            if (!Need(10)) return std::nullopt;
            size = 0;
            for (int i = 2; i < 10; ++i)
                size = (size << 8) | static_cast<unsigned char>(received_[i]);
            header = 10;
        }
        if (!Need(header + size)) return std::nullopt;
        Frame frame{first & 0x0F, received_.substr(header, size)};
        received_.erase(0, header + size);
        return frame;
    }

    int fd_ = -1;
    bool open_ = false;
    int closeCode_ = 0;
    std::string received_;
    std::vector<nlohmann::json> skipped_;
    // The fixed seed gives the same sequence of masks in every run.
    std::mt19937 random_{12345};
    std::mutex sending_;  // a pong from a reading thread and a sender's frame never interleave
};

}  // namespace ludo::testsupport
