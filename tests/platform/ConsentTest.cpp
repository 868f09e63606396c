// The age gate and the consent, as the first start and the settings show them.

#include <gmock/gmock.h>

#include <string>

#include "app/OnlineSettingsValues.h"
#include "engine/host/Browser.h"
#include "engine/widgets/Label.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/consent/AgeGateManager.h"
#include "platform/consent/AgeGatePopup.h"
#include "platform/consent/ConsentManager.h"
#include "platform/consent/ConsentPopup.h"
#include "platform/sdk/EventSdk.h"
#include "platform/sdk/SystemInfo.h"
#include "support/game/ErrorPopups.h"
#include "support/game/MenuTest.h"

namespace gorath {
namespace {

struct AgeCase {
    const char* locale;
    int age;
    bool isUnderage;
};

class AgeLimitTest : public WorldTest, public testing::WithParamInterface<AgeCase> {};

// The limit follows the country part of the locale, and the limit itself still counts as under
// age: with US, 13 is under age and 14 is not, while BR still counts 18.
TEST_P(AgeLimitTest, CountsByTheDevicesCountry) {
    SystemInfo::current().locale = GetParam().locale;
    SaveGame::LocalSettings().userAge = GetParam().age;
    EXPECT_EQ(AgeGateManager::IsUnderage(), GetParam().isUnderage)
        << GetParam().locale << " at " << GetParam().age;
}

INSTANTIATE_TEST_SUITE_P(Countries, AgeLimitTest,
                         testing::Values(AgeCase{"en_US.UTF-8", 13, true},
                                         AgeCase{"en_US.UTF-8", 14, false},
                                         AgeCase{"de_AT.UTF-8", 14, true},
                                         AgeCase{"de_AT", 15, false}, AgeCase{"pt_BR", 18, true},
                                         AgeCase{"en_GB", 14, false},
                                         // Without a country, or outside the table: 16.
                                         AgeCase{"en", 16, true}, AgeCase{"en", 17, false},
                                         AgeCase{"sq_XK", 16, true}, AgeCase{"ja_JP", 17, false},
                                         // Never asked: under age everywhere.
                                         AgeCase{"en_US", 0, true}));

class AgeGateTest : public MenuTest {
protected:
    AgeGateTest() { SystemInfo::current().locale = "en_US.UTF-8"; }

    // The callback handed to the gate stands for the rest of the loading, so the counter tells
    // whether, and how often, the start was let go on. The popup is looked up after two steps,
    // once it has had time to appear.
    void Open() {
        AgeGateManager::ShowAgeGatePopup([this] { ++loadsContinued; });
        Step(2);
        popup = FindComponent<AgeGatePopup>();
    }

    /// Scrolls the open list down until the age shows, and taps it.
    void ChooseAge(const std::string& text) {
        StepSeconds(0.3);
        // Forty notches bound the search, so an age that is not in the list ends in the assertion
        // below and not in an endless loop.
        for (int notch = 0; notch < 40 && !IsShown(text); ++notch) {
            Wheel(-1);
            StepSeconds(0.5);
        }
        // Lets the list come to rest, because the tap goes to where the label is at that moment.
        StepSeconds(1);
        // A fatal assertion leaves only this helper, not the test that called it. The tap is
        // skipped, and the test goes on with its own checks.
        ASSERT_TRUE(IsShown(text)) << text;
        TapText(text);
    }

    void Wheel(float notches) {
        // The pointer is moved over the list first, so that the wheel turns there.
        host.MovePointer(ScreenPointOf(*GameObject::Find("DropDown/List/View")).value());
        host.TurnWheel(notches);
    }

    // Taps the first label whose whole text matches. The return inside the loop is what keeps a
    // successful tap from reaching the failure below it.
    void TapText(const std::string& text) {
        for (const Ref<Label>& label : FindComponents<Label>()) {
            if (label->text == text) return host.Tap(ScreenPointOf(*label->gameObject()).value());
        }
        FAIL() << "no " << text;
    }

    // Stays 0 while the age gate or the consent still holds up the start.
    int loadsContinued = 0;
    Ref<AgeGatePopup> popup;
};

TEST_F(AgeGateTest, ListsEveryAgeWithBothEnds) {
    Open();
    // One row for each age from 5 to 51 makes 51 - 5 + 1 = 47, where 51 stands for everyone over
    // 50. The check is fatal because the lines below index into the rows.
    ASSERT_EQ(popup->rows().size(), 47u);
    EXPECT_EQ(popup->rows().front().AgeText, "5 years or under") << "a 5-year-old has a row";
    EXPECT_EQ(popup->rows().front()._age, 5);
    EXPECT_EQ(popup->rows()[1].AgeText, "6 years");
    EXPECT_EQ(popup->rows().back().AgeText, "Over 50 years");
    EXPECT_EQ(popup->rows().back()._age, 51);
}

// A tapped age is saved at once, before Ok, and a later tap replaces it: 5 becomes 14, the first
// age in the US that is not under age. Ok then closes the gate and brings up the consent, and only
// the consent's main button lets the loading go on.
TEST_F(AgeGateTest, AnAdultGoesOnThroughTheConsent) {
    Open();
    Tap("Choice/Welcome");
    ChooseAge("5 years or under");
    EXPECT_EQ(popup->currentState(), AgeGatePopup::State::Entry);
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 5);
    // Reopening keeps the choice until another age is tapped.
    Tap("Choice/Entry");
    StepSeconds(0.3);
    EXPECT_EQ(popup->currentState(), AgeGatePopup::State::Entry);
    ChooseAge("14 years");
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 14);

    PressBack();
    StepSeconds(1);
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy()) << "the back key has no way out";

    Tap("Frame/Ok");
    StepSeconds(1.5);
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(loadsContinued, 0) << "the consent comes first";
    // No tick has been touched, so the main button accepts everything and all three flags below
    // come out true.
    Tap("Frame/Main");
    StepSeconds(1.5);
    EXPECT_EQ(loadsContinued, 1);
    EXPECT_TRUE(ConsentManager::behavioralAdsAllowed());
    EXPECT_TRUE(ConsentManager::targetedOffersAllowed());
    EXPECT_TRUE(ConsentManager::idfaOrCrossPromotionAllowed());
    EXPECT_TRUE(EventSdk::analytics().recentEvents.empty()) << "no event from the first start";
    EXPECT_FALSE(AgeGateManager::shouldShowAgeGatePopup());
}

// A saved age of 0 means that none was chosen. It counts as under age, so the consent is skipped
// and loading goes on at once, and it also keeps the gate due for the next start.
TEST_F(AgeGateTest, OkBeforeAnyAgeCountsAsUnderAgeAndAsksAgainNextTime) {
    Open();
    Tap("Frame/Ok");
    StepSeconds(1.5);
    EXPECT_EQ(loadsContinued, 1) << "no consent for a player under age";
    EXPECT_EQ(SaveGame::LocalSettings().userAge, 0);
    EXPECT_TRUE(AgeGateManager::IsUnderage());
    EXPECT_TRUE(AgeGateManager::shouldShowAgeGatePopup());
}

// Without a desktop no browser shows a page. The link of the first start then tells the player so
// with the address, as the settings do, and the age is still to be chosen once the notice closes.
TEST_F(AgeGateTest, ThePrivacyLinkSaysWhenNoPageCouldBeShown) {
    OnlineSettingsValues::current().privacyURL = "https://example.invalid/privacy";
    Open();
    Tap("Frame/Privacy");
    Step(2);
    EXPECT_EQ(Browser::lastURL(), "https://example.invalid/privacy");
    // The notice is a second popup on top of the age gate, which is why the gate is checked again
    // after the notice's own Ok.
    EXPECT_EQ(PopupText("Title"), Strings::Get(StringID::LINK_NOT_OPENED_TITLE));
    EXPECT_NE(PopupText("Message").find("https://example.invalid/privacy"), std::string::npos);
    Tap("OkPopup/Body/Frame/Ok");
    StepSeconds(0.5);
    EXPECT_EQ(PopupText("Title"), "");
    EXPECT_TRUE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(loadsContinued, 0);
}

class ConsentTest : public MenuTest {
protected:
    // The hide action is given the function that closes the popup and has to call it itself, as
    // the actions in the tests below do before they count.
    void Open(ConsentPopup::ConsentPopupSource source, PopupAction hide = {}) {
        popups().CreateConsentPopup(std::move(hide), source);
        Step(2);
    }

    // An object that does not exist counts as not shown, and so does one whose parent is switched
    // off.
    static bool Shown(const std::string& path) {
        const Ref<GameObject> object = GameObject::Find(path);
        return object && object->activeInHierarchy();
    }

    // The row's name is the start of the path: "Offers" becomes "Offers/Toggle/Box/Tick".
    static bool TickShown(const char* row) { return Shown(std::string(row) + "/Toggle/Box/Tick"); }
};

// The first touch of a tick swaps the accept button for the play button. From then on the same
// main button saves the ticks as they stand, here the offers alone, and no longer accepts
// everything.
TEST_F(ConsentTest, FromTheFirstStartSavesTheTicksOnceOneIsTouched) {
    int continued = 0;
    Open(ConsentPopup::ConsentPopupSource::LoadingScreen, [&](Action<> close) {
        close();
        ++continued;
    });
    EXPECT_TRUE(Shown("Main/AcceptAndPlay"));
    Tap("Offers/Toggle");
    EXPECT_TRUE(TickShown("Offers"));
    EXPECT_FALSE(Shown("Main/AcceptAndPlay"));
    EXPECT_TRUE(Shown("Main/Play"));
    Tap("Frame/Main");
    StepSeconds(1.5);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ConsentManager::behavioralAdsAllowed());
    EXPECT_TRUE(ConsentManager::targetedOffersAllowed());
    EXPECT_FALSE(ConsentManager::idfaOrCrossPromotionAllowed());
}

// Leaving by the back key runs the hide action, so the start goes on, but the untouched popup does
// not count as accepted: the ads flag stays false.
TEST_F(ConsentTest, TheBackKeyGoesOnWithoutSaving) {
    int continued = 0;
    Open(ConsentPopup::ConsentPopupSource::LoadingScreen, [&](Action<> close) {
        close();
        ++continued;
    });
    PressBack();
    Step(2);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ConsentManager::behavioralAdsAllowed());
}

TEST_F(ConsentTest, FromTheSettingsReportsTheChangeOrKeepsTheFlagsOnClose) {
    // The first visit ticks the ads and is dismissed, the second ticks cross promotion and is
    // saved. Whatever the dismissed visit left behind would show up in the event checked at the
    // end.
    Open(ConsentPopup::ConsentPopupSource::SettingsPopup);
    EXPECT_TRUE(Shown("Frame/Dismiss"));
    Tap("Ads/Toggle");
    Tap("Frame/Dismiss");
    Step(2);
    EXPECT_FALSE(ConsentManager::behavioralAdsAllowed()) << "closed without saving";

    Open(ConsentPopup::ConsentPopupSource::SettingsPopup);
    EXPECT_FALSE(TickShown("Ads")) << "the flags are read anew";
    Tap("CrossPromotion/Toggle");
    Tap("Frame/Main");
    Step(2);
    EXPECT_TRUE(ConsentManager::idfaOrCrossPromotionAllowed());
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(EventSdk::analytics().recentEvents.empty());
    const EventSdk::Entry& event = EventSdk::analytics().recentEvents.back();
    EXPECT_EQ(event.name, "DeviceIdLog");
    // The third value is the cross promotion ticked just now. The ads tick of the dismissed visit
    // is not in it.
    EXPECT_EQ(event.parameters.at("Consent"), "False;False;True");
    EXPECT_EQ(EventSdk::attribution().recentEvents.back().name, AttributionNames::ConsentChanged);
}

TEST_F(ConsentTest, ThePrivacyLinkSaysWhenNoPageCouldBeShown) {
    // A setting that is no web address is not opened as it stands; the built-in address takes its
    // place, both in the browser and in the notice.
    OnlineSettingsValues::current().privacyURL = "not a web address";
    Open(ConsentPopup::ConsentPopupSource::SettingsPopup);
    Tap("Frame/Privacy");
    Step(2);
    // A newly made Settings object still holds the built-in address, whatever was put into the
    // current one above.
    const std::string builtIn = OnlineSettingsValues::Settings().privacyURL;
    EXPECT_EQ(Browser::lastURL(), builtIn);
    EXPECT_NE(PopupText("Message").find(builtIn), std::string::npos) << PopupText("Message");
    Tap("OkPopup/Body/Frame/Ok");
    StepSeconds(0.5);
    EXPECT_EQ(PopupText("Title"), "");
    EXPECT_TRUE(Shown("Frame/Main")) << "the choices are still open";
}

}  // namespace
}  // namespace gorath
