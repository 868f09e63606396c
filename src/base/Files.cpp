#include "base/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace gorath::Files {

void Replace(const std::filesystem::path& path, std::string_view bytes, bool isPrivate) {
    const std::string draft = path.string() + ".tmp";
    // A draft left by a crash would keep its old mode.
    if (isPrivate) unlink(draft.c_str());
    const int descriptor =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, isPrivate ? 0600 : 0666);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        descriptor < 0 ? nullptr : fdopen(descriptor, "wb"), std::fclose);
    if (!file) {
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        throw std::system_error(error, std::generic_category());
    }

    const bool isWritten =
        bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    const bool isOnDisk =
        isWritten && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (isOnDisk && std::rename(draft.c_str(), path.c_str()) == 0) return;

    const int error = errno;
    std::remove(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    for (int copy = 1;; ++copy) {
        std::filesystem::path aside = path;
        aside += copy == 1 ? ".damaged" : ".damaged-" + std::to_string(copy);
        std::error_code error;
        const auto status = std::filesystem::symlink_status(aside, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            std::filesystem::rename(path, aside);
            return aside;
        }
        if (error) throw std::system_error(error, "Cannot move aside " + path.string());
        // Never over an earlier one, which is a damaged file kept, too.
    }
}

}  // namespace gorath::Files
