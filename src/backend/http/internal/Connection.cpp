#include "backend/http/internal/Connection.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "backend/http/HTTPException.h"
#include "backend/http/TrustedRoots.h"
#include "base/net/TcpStream.h"
#include "base/net/TlsStream.h"

namespace gorath::http {
namespace {

std::mutex poolMutex;
/// Oldest first. Never destroyed: at exit the TLS library may be gone before it.
auto& _idleConnections = *new std::vector<std::unique_ptr<Connection>>;

template <class Predicate>
void CloseIdle(Predicate shouldClose) {
    const std::scoped_lock lock(poolMutex);
    std::erase_if(_idleConnections, [&](const auto& idle) { return shouldClose(*idle); });
}

}  // namespace

std::unique_ptr<Connection> Connection::Open(const Settings& settings,
                                             const std::stop_token& stop) {
    std::unique_ptr<Connection> connection = TakeIdle(settings);
    if (!connection) {
        connection = std::make_unique<Connection>();
        connection->settings = settings;
    }
    connection->interrupter.emplace(stop, Interrupter{connection->interruption});
    if (!connection->_stream) connection->Connect();
    return connection;
}

std::unique_ptr<Connection> Connection::TakeIdle(const Settings& settings) {
    CloseExpiredIdleConnections();
    const std::scoped_lock lock(poolMutex);
    const auto found = std::ranges::find(_idleConnections, settings, &Connection::settings);
    if (found == _idleConnections.end()) return nullptr;
    std::unique_ptr<Connection> connection = std::move(*found);
    _idleConnections.erase(found);
    return connection;
}

// The certificate check is the TLS stream's own chain verification, with the carried roots added to
// the platform's: a chain that the platform trusts passes, one that ends in a carried root passes,
// and any other defect (expiry, a broken signature, a name that does not match) is refused unless
// certificate errors are to be ignored. That is the whole of what a separate validation callback
// and a trust check over the carried roots would decide, so there is neither.
void Connection::Connect() {
    const std::chrono::milliseconds send(settings.sendTimeout);
    const std::chrono::milliseconds receive(settings.receiveTimeout);
    _stream = std::make_unique<TcpStream>(
        settings.host, settings.port, TcpOptions{send, send, receive, interruption.get_token()});
    if (!settings.useSsl) return;
    try {
        const TlsOptions options{TrustedRoots::certificates(), settings.ignoreCertificateErrors};
        _stream = std::make_unique<TlsStream>(std::move(_stream), settings.host, options);
    } catch (const TlsError& error) {
        throw HTTPSecurityException(error.what());
    }
}

Stream& Connection::GetStream() {
    CheckValidOperation();
    return *_stream;
}

void Connection::CheckValidOperation() const {
    if (!_stream)
        throw std::logic_error("Connection not valid. Make sure you call Open before using.");
}

void Connection::Close() {
    _stream.reset();
}

void Connection::Reconnect() {
    Close();
    Connect();
}

void Connection::KeepAlive(std::unique_ptr<Connection> connection, int milliseconds) {
    connection->CheckValidOperation();
    connection->interrupter.reset();
    connection->_expires = DateTime::UtcNow().AddMilliseconds(milliseconds);
    // The socket's waits are bound to the interruption for good: once it has been broken off, every
    // later wait would fail at once, so such a connection is closed here instead of being pooled.
    if (!connection->interruption.stop_requested()) {
        const std::scoped_lock lock(poolMutex);
        _idleConnections.push_back(std::move(connection));
    }
    CloseExpiredIdleConnections();
}

void Connection::CloseExpiredIdleConnections() {
    const DateTime now = DateTime::UtcNow();
    CloseIdle([&](const Connection& idle) { return *idle._expires <= now; });
}

void Connection::CloseIdleConnectionsToHost(const std::string& host) {
    CloseIdle([&](const Connection& idle) { return idle.settings.host == host; });
}

void Connection::CloseIdleConnections() {
    CloseIdle([](const Connection&) { return true; });
}

}  // namespace gorath::http
