#include "base/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace gorath::Files {

void Replace(const std::filesystem::path& path, std::string_view bytes) {
    const std::string draft = path.string() + ".tmp";
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(draft.c_str(), "wb"),
                                                               std::fclose);
    if (!file) throw std::system_error(errno, std::generic_category());

    const bool isWritten =
        bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    const bool isOnDisk =
        isWritten && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    if (isOnDisk && std::rename(draft.c_str(), path.c_str()) == 0) return;

    const int error = errno;
    std::remove(draft.c_str());
    throw std::system_error(error, std::generic_category());
}

}  // namespace gorath::Files
