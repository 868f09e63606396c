/*
 * Checks the lookup of texts by key in the table of the chosen language. Most tests put a table of
 * their own in place of a document, then call Select, which lists the languages anew before
 * choosing one, and then ask for single texts. The last test is apart from this and copies one
 * stream into another.
 */
#include "foundation/text/Strings.h"

#include <gmock/gmock.h>

#include <map>
#include <sstream>
#include <vector>

#include "base/text/Format.h"
#include "foundation/text/StringID.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class StringsTest : public WorldTest {
protected:
    // Init comes first so that documents added or hidden by the test are taken into account when
    // the language is chosen. A prefix without a table ends at "us".
    static void Select(std::string prefix) {
        Strings::Init();
        Strings::SetLanguage({std::move(prefix)});
    }
};

TEST_F(StringsTest, EveryKeyHasAWellFormedEnglishText) {
    Select("an unknown language");
    EXPECT_EQ(Strings::Language().prefix, "us");
    ASSERT_EQ(std::size(StringID::entries), 650u);
    EXPECT_STREQ(StringID::entries[0], "ANCIENT_INFO_CELL_BUTTON_MAX_LEVEL");
    EXPECT_STREQ(std::end(StringID::entries)[-1], "XP_VIDEO_BOOSTER_SHOP_TITLE");
    std::vector<const char*> keys(std::begin(StringID::entries), std::end(StringID::entries));
    // These two keys are not in the generated list but need a text as well.
    keys.insert(keys.end(), {StringID::LINK_NOT_OPENED_MESSAGE, StringID::LINK_NOT_OPENED_TITLE});
    for (const char* key : keys) {
        // Three values are passed so that a text with up to three places to fill can be formatted.
        EXPECT_NE(Format(Strings::Get(key), 1, 2, 3), "") << key;
    }
    EXPECT_EQ(Strings::Get(StringID::NONE), "");
}

TEST_F(StringsTest, ReadsAPackedTableAndCountsCharactersForGibberish) {
    // The "ö" takes two bytes, so the text has six bytes but five characters, and gibberish must
    // give five x.
    const std::map<std::string, std::string> table = {{"POPUP_OK", "Schön"}};
    AddDocument("text/de_locale", Strings::SerializeObject(table, true));
    Select("de");
    EXPECT_EQ(Strings::Get("POPUP_OK"), "Schön");
    Strings::SetGibberish(true);
    EXPECT_EQ(Strings::Get("POPUP_OK"), "xxxxx");
}

TEST_F(StringsTest, ABrokenTableLeavesThePreviousOne) {
    // The first entry is whole and the text breaks off after it. A reader that stored entries as
    // it went would already have replaced "OK" by "Oui".
    AddDocument("text/fr_locale", R"({"POPUP_OK": "Oui", "PRIVACY_BUTTON": [)");
    Select("us");
    try {
        Select("fr");
        ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("text/fr_locale: incomplete JSON"));
    }
    EXPECT_EQ(Strings::Language().prefix, "us");
    EXPECT_EQ(Strings::Get("POPUP_OK"), "OK");
}

TEST_F(StringsTest, WithoutLanguagesEveryTextIsEmpty) {
    // An overlay without content hides the document, so not even the fallback language is found.
    overlays.emplace_back("text/us_locale.json", std::nullopt);
    ExpectError("No language found");
    Select("us");
    EXPECT_EQ(Strings::Get("POPUP_OK"), "");
}

TEST(StringsStreams, CopyToTakesEverythingLeftInBlocks) {
    const std::string text(2500, 'a');
    std::istringstream source(text + "bc");
    // Copying starts at the source's current position: of the 2502 characters the first two are
    // skipped, which leaves 2498 of "a" and "bc".
    source.ignore(2);
    std::ostringstream copy;
    Strings::CopyTo(source, copy);
    EXPECT_EQ(copy.str(), std::string(2498, 'a') + "bc") << "two whole blocks and a part";
    std::istringstream empty;
    // An empty source adds nothing and does not clear what the target already holds.
    Strings::CopyTo(empty, copy);
    EXPECT_EQ(copy.str().size(), 2500u);
}

}  // namespace
}  // namespace gorath
