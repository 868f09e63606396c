/*
 * Checks the developers' diagnostics screen: the rows of facts it gathers, the copy button that
 * puts them on the clipboard, and the section buttons that scroll to a title. The fixture builds a
 * fresh screen from its template for each test, and the tests then act as a user would, tapping
 * objects by path and stepping frames until the effect shows. Results are read back from the
 * label, the scroll view's active containers, the clipboard and the screen's own rows.
 */
#include <gmock/gmock.h>

#include "devtools/diagnostics/DiagnosticFacts.h"
#include "devtools/diagnostics/SecretScreenContainer.h"
#include "engine/host/Clipboard.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/SystemInfo.h"
#include "support/game/MenuTest.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

using DiagnosticFacts::TimeZoneText;

// Part hours round to a whole hour instead of being cut off: 5.5 reads +06:00, -3.5 reads -04:00
// and 12.75 reads +13:00. Zero carries no sign.
TEST(DiagnosticFacts, TheTimeZoneReadsInWholeHoursWithItsSign) {
    struct Case {
        double hours;
        const char* text;
    };
    for (const Case& c :
         {Case{2, "GMT+02:00"}, Case{0, "GMT00:00"}, Case{-5, "GMT-05:00"}, Case{5.5, "GMT+06:00"},
          Case{-3.5, "GMT-04:00"}, Case{12.75, "GMT+13:00"}, Case{-11, "GMT-11:00"}}) {
        EXPECT_EQ(TimeZoneText(TimeSpan::FromHours(c.hours)), c.text) << c.hours;
    }
}

class SecretScreenTest : public MenuTest {
protected:
    SecretScreenTest() {
        DeviceUtility::Init();
        holder = Instantiate(Resources::LoadTemplate("devtools/preview/diagnostics"));
        screen = holder->GetComponentInChildren<SecretScreenContainer>(true);
        screen->Init(holder.get());
        Step(3);
    }

    std::string CopyLabel() const {
        return GameObject::Find("Frame/Copy/Label")->GetComponent<Label>()->text;
    }

    /// The row at the top of the view.
    std::string TopRow() const {
        const ScrollView& view = *holder->GetComponentInChildren<ScrollView>();
        int top = 1 << 30;
        // No order of the containers is assumed: the lowest data index wins among those that are
        // not parked at a y of -1e6 or less and whose top is not above the scroll position. The
        // one unit of slack forgives rounding, so at position 300 a row at 299.5 counts and one at
        // 250 does not.
        for (const ContainerPtr& row : view.GetActiveContainers()) {
            if (row->modelTransform()->position().y > -1e6 && row->dataIndex < top &&
                row->top >= view.scrollPosition() - 1)
                top = row->dataIndex;
        }
        // If no container qualified, top is still 1 << 30 and at() throws, which fails the test
        // instead of comparing an unrelated row.
        const SecretCellObject& cell = screen->rows().at(top);
        return cell.isTextCell ? cell.header : cell.title;
    }

    Ref<GameObject> holder;
    Ref<SecretScreenContainer> screen;
};

TEST_F(SecretScreenTest, EveryFactIsFilledAndCopiedInOrderWithoutTheTitles) {
    const std::vector<SecretCellObject>& rows = screen->rows();
    std::vector<std::string> headers, lines;
    // Sorts the rows into titles and facts, and gives each fact the form its copied line should
    // have, such as "Environment: LIVE".
    for (const SecretCellObject& row : rows) {
        if (row.isTextCell) {
            headers.push_back(row.header);
        } else {
            EXPECT_FALSE(row.title.empty());
            EXPECT_FALSE(row.data.empty()) << row.title;
            lines.push_back(row.title + ": " + row.data);
        }
    }
    EXPECT_THAT(headers, testing::ElementsAre("Plugin Information", "General Information",
                                              "Device Information", "Time", "Hardware"));
    EXPECT_EQ(rows.front().header, "Plugin Information");
    EXPECT_THAT(lines, testing::Contains("Facebook ID: Not logged in to Facebook"));
    EXPECT_THAT(lines, testing::Contains("Environment: LIVE"));

    Tap("Frame/Copy");
    Step(2);
    const std::string copied = Clipboard::text();
    std::string expected;
    for (const std::string& line : lines) expected += line + "\n";
    EXPECT_EQ(copied, expected);
}

TEST_F(SecretScreenTest, TheDeviceShowsTheSystemsOwnDescriptionAndLanguage) {
    SystemInfo& system = SystemInfo::current();
    system.operatingSystem = "Linux 6.1.0-18-amd64";
    // Collects afresh on each call, so a change to system shows in the next lookup. The text
    // "missing" keeps an absent row apart from a language that reads "Unknown".
    const auto fact = [](const std::string& title) {
        for (const SecretCellObject& row : DiagnosticFacts::Collect()) {
            if (row.title == title) return row.data;
        }
        return std::string("missing");
    };
    EXPECT_EQ(fact("Operating System"), "Linux 6.1.0-18-amd64");
    // The language comes from the part before the underscore, with or without a territory or
    // encoding after it. "C" and a code that names no known language give "Unknown".
    for (const auto& [locale, language] :
         std::vector<std::pair<std::string, std::string>>{{"eu_ES.UTF-8", "Basque"},
                                                          {"pt_BR", "Portuguese"},
                                                          {"de", "German"},
                                                          {"C", "Unknown"},
                                                          {"qq_ZZ", "Unknown"},
                                                          {"", "Unknown"}}) {
        system.locale = locale;
        EXPECT_EQ(fact("System Language"), language) << locale;
    }
}

TEST_F(SecretScreenTest, ACopyLocksTheButtonForItsAnimation) {
    Tap("Frame/Copy");
    Step(2);
    EXPECT_EQ(CopyLabel(), "Text Copied");
    // A marker text: if the second tap still copied during the animation, it would be overwritten.
    Clipboard::SetText("other");
    Tap("Frame/Copy");
    Step(2);
    EXPECT_EQ(Clipboard::text(), "other");
    StepSeconds(0.7);
    EXPECT_EQ(CopyLabel(), "Copy Text");
    EXPECT_FALSE(screen->isCopying());
    Tap("Frame/Copy");
    Step(2);
    EXPECT_NE(Clipboard::text(), "other");
}

TEST_F(SecretScreenTest, ACopyEndsInTheWhiteOfTheLabelStylesWhateverTheLabelWasDrawnIn) {
    // The fixture's screen is already initialised, so a new one is needed whose label can be
    // recoloured before Init sees it. The old one goes first, with a frame to go in, so that the
    // lookup by path finds the new label. The screen member is not reassigned, hence the test
    // works through holder.
    Destroy(holder);
    Step();
    holder = Instantiate(Resources::LoadTemplate("devtools/preview/diagnostics"));
    GameObject::Find("Frame/Copy/Label")->GetComponent<Label>()->color = Color::gray;
    holder->GetComponentInChildren<SecretScreenContainer>(true)->Init(holder.get());
    Step(3);
    Tap("Frame/Copy");
    StepSeconds(0.7);
    EXPECT_EQ(GameObject::Find("Frame/Copy/Label")->GetComponent<Label>()->color, Color::white);
}

TEST_F(SecretScreenTest, SectionButtonsJumpToTheirTitlesAndCloseHides) {
    // The order makes the list jump both ways: down to Time, up to General, down to Device and up
    // to Plugins.
    for (const auto& [button, header] : std::vector<std::pair<std::string, std::string>>{
             {"Frame/Time", "Time"},
             {"Frame/General", "General Information"},
             {"Frame/Device", "Device Information"},
             {"Frame/Plugins", "Plugin Information"}}) {
        Tap(button);
        Step(3);
        EXPECT_EQ(TopRow(), header) << button;
    }
    Tap("Frame/Close");
    Step(2);
    EXPECT_FALSE(holder->activeSelf());

    // Shown again, it shows the same facts.
    const auto before = screen->rows();
    holder->SetActive(true);
    Step(3);
    EXPECT_EQ(screen->rows(), before);
}

}  // namespace
}  // namespace gorath
