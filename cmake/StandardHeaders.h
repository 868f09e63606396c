// Precompiled for every source. Sources still include what they use.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <concepts>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

// Instantiated here once instead of in every source.
namespace gorath::precompiled {

// The calls make the compiler generate vector members for T, among them copying, both assignments
// and both forms of push_back. The body matters for what it compiles, not for what it computes.
template <class T>
void Use(std::vector<T> list, T value) {
    std::vector<T> copy = list;
    copy = list;
    copy = std::move(list);
    copy.push_back(value);
    copy.push_back(std::move(value));
    copy.clear();
}

// An inline function is enough, since naming a specialization in its body instantiates it without
// a call.
inline void UseCommonTemplates(std::shared_ptr<void> box, std::optional<std::string> text,
                               std::function<void()> action, std::function<void(bool)> stop) {
    Use<int>({}, {});
    Use<float>({}, {});
    Use<std::uint8_t>({}, {});
    Use<std::int64_t>({}, {});
    Use<std::string>({}, {});
    Use<std::string_view>({}, {});
    Use<void*>({}, {});
    // T comes from the second argument here, as empty braces take no part in deduction; the calls
    // above have braces for both and must name it.
    Use({}, std::move(box));
    Use({}, std::move(text));
    Use({}, std::move(action));
    Use({}, std::move(stop));
}

}  // namespace gorath::precompiled
