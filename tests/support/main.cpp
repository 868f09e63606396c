/*
 * Runs all tests inside a throwaway home folder, with SDL drivers that need no screen or sound
 * card. The sandbox is built first, so code that looks up its folders or drivers during the tests
 * finds the replacements, and it is removed when main returns.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "support/ExpectedErrors.h"

namespace {

/// Points the user's folders at a scratch folder and the drivers at no device.
class Sandbox {
public:
    Sandbox() {
        std::string pattern = std::filesystem::temp_directory_path() / "gorath-test-XXXXXX";
        // mkdtemp fills in the X's in place, so afterwards pattern holds the real path.
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            setenv(name, (root / name).c_str(), 1);
        }
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    ~Sandbox() {
        // Passing an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

private:
    std::filesystem::path root;
};

}  // namespace

int main(int argc, char** argv) {
    const Sandbox sandbox;
    testing::InitGoogleMock(&argc, argv);
    gorath::WatchLoggedErrors();
    return RUN_ALL_TESTS();
}
