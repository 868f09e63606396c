#pragma once

#include <chrono>
#include <stop_token>
#include <string>

#include "base/net/Stream.h"

struct addrinfo;

namespace gorath {

struct TcpOptions {
    /// How long any one wait may last; zero for no limit.
    std::chrono::milliseconds connectTimeout{};
    std::chrono::milliseconds sendTimeout{};
    std::chrono::milliseconds receiveTimeout{};
    /// Ends any wait with a `NetError`.
    std::stop_token stop{};
};

/// The client's end of a TCP connection.
class TcpStream final : public Stream {
public:
    /// Tries each address of `host` in turn. An IPv6 address may be in brackets.
    TcpStream(const std::string& host, int port, TcpOptions options = {});
    ~TcpStream() override;

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(ByteView bytes) override;

private:
    void Connect(const addrinfo& address);
    void Await(short events, std::chrono::milliseconds timeout) const;
    void Close();

    TcpOptions options;
    int descriptor = -1;
};

}  // namespace gorath
