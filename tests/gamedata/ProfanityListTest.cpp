/*
 * Runs ProfanityList against short texts and checks both the masked text and the verdict, then
 * checks the shipped word list itself. CheckProfanity answers through a callback, so the fixture's
 * Check drives frames until the answer is there and hands it back as a plain pair.
 */
#include <optional>
#include <string>
#include <utility>

#include "base/text/Utf8.h"
#include "foundation/flow/ThreadPooling.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/meta/ProfanityList.h"
#include "support/engine/WorldTest.h"

namespace gorath {

namespace {

class ProfanityListTest : public WorldTest {
protected:
    std::pair<std::string, bool> Check(const ProfanityList& list, const std::string& input) {
        std::optional<std::pair<std::string, bool>> answer;
        list.CheckProfanity(
            input, [&](const std::string& text, bool clean) { answer.emplace(text, clean); });
        // Workers are waited for before each step, so that a result they finished can be delivered
        // by that frame. The limit of 20 frames keeps a lost callback from hanging the run;
        // value() then throws and the test fails.
        for (int frame = 0; frame < 20 && !answer; ++frame) {
            ThreadPooling::WaitForWorkers();
            Step();
        }
        return answer.value();
    }
};

TEST_F(ProfanityListTest, FindsEveryWordInAnyCaseAndMasksItsLetters) {
    const ProfanityList list{.List = {"grimble", "drät", "aba", "ok"}};
    struct Case {
        std::string input;
        std::string shown;
        bool clean;
    };
    // One star stands for one letter, not one byte: "drät" takes five bytes in UTF-8 but gives
    // four stars. A match uses up its letters, so "Ababa" masks the first "aba" and leaves "ba",
    // although another "aba" begins at the third letter.
    const Case cases[] = {
        {"Kestrel", "Kestrel", true},
        {"", "", true},
        {"MyGrimbleHat", "My*******Hat", false},
        {"DRÄT drät", "**** ****", false},
        {"Ababa", "***ba", false},
        {"ßok", "ß**", false},
    };
    for (const auto& [input, shown, clean] : cases) {
        SCOPED_TRACE(input);
        EXPECT_EQ(Check(list, input), std::pair(shown, clean));
    }
}

TEST_F(ProfanityListTest, AnEmptyWordMatchesNothingAndEndsTheCheck) {
    // Empty words stand on both sides of a real one, so skipping them must not cut the list short.
    const ProfanityList list{.List = {"", "grimble", ""}};
    EXPECT_EQ(Check(list, "Kestrel"), std::pair(std::string("Kestrel"), true));
    EXPECT_EQ(Check(list, "grimble"), std::pair(std::string("*******"), false));
}

TEST_F(ProfanityListTest, TheShippedWordsAreLowerCaseAndLongestFirst) {
    const auto design = StaticDataManager::ReadBuiltIn();
    const std::vector<std::string>& words = design->metaGameSettings.ProfanityList.List;
    ASSERT_GE(words.size(), 20u);
    for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(words[i]);
        EXPECT_FALSE(words[i].empty());
        for (const char32_t letter : Utf8::Decode(words[i]))
            EXPECT_EQ(Utf8::ToLower(letter), letter);
        // Lengths are counted in letters and may be equal; a new word belongs before the first
        // shorter one.
        if (i > 0) EXPECT_LE(Utf8::Length(words[i]), Utf8::Length(words[i - 1]));
    }
}

}  // namespace

}  // namespace gorath
