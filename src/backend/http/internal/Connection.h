#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

#include "base/net/Stream.h"
#include "base/time/DateTime.h"

namespace gorath::http {

/// A TCP or TLS connection, owned either by one exchange or by the process-wide pool of idle ones.
/// Destroying it closes it.
///
/// Only `Open` makes one, connected, and the pool hands out only what it removes from itself, so a
/// connection that is idle is never within anyone's reach. That is why there is no idle flag; only
/// a closed one has to be caught before use.
class Connection {
public:
    /// An idle connection is reused only for exactly the same settings.
    struct Settings {
        bool operator==(const Settings&) const = default;

        std::string host;
        int port = 0;
        bool useSsl = false;
        /// In milliseconds; 0 for none. The first also bounds the connecting.
        int sendTimeout = 0;
        int receiveTimeout = 0;
        bool ignoreCertificateErrors = false;
    };

    /// The oldest idle connection that fits, or a new one. Until it is handed back, `stop` breaks
    /// off whatever it waits for. Raises `HTTPSecurityException` or `NetError`.
    static std::unique_ptr<Connection> Open(const Settings& settings, const std::stop_token& stop);
    static void KeepAlive(std::unique_ptr<Connection> connection, int milliseconds);

    static void CloseExpiredIdleConnections();
    static void CloseIdleConnectionsToHost(const std::string& host);
    static void CloseIdleConnections();

    /// Raises `std::logic_error` once the connection is closed.
    Stream& GetStream();
    /// Safe to call again. Destroying the connection closes it as well.
    void Close();
    /// Closes the stream and connects anew with the same settings.
    void Reconnect();

    const std::string& host() const { return settings.host; }
    int port() const { return settings.port; }
    bool useSsl() const { return settings.useSsl; }
    int sendTimeout() const { return settings.sendTimeout; }
    int receiveTimeout() const { return settings.receiveTimeout; }
    bool ignoreCertificateErrors() const { return settings.ignoreCertificateErrors; }

    /// Whether it has been idle, and so may have been closed by the server meanwhile.
    bool reused() const { return _expires.has_value(); }

private:
    struct Interrupter {
        void operator()() { source.request_stop(); }

        std::stop_source source;
    };

    static std::unique_ptr<Connection> TakeIdle(const Settings& settings);
    void Connect();
    void CheckValidOperation() const;

    Settings settings;
    std::stop_source interruption;
    std::optional<std::stop_callback<Interrupter>> interrupter;
    std::unique_ptr<Stream> _stream;
    std::optional<DateTime> _expires;
};

}  // namespace gorath::http
