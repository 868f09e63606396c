#include "gamedata/meta/ProfanityList.h"

#include "base/text/Utf8.h"
#include "foundation/flow/ThreadPooling.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

namespace gorath {

namespace {

/// One check's state, shared by its workers. They only ever set letters of the mask and clear the
/// flag, so that no two writes can disagree.
struct ProfanityCheck {
    explicit ProfanityCheck(std::string input) : input(std::move(input)) {}

    /// Marks every occurrence that a search from the end of the previous one finds.
    void Match(const std::string& word) {
        const std::u32string letters = Utf8::Decode(word);
        // An empty word would be found at every place, and the search would never advance.
        if (letters.empty()) return;
        for (auto at = lowered.find(letters); at != std::u32string::npos;
             at = lowered.find(letters, at + letters.size())) {
            clean = false;
            for (std::size_t i = at; i < at + letters.size(); ++i) mask[i] = true;
        }
    }

    std::string Masked() const {
        std::u32string letters = Utf8::Decode(input);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (mask[i]) letters[i] = U'*';
        }
        return Utf8::Encode(letters);
    }

    const std::string input;
    std::u32string lowered;
    std::unique_ptr<std::atomic<bool>[]> mask;
    std::atomic<bool> clean = true;
};

}  // namespace

void ProfanityList::Describe(Fields<ProfanityList>& fields) {
    fields.Add("List", &ProfanityList::List);
}

std::vector<std::string> ProfanityList::GetOptimizedList(const std::vector<std::string>& strings,
                                                         int maxLength) {
    const auto first = std::ranges::find_if(strings, [&](const std::string& word) {
        return std::cmp_less_equal(Utf8::Length(word), maxLength);
    });
    return {first == strings.end() ? strings.begin() : first, strings.end()};
}

void ProfanityList::CheckProfanity(const std::string& input,
                                   Action<const std::string&, bool> callback) const {
    const auto check = std::make_shared<ProfanityCheck>(input);
    const auto words = std::make_shared<std::vector<std::string>>();
    const auto prepare = [check, words, list = List] {
        // One to one, so that each lowered letter stands where its original does.
        check->lowered = Utf8::Decode(check->input);
        for (char32_t& letter : check->lowered) letter = Utf8::ToLower(letter);
        check->mask = std::make_unique<std::atomic<bool>[]>(check->lowered.size());
        *words = GetOptimizedList(list, static_cast<int>(check->lowered.size()));
    };
    const auto answer = [check, callback] {
        if (!callback) return;
        if (check->clean) return callback(check->input, true);
        callback(check->Masked(), false);
    };
    ThreadPooling::QueueUserWorkItem(prepare, [check, words, answer] {
        ThreadPooling::Foreach<std::string>(
            std::move(*words),
            [check](const std::string& word, const ThreadPooling::ProgressDelegate&) {
                check->Match(word);
            },
            answer);
    });
}

}  // namespace gorath
