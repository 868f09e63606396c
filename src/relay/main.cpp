/*
 * Reads the listen address from the command line, runs the server on it until a signal stops it,
 * and turns an exception on the way into a log line and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "base/Log.h"
#include "relay/RelayServer.h"

using namespace gorath;

int main(int argc, char** argv) {
    CLI::App app("The room server through which Gorath players meet. Traffic is not encrypted.");
    std::string listen = HostAndPort().ToString();
    app.add_option("--listen", listen, "Where to listen; 0.0.0.0 serves other machines too")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        HostAndPort address = HostAndPort::Parse(listen);
        // Static, because the handler below is a lambda without captures, which can name the
        // server only if it has static storage.
        static relay::RelayServer server(address);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, [](int) { server.Stop(); });

        address.port = server.port();
        Log::Info("Listening on " + address.ToString());
        server.Run();
        Log::Info("Stopped");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
