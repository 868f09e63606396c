#include "backend/http/TrustedRoots.h"

#include <mutex>
#include <optional>

#include "base/FormatError.h"
#include "base/Log.h"
#include "engine/scene/ContentFiles.h"

namespace gorath::TrustedRoots {
namespace {

std::mutex mutex;
std::optional<std::vector<Certificate>> _trusted;

std::vector<Certificate> LoadTrusted() {
    std::vector<Certificate> roots;
    for (const std::string extension : {".pem", ".der", ".txt"}) {
        for (const std::string& path : ContentFiles::List("trusted_roots", extension)) {
            try {
                roots.emplace_back(AsBytes(ContentFiles::Read(path + extension).value_or("")));
            } catch (const FormatError& error) {
                Log::Error(
                    "[TrustedRoots] LoadTrusted: Failed to import trusted root certificate \"" +
                    path.substr(path.rfind('/') + 1) + "\": " + error.what());
            }
        }
    }
    return roots;
}

}  // namespace

// Each set-up of the web client reads the roots anew rather than keeping the first ones, so a
// client set up again over other content trusts what that content carries. The cost is a handful
// of small files at start-up.
void Init() {
    std::vector<Certificate> roots = LoadTrusted();
    const std::scoped_lock lock(mutex);
    _trusted = std::move(roots);
}

std::vector<Certificate> certificates() {
    const std::scoped_lock lock(mutex);
    if (_trusted) return *_trusted;
    Log::Error(
        "[TrustedRoots] The trusted roots are not loaded. Call TrustedRoots.Init from the main "
        "thread before making secure requests.");
    return {};
}

}  // namespace gorath::TrustedRoots
