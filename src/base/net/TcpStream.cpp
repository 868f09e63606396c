/*
 * Makes blocking, cancellable reads and writes out of a non-blocking socket. The constructor
 * resolves the host on a separate thread, then tries the addresses until one connects. Connecting,
 * reading and writing each wait in `Await`, which polls in short slices so that it can notice a
 * stop request or a passed deadline. The descriptor is -1 whenever no socket is open, and both the
 * connecting loop and `Close` rely on that.
 */
#include "base/net/TcpStream.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "base/text/Str.h"

namespace gorath {
namespace {

// The longest single sleep, and so roughly the longest delay before a stop request is noticed.
constexpr int stopCheckMilliseconds = 20;

[[noreturn]] void Fail(const std::string& action, int error) {
    throw NetError("Cannot " + action + ": " + std::generic_category().message(error));
}

// These mean "try again", not a broken connection: nothing was ready after all, or a signal cut
// the call short.
bool IsTransient(int error) {
    return error == EAGAIN || error == EINTR;
}

using Addresses = std::unique_ptr<addrinfo, void (*)(addrinfo*)>;

Addresses LookUp(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* addresses = nullptr;
    const std::string name(Str::Trim(host, "[]"));
    if (const int error =
            getaddrinfo(name.c_str(), std::to_string(port).c_str(), &hints, &addresses)) {
        // `getaddrinfo` has its own error codes, not those of errno, so `Fail` would give the
        // wrong text.
        throw NetError("Cannot resolve " + host + ": " + gai_strerror(error));
    }
    return {addresses, freeaddrinfo};
}

/// A look-up cannot be broken off, so it runs on a thread that can be left behind.
Addresses AwaitLookUp(const std::string& host, int port, const std::stop_token& stop) {
    // Reserved as never existing (RFC 6761), so no name server need hear of it or be waited for.
    if (host.ends_with(".invalid")) throw NetError("Cannot resolve " + host + ": no such host");
    // Host and port are captured by copy, because the thread may outlive this call and its
    // arguments.
    std::packaged_task<Addresses()> lookUp([host, port] { return LookUp(host, port); });
    std::future<Addresses> addresses = lookUp.get_future();
    // The future of a `packaged_task` does not wait when destroyed, as one from `std::async`
    // would, so cancelling can leave at once. The abandoned thread still finishes, and its address
    // list is freed with the shared state.
    std::thread(std::move(lookUp)).detach();
    while (addresses.wait_for(std::chrono::milliseconds(stopCheckMilliseconds)) !=
           std::future_status::ready) {
        if (stop.stop_requested()) throw NetError("The connection was cancelled");
    }
    // Also rethrows here whatever `LookUp` threw on the other thread.
    return addresses.get();
}

}  // namespace

TcpStream::TcpStream(const std::string& host, int port, TcpOptions options)
    : options(std::move(options)) {
    // The parameter of the same name has been moved from, hence `this->options`.
    const auto addresses = AwaitLookUp(host, port, this->options.stop);
    // Success ends the loop through `descriptor`, tested before `address` is used again, which may
    // by then be null.
    for (const addrinfo* address = addresses.get(); descriptor < 0; address = address->ai_next) {
        try {
            Connect(*address);
        } catch (const NetError&) {
            // The destructor does not run when a constructor throws, so the socket must be closed
            // here. Resetting `descriptor` also keeps the loop going.
            Close();
            // The failure of the last address is the one the caller sees. A time-out is a
            // `NetError` too, so it moves on to the next address, which gets a full
            // `connectTimeout` of its own.
            if (!address->ai_next) throw;
        }
    }
}

TcpStream::~TcpStream() {
    Close();
}

void TcpStream::Connect(const addrinfo& address) {
    descriptor = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0) Fail("open a socket", errno);
    const int on = 1;
    // Sends small writes at once instead of holding them back to be merged.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (connect(descriptor, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
        Fail("connect", errno);

    // On a non-blocking socket `connect` usually only starts the attempt. The socket becomes ready
    // when that ends, well or badly, and `SO_ERROR` then tells which.
    Await(POLLOUT, options.connectTimeout);
    int error = 0;
    socklen_t size = sizeof error;
    getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size);
    if (error != 0) Fail("connect", error);
}

std::size_t TcpStream::Read(std::span<std::uint8_t> buffer) {
    while (true) {
        Await(POLLIN, options.receiveTimeout);
        const ssize_t count = recv(descriptor, buffer.data(), buffer.size(), 0);
        // Zero is passed on as the end of the stream. After a transient error the loop waits
        // again, with a fresh time-out.
        if (count >= 0) return static_cast<std::size_t>(count);
        if (!IsTransient(errno)) Fail("receive", errno);
    }
}

void TcpStream::Write(ByteView bytes) {
    while (!bytes.empty()) {
        Await(POLLOUT, options.sendTimeout);
        // May take only part of the bytes, so the loop goes on with the rest. `MSG_NOSIGNAL` turns
        // a write to a closed connection into an error instead of a SIGPIPE that would end the
        // process.
        const ssize_t count = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count < 0 && !IsTransient(errno)) Fail("send", errno);
        if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void TcpStream::Await(short events, std::chrono::milliseconds timeout) const {
    // The steady clock is not moved by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    pollfd watched{descriptor, events, 0};
    while (!options.stop.stop_requested()) {
        const int ready = poll(&watched, 1, stopCheckMilliseconds);
        // Errors and hang-ups also count as ready; the socket call that follows reports them.
        if (ready > 0) return;
        if (ready < 0 && !IsTransient(errno)) Fail("wait", errno);
        // Checked only after a slice without events, so a limit of 50 ms ends after the third
        // slice, at about 60 ms. Zero skips the check.
        if (timeout.count() > 0 && std::chrono::steady_clock::now() >= deadline)
            throw NetTimeout("The connection timed out");
    }
    throw NetError("The connection was cancelled");
}

void TcpStream::Close() {
    // Clears the descriptor as it closes it, so a second call does nothing and cannot close a
    // number that has been reused.
    if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

}  // namespace gorath
