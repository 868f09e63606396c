/*
 * Checks what the game learns about its device: locale, country, system version, native popups and
 * a rating of the hardware. The desktop tests write into the shared SystemInfo and read the
 * answers back through DeviceUtility and the country classes. The Android fixture sets a fake Java
 * bridge as the platform and then calls Init, so later queries are answered from the bridge's map.
 * Popup answers come back the other way, as messages sent to a named receiver with a ticket and a
 * button code.
 */
#include "platform/device/DeviceUtility.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "base/text/Format.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/storage/UserFolders.h"
#include "foundation/singletons/DummyBehaviour.h"
#include "platform/country/CountryManager.h"
#include "platform/country/Utils.h"
#include "platform/device/AndroidGPUCategorizer.h"
#include "platform/device/InitDevice.h"
#include "platform/device/PluginUtil.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SystemInfo.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

using DeviceClassifier::EFlag;
using DeviceClassifier::EYear;

/// Answers by name, and remembers the arguments of each method's last call.
struct FakeJava : IJavaBridge {
    // Every plugin object works on the maps of the bridge that made it, so a test need not know
    // which object was called. The bridge has to outlive its plugins, as they hold a plain
    // reference to it.
    struct Plugin : IJavaObject {
        explicit Plugin(FakeJava& java) : java(java) {}

        JavaValue Call(std::string_view method, const std::vector<JavaValue>& arguments) override {
            java.calls[std::string(method)] = arguments;
            // A name without a value gets an empty entry here, so an unprepared method answers
            // with a default JavaValue and does not fail.
            return java.values[std::string(method)];
        }
        void SetField(std::string_view field, const JavaValue& value) override {
            // Written fields land among the answers, which lets a test read back what the code
            // under test has set.
            java.values[std::string(field)] = value;
        }

        FakeJava& java;
    };

    std::unique_ptr<IJavaObject> New(std::string_view) override {
        return std::make_unique<Plugin>(*this);
    }
    // The class name is ignored, so a test sets a static such as "SDK_INT" by its field name
    // alone.
    JavaValue GetStatic(std::string_view, std::string_view field) override {
        return values[std::string(field)];
    }

    std::map<std::string, JavaValue> values;
    std::map<std::string, std::vector<JavaValue>> calls;
};

using DesktopDeviceTest = WorldTest;

TEST_F(DesktopDeviceTest, ReadsLocalesAndFindsTheirCountry) {
    // The part after "." or "@" is dropped and the underscore becomes a hyphen. The country then
    // goes through a table: RE counts as FR, and an unlisted or missing one falls back to US. A
    // name in three parts, such as "zh_Hant_TW", keeps only its language, and "C", "POSIX" or an
    // empty name reads as "en-US".
    const struct {
        const char *environment, *locale, *country;
    } cases[] = {
        {"en_GB.UTF-8", "en-GB", "GB"},
        {"de_AT@euro", "de-AT", "AT"},
        {"fr_RE", "fr-RE", "FR"},
        {"en_XK", "en-XK", "US"},
        {"fr", "fr", "US"},
        {"zh_Hant_TW", "zh", "US"},
        {"C", "en-US", "US"},
        {"C.UTF-8", "en-US", "US"},
        {"POSIX", "en-US", "US"},
        {"", "en-US", "US"},
    };
    for (const auto& [environment, locale, country] : cases) {
        SystemInfo::current().locale = environment;
        EXPECT_EQ(DeviceUtility::GetLocale(), locale);
        EXPECT_EQ(CountryManager::GetDefaultCountryCodeFromDevice(), country);
    }
    EXPECT_EQ(FindComponents<Transform>().size(), 1u) << "one bridge, made on first use";
}

TEST_F(DesktopDeviceTest, AnswersFromTheHost) {
    DeviceUtility::Init();
    SystemInfo::current().kernelRelease = "6.1.0-18-amd64";
    // The hyphen before 18 turns into a dot, and the part with letters is left out.
    EXPECT_EQ(DeviceUtility::GetOSVersion(), "6.1.0.18");
    EXPECT_EQ(DeviceUtility::GetOSIdentifier(), "linux");
    EXPECT_EQ(DeviceUtility::GetUserDataPath(), UserFolders::Data());
}

TEST_F(DesktopDeviceTest, ShowsOnePopupAtATimeUntilAButtonIsPressed) {
    SteppedHost host(world);
    std::string pressed;
    DeviceUtility::ShowNativePopup("Title", "Text", "Close",
                                   [&](std::string text) { pressed += text; });
    // The second request is refused with this error and leaves the first popup standing, so it is
    // the first one's button that gets tapped below.
    ExpectError("Already showing popup");
    DeviceUtility::ShowNativePopup("Title", "Text", "Other", {});
    host.Step(2);
    // The second tap hits the same spot after the popup has been answered. The text is appended on
    // each press, so a repeated callback would read "CloseClose".
    for (int i = 0; i < 2; ++i) host.Tap({30, Screen::size().y - 130});
    EXPECT_EQ(pressed, "Close");
}

TEST_F(DesktopDeviceTest, WithoutABridgeEverythingIsUnknown) {
    // No bridge is available for this platform. Texts then come back empty and numbers as -1,
    // while a path throws, so a caller never gets a made-up folder.
    Platform::Set(RuntimePlatform::IOS);
    ExpectError("There's no platform bridge for the current platform.");
    EXPECT_EQ(DeviceUtility::GetBundleVersion(), "");
    EXPECT_EQ(DeviceUtility::GetBatteryLevel(), -1);
    EXPECT_THROW(DeviceUtility::GetUserDataPath(), std::runtime_error);
}

TEST_F(DesktopDeviceTest, NamelessReceiversAreNumbered) {
    // The first object without a name takes that of its type, and the later ones get a two-digit
    // number from 01 on.
    for (const char* name : {"DummyBehaviour", "DummyBehaviour01", "DummyBehaviour02"}) {
        EXPECT_EQ(PluginUtil::CreateBridgeObject<DummyBehaviour>("", false)->name(), name);
    }
}

TEST_F(DesktopDeviceTest, LooksUpCountriesByCode) {
    EXPECT_EQ(CountryData::getListOfCountries().size(), 155u);
    EXPECT_EQ(CountryManager::GetFlagForCountryID("AG"), "Antigua-and-Barbuda");
    EXPECT_EQ(CountryManager::GetFlagForCountryID(""), "");
    EXPECT_EQ(CountryData::GetMotherCountryForCountryID("GU"), nullptr);
    ExpectError("country not found!");
    // An unknown code logs the error and still returns a country, one with an empty name, so the
    // caller has to check the name.
    EXPECT_EQ(CountryManager::GetCountryForCountryID("xk").name, "");

    // Spaces around the locale are ignored, "_" and "-" both separate, and the code comes out in
    // lower case. Only a name of exactly two parts yields one; others give an empty text, not the
    // US fallback of the device lookup.
    const std::pair<const char*, const char*> localeToCountry[] = {
        {"en_GB", "gb"}, {" pt-BR ", "br"}, {"de", ""}, {"zh_Hant_TW", ""}, {"", ""}};
    for (const auto& [locale, country] : localeToCountry) {
        EXPECT_EQ(Utils::GetContryCodeFromLocale(locale), country) << '"' << locale << '"';
    }
}

class AndroidDeviceTest : public WorldTest {
protected:
    AndroidDeviceTest() {
        // The java member has its own initialiser and so exists before this body runs. The
        // platform is set first, so that Init already finds the Android bridge.
        Platform::Set(RuntimePlatform::Android, java);
        DeviceUtility::Init();
    }

    // Returns the ticket, which is the first argument passed to the plugin. An answer has to name
    // it to reach this popup's callback.
    int ShowPopup() {
        DeviceUtility::ShowNativePopup("Title", "Text", "A", "B", "C",
                                       [this](std::string text) { pressed += text; });
        return std::get<int>(java->calls["showNativePopup"].at(0));
    }

    static void Answer(const std::string& message) {
        // Takes the way of a real plugin message: receiver and method are found by these names, so
        // renaming either in the code breaks the route.
        Platform::SendMessage("DeviceUtility Receiver",
                              "callback_alertViewDidDismissWithButtonIndex", message);
    }

    std::shared_ptr<FakeJava> java = std::make_shared<FakeJava>();
    std::string pressed;
};

TEST_F(AndroidDeviceTest, ForwardsToThePlugin) {
    java->values["getBatteryLevel"] = 42;
    EXPECT_EQ(DeviceUtility::GetBatteryLevel(), 42);
    // The test never set this value, so it was written by DeviceUtility through SetField.
    EXPECT_EQ(java->values["debugLogEnabled"], JavaValue(false));
    EXPECT_THROW(DeviceUtility::GetCachePath(), std::runtime_error);

    DeviceUtility::ShowNativePopup("Title", "Text", "A", {});
    // The first popup has ticket 0, and the two buttons that were not asked for are passed as
    // empty values.
    EXPECT_EQ(java->calls["showNativePopup"],
              (std::vector<JavaValue>{0, "Title", "Text", "A", {}, {}}));
}

TEST_F(AndroidDeviceTest, APopupIsAnsweredOnceByItsTicketEvenAfterAnotherInit) {
    // The codes stand for the buttons in an order of their own: -1 is the second, -3 the third and
    // -2 the first, hence "BCA".
    for (const int code : {-1, -3, -2}) {
        const int ticket = ShowPopup();
        DeviceUtility::Init();
        Answer(Format("{0};{1}", ticket, code));
        // The same answer again does nothing, because the first one has used up the ticket.
        // Otherwise each letter would appear twice.
        Answer(Format("{0};{1}", ticket, code));
    }
    EXPECT_EQ(pressed, "BCA");

    ExpectError("Malformed dialog callback message");
    // Each form breaks one rule: no code, a third part, a ticket that is no number, a code that is
    // no number. A new popup is shown for each, so a used ticket cannot be what stops the answer.
    for (const char* form : {"{0}", "{0};-1;", "x;-1", "{0};x"}) Answer(Format(form, ShowPopup()));
    EXPECT_EQ(pressed, "BCA");
}

TEST_F(AndroidDeviceTest, RatesTheHardwareByItsAverageYear) {
    SystemInfo& system = SystemInfo::current();
    system.cpuInfoFile = UserFolders::Cache() / "cpuinfo";
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the rating reads it.
    std::ofstream(system.cpuInfoFile) << "cpu MHz\t\t: 1400.7\ncpu cores\t: 4\n";
    system.systemMemorySize = 2048;
    system.graphicsMemorySize = 512;
    java->values["SDK_INT"] = 21;
    Screen::SetSize(1280, 720);
    using enum EYear;
    EXPECT_EQ(GetYears(EFlag::All), (std::vector{Y2012, Y2012, Y2013, Y2013, Y2012}));
    // The two years are 2012 and 2013, whose average of 2012.5 is rounded to 2012.
    EXPECT_EQ(Categorize(EFlag::NumCores | EFlag::Ram), Y2012) << "a half goes to the even year";

    Screen::SetSize(480, 320);
    java->values["SDK_INT"] = 10;
    // The file still lists four cores, yet their year has dropped too, so the rating of the cores
    // does not rest on the file alone.
    EXPECT_EQ(GetYears(EFlag::NumCores | EFlag::Display), (std::vector{Y2008, Y2009}));

    const Ref<InitDevice> device = Spawn<InitDevice>();
    EXPECT_TRUE(InitDevice::isHighEnd());
    EXPECT_EQ(Screen::targetFrameRate(), 60);

    // The Windows Store rating has a bar of its own, and keeps to 60 frames below it.
    const int antiAliasing = Screen::antiAliasing();
    // Starts from 4, so that switching it off for a weaker device can be seen.
    Screen::SetAntiAliasing(4);
    device->windowsHighendYear = Y2013;
    device->SetupWindowsStore();
    EXPECT_FALSE(InitDevice::isHighEnd());
    EXPECT_EQ(Screen::antiAliasing(), 0);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    // Set again, since the failed rating has just turned it to 0. With the bar lowered to 2008 the
    // device passes and the value is left alone.
    Screen::SetAntiAliasing(4);
    device->windowsHighendYear = Y2008;
    device->SetupWindowsStore();
    EXPECT_TRUE(InitDevice::isHighEnd());
    EXPECT_EQ(Screen::antiAliasing(), 4);
    // Puts back the value read before, so the change does not reach beyond this test.
    Screen::SetAntiAliasing(antiAliasing);

    // A file that cannot be read gives Unknown, not an error and not the oldest year.
    system.cpuInfoFile = "missing";
    EXPECT_EQ(Categorize(EFlag::ClockSpeed), Unknown);
}

TEST_F(AndroidDeviceTest, TheLongestMatchingChipNameGivesTheScore) {
    std::string unknown;
    // The category is worked out from the current chip name during Initialize, so it has to run
    // again for each chip. The callback receives a name that matches no entry.
    const auto rate = [&](const char* chip) {
        SystemInfo::current().graphicsDeviceName = chip;
        AndroidGPUCategorizer::Initialize({20, 40, 60, 80},
                                          [&](std::string name) { unknown = name; });
        return AndroidGPUCategorizer::gpuCategory();
    };
    EXPECT_EQ(rate("Adreno (TM) 330"), GPUCategory::Medium);
    EXPECT_EQ(rate("Adreno (TM) 305"), GPUCategory::Low);
    EXPECT_EQ(rate("Abacus 1"), GPUCategory::Unknown);
    EXPECT_EQ(unknown, "Abacus 1");
}

}  // namespace
}  // namespace gorath
