/*
 * Covers the popup in which the player types a name: what the field keeps while typing, when
 * saving is offered, and what happens on save, cancel and the back key. A typed name is filtered
 * and cut to the limit at once; saving trims it, checks its length and wording, and either hands
 * it to the caller or puts a corrected text and a reason in the popup. Closing is left to the
 * caller, so both a save and a cancel leave their close operation in held.
 */
#include <optional>
#include <string>

#include "base/text/Utf8.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "screens/popups/FrontScreenPopupTest.h"
#include "screens/popups/RenamePopup.h"

namespace gorath {

namespace {

class RenamePopupTest : public FrontScreenPopupTest {
protected:
    void Open(const std::string& name, Vector2 limits = {3, 12}) {
        popups().CreateNamePopup(
            name, limits,
            [this](Action<> close, std::string accepted) {
                // The parameter hides the member of the same name, so the member has to be reached
                // through this.
                this->accepted = accepted;
                held.push_back(close);
            },
            Hold());
        StepSeconds(0.2);
        popup = FindComponent<RenamePopup>();
    }

    static InputField& field() { return *FindComponent<InputField>(); }
    static std::string Text(std::string_view path) {
        return GameObject::Find(path)->GetComponent<Label>()->text;
    }
    static bool CanSave() {
        return GameObject::Find("Yes")->GetComponent<Button>()->isInteractable();
    }

    void Save() {
        Tap("Yes");
        // The outcome is not there right after the tap; workers have to finish and frames have to
        // pass before the tests can look at it.
        Settle();
    }

    // Stays empty unless the caller received a name, so a refused name differs from an accepted
    // empty one.
    std::optional<std::string> accepted;
    Ref<RenamePopup> popup;
};

TEST_F(RenamePopupTest, TypingKeepsLettersOfEveryScriptAndDropsSymbols) {
    struct Case {
        std::string typed;
        std::string kept;
    };
    // Some literals are split because a hex escape takes in all hex digits that follow it: without
    // the break, the "a" after \xB0 would be read as part of the escape.
    const Case cases[] = {
        {"Ana-María 7", "Ana-María 7"},
        {"Zoë\xF0\x9F\x98\x80!", "Zoë!"},  // an emoji
        {"\xE2\x9C\x88"
         "Kai\xE2\x98\x85",
         "Kai"},  // a dingbat and a star
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
         "Ola",
         "Ola"},  // one with a skin tone
        {"Лев\nТолстой", "ЛевТолстой"},
        {"Q\xF4\x8F\xBF\xBEuin", "Quin"},  // never assigned
        {"Ar\xD4\xB0"
         "am",
         "Aram"},                          // a gap in the Armenian block
        {"Ik\xE2\xB9\x90", "Ik"},          // a cross with a ring, an other symbol
        {"Ma^x\xC2\xA8", "Ma^x\xC2\xA8"},  // modifier symbols are no emoji
        // A family joined into one emoji, a flag spelled with tags and a keycap leave no joiner,
        // tag or keycap frame behind, while a joiner that shapes a letter stays.
        {"Al\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
         "i",
         "Ali"},
        {"Jo\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE"
         "\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF",
         "Jo"},
        {"#\xEF\xB8\x8F\xE2\x83\xA3"
         "7",
         "#7"},
        {"\xE0\xB4\xA8\xE0\xB5\x8D\xE2\x80\x8D", "\xE0\xB4\xA8\xE0\xB5\x8D\xE2\x80\x8D"},
    };
    Open("Old name");
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(kept);
        field().SetText(typed);
        EXPECT_EQ(field().text(), kept);
    }
}

TEST_F(RenamePopupTest, SaveIsOfferedOnlyForANameOfTheRightLength) {
    Open("");
    EXPECT_TRUE(field().isFocused());
    EXPECT_EQ(Text("Field/Text"), "Your name") << "the empty field shows what it is for at once";
    // The button goes by the untrimmed text: "  ab  " has six characters and passes, though only
    // two of them are left once it is trimmed on saving.
    for (const auto& [typed, allowed] : {std::pair{"", false},
                                         {"ab", false},
                                         {"abc", true},
                                         {"  ab  ", true},
                                         {"abcdefghijkl", true}}) {
        field().SetText(typed);
        EXPECT_EQ(CanSave(), allowed) << typed;
        EXPECT_EQ(GameObject::Find("Yes/Label")->GetComponent<Label>()->color == Color::white,
                  allowed);
    }
    // Sixteen letters are cut to the upper limit of twelve while typing, so a name that is too
    // long never gets as far as the button.
    field().SetText("abcdefghijklmnop");
    EXPECT_EQ(field().text(), "abcdefghijkl");

    // Trimming leaves two characters, below the minimum of three. The popup refuses them, keeps
    // the trimmed text in the field and says why.
    field().SetText("  ab  ");
    Save();
    EXPECT_FALSE(accepted);
    EXPECT_EQ(field().text(), "ab");
    EXPECT_EQ(Text("Validation"), "Your name must have 3 to 12 characters.");
}

TEST_F(RenamePopupTest, ACleanNameGoesToTheCallerWhoDecidesWhenToClose) {
    Open("Old name");
    EXPECT_EQ(Text("Message"), "Choose a name of 3 to 12 characters, without emoji.");
    field().SetText(" Kestrel ");
    Save();
    // The spaces at both ends are gone before the caller sees the name. The popup stays on screen
    // until the caller runs the close operation.
    ASSERT_EQ(accepted, "Kestrel");
    EXPECT_FALSE(popups().isBlocking()) << "the answer is the caller's, blocker and all";
    EXPECT_TRUE(IsShown("Kestrel"));

    held.at(0)();
    Step();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(RenamePopupTest, ARudeNameComesBackMaskedForTheLettersOfEachWord) {
    struct Case {
        std::string name;
        std::string masked;
    };
    // The mask has one asterisk for each letter and leaves the rest of the name alone. The last
    // name mixes scripts: its five Cyrillic letters take ten bytes, so a mask placed by bytes
    // would land in the wrong spot.
    const Case cases[] = {
        {"BigShitKid", "Big****Kid"},
        {"shit-SHIT", "****-****"},
        {"Ячшитshit", "Ячшит****"},
    };
    for (const auto& [name, masked] : cases) {
        SCOPED_TRACE(name);
        Open("Old name");
        field().SetText(name);
        Save();
        EXPECT_FALSE(accepted);
        EXPECT_FALSE(popups().isBlocking());
        EXPECT_EQ(field().text(), masked);
        EXPECT_EQ(Text("Validation"), "Please choose a friendlier name.");
    }
}

TEST_F(RenamePopupTest, FortyLettersOfCyrillicAndAccentsAreFortyCharacters) {
    const std::string name = "Ярослава Đurđević Ærøskøbing Ñúñez Çağla";
    ASSERT_EQ(Utf8::Length(name), 40u);
    // Makes sure that the name is longer in bytes than in characters; otherwise a limit counted in
    // bytes would pass this test too.
    ASSERT_GT(name.size(), 40u);
    Open("", {3, 40});
    // The added "x" is the forty-first character and is dropped, while the forty before it stay
    // whole.
    field().SetText(name + "x");
    EXPECT_EQ(field().text(), name);
    EXPECT_TRUE(CanSave());
    Save();
    EXPECT_EQ(accepted, name);
}

TEST_F(RenamePopupTest, WithoutAValidNameTheBackKeyCannotClose) {
    for (const auto& [name, closes] : {std::pair{"", false}, {"ab", false}, {"Kestrel", true}}) {
        SCOPED_TRACE(name);
        held.clear();
        Open(name);
        // The cancel button may be missing altogether, so it is looked up before its state is
        // read. It is offered only when the name passed in is itself valid.
        EXPECT_EQ(GameObject::Find("No") && GameObject::Find("No")->activeInHierarchy(), closes);
        PressBack();
        Step();
        EXPECT_EQ(held.size(), closes ? 1u : 0u);
        for (const auto& close : held) close();
        Step();
        EXPECT_EQ(popup->gameObject()->activeSelf(), !closes);
        // For the first two names the popup is still open here, so the blocker and the popup are
        // cleared away before the next round.
        popups().ActivateBlocker(false);
        Popup::ClosePopups();
    }
}

TEST_F(RenamePopupTest, CancelAsksTheCallerToCloseAndKeepsTheOldName) {
    Open("Kestrel");
    field().SetText("Osprey");
    Tap("No");
    ASSERT_EQ(held.size(), 1u);
    // The blocker stays up between the request to close and the caller's answer.
    EXPECT_TRUE(popups().isBlocking());
    held[0]();
    Step();
    EXPECT_FALSE(accepted);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(popups().isBlocking());

    // A second opening shows the name passed in; the abandoned "Osprey" must not survive in the
    // field.
    Open("Kestrel");
    EXPECT_EQ(field().text(), "Kestrel");
}

TEST_F(RenamePopupTest, TheCursorBlinksOnlyWhileTheFieldHasTheFocus) {
    Open("Kestrel");
    const Ref<GameObject> cursor = GameObject::Find("Field/Cursor");
    int changes = 0;
    bool was = cursor->activeSelf();
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        changes += std::exchange(was, cursor->activeSelf()) != was;
    }
    EXPECT_GE(changes, 3);
    EXPECT_GT(cursor->transform()->localPosition().x, 0);
    // Emptied, the field shows its placeholder, and the cursor stands before it, not on it.
    field().SetText("");
    // Positions are measured from the middle of the text, so its left edge lies at minus half its
    // width, and the cursor must stand further left than that.
    const float placeholderHalf = field().label->printedSize().x / 2;
    EXPECT_GT(placeholderHalf, 0);
    EXPECT_LT(cursor->transform()->localPosition().x, -placeholderHalf);

    field().SetFocused(false);
    StepSeconds(2);
    EXPECT_FALSE(cursor->activeSelf());
}

}  // namespace

}  // namespace gorath
