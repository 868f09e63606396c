// gorath-drive tournament: the leaderboards, the tournament's standings and prizes and its notices,
// filled by the offline service, one picture each.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/GameManager.h"
#include "base/text/Format.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/Stage.h"
#include "drive/gallery/OfflineProfile.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "platform/country/CountryData.h"
#include "screens/tournament/TournamentContainer.h"
#include "screens/tournament/TournamentPopup.h"
#include "screens/tournament/TournamentRewards.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"

namespace gorath::drive {
namespace {

OtherPopUpManager& popups() {
    return *UIController::instance()->otherPopupManager;
}

LocalPlayerManager& profile() {
    return GameManager::PlayerProfile();
}

// Calls the button's handler directly, with no pointer or frame in between. The path in the error
// tells which shot no longer matches the popup's objects.
void Press(std::string_view path) {
    const Ref<GameObject> object = GameObject::Find(path);
    if (!object) throw std::runtime_error("Nothing to press at " + std::string(path));
    object->GetComponent<Button>()->onClick();
}

/// The main menu tells the popup of the tournament each time it shows.
void OpenBoards() {
    popups().CreateTournamentPopup({});
    profile().FireOnTournamentChanged();
}

// Finds the popup by name, so it works only between OpenBoards and the ClearStack that ends the
// shot. Each shot opens a new popup, which is why no reference is kept.
TournamentPopup& Boards() {
    return *GameObject::Find("TournamentPopup")->GetComponent<TournamentPopup>();
}

// The first part names the PNG file, so names must differ or a later picture would replace an
// earlier one. Shots for single tiers are not here, because the tiers are known only once the
// design is loaded.
const std::pair<const char*, Action<>> shots[] = {
    {"standings", OpenBoards},
    {"standings_top",
     [] {
         OpenBoards();
         // Selects the first entry, where the plain standings shot leaves the list as the popup
         // opened it.
         Boards().standings()->list()->SetSelection(0);
     }},
    {"prizes",
     [] {
         OpenBoards();
         Boards().RewardsButtonClicked();
     }},
    {"world",
     [] {
         OpenBoards();
         Press("Tabs/World");
     }},
    {"country",
     [] {
         OpenBoards();
         Press("Tabs/Country");
     }},
    {"start",
     [] {
         popups().CreateTournamentStartPopup(Strings::Get("TOURNAMENT_START_POPUP_TITLE"),
                                             Strings::Get("TOURNAMENT_START_POPUP_BODY1"),
                                             Strings::Get("TOURNAMENT_START_POPUP_CLOSE_TEXT"), {});
     }},
};

/// The end notice of the tier with that number, as the main menu shows it.
void ShowEnd(int tier) {
    // One item serves twice: it gives the amount for the body text and is handed over as the prize
    // to show.
    const auto placement = std::make_shared<TournamentRewardItem>(tier);
    popups().CreateTournamentEndPopup(
        Strings::Get("TOURNAMENT_END_POPUP_TITLE"),
        Format(Strings::Get("TOURNAMENT_END_POPUP_BODY1"), placement->GetAmountAsString()),
        Strings::Get("TOURNAMENT_END_POPUP_CLOSE_TEXT"), placement, {});
}

/// The prizes panel, turned to the page of the tier with that number.
void ShowPrizes(int tier) {
    OpenBoards();
    Boards().RewardsButtonClicked();
    const TournamentRewards& prizes = *Boards().rewards();
    for (int i = 0; i < static_cast<int>(prizes.items().size()); ++i) {
        // A tier's number need not be its place in the list, so the items are searched for it. If
        // none matches, the panel stays on the page it opened with.
        if (prizes.items()[i].rank.Tier == tier)
            prizes.list()->SetSelection(i, ContainerPivot::Center, 0);
    }
}

/// Every country's flag, loaded as the leaderboards load them, with its code.
void ShootFlags(SteppedHost& host, const std::filesystem::path& file) {
    // Switches the interface off so that only the flags are in the picture. It is not switched on
    // again here; the loop in ShootTournament does that before each of its own shots.
    UIController::instance()->gameObject()->SetActive(false);
    const Ref<GameObject> sheet = Instantiate(Resources::LoadTemplate("preview/flags"));
    Transform* grid = sheet->transform()->FindDescendant("Flags").get();
    for (const Country& country : CountryData::getListOfCountries()) {
        const Ref<GameObject> cell = GameObject::Create(country.countryCode, grid);
        // A new object does not start on the grid's layer by itself, and a camera that draws only
        // that layer would miss the cell.
        cell->SetLayer(grid->gameObject()->layer());
        const Ref<SpriteWidget> flag = cell->AddComponent<SpriteWidget>();
        flag->SetSize(56, 42);
        flag->type = ImageType::Plain;
        flag->sprite = Resources::Load<Sprite>("CountriesTextures/" + country.flag);
        // A country whose texture is missing gets the neutral flag, so its cell is never skipped
        // and the others keep their places.
        if (!flag->sprite) flag->sprite = Resources::Load<Sprite>("CountriesTextures/Neutral");
    }
    // Arranges the cells once, after the last has been added.
    grid->GetComponent<Grid>()->Reposition();
    host.StepSeconds(0.2f);
    host.SaveScreenshot(file);
    Destroy(sheet.get());
    // Destroy takes effect with the frame, so one more step is needed for the sheet to go.
    host.Step();
}

void ShootTournament(const Arguments& arguments, Json& report) {
    const std::filesystem::path folder = arguments.Text("FOLDER");
    Stage stage(arguments);
    SteppedHost& host = stage.host;
    // Must come before the tiers are read below, since it loads the design and the game data along
    // with the player.
    OfflineProfile::Connect(host);

    UIController& ui = *UIController::instance();
    std::vector<std::pair<std::string, Action<>>> all(std::begin(shots), std::end(shots));
    // The prizes page and the end notice of each tier of the design, each with its own cup.
    for (const TournamentRank& rank : GameData::current()->TournamentRanks) {
        // A tier numbered 3 gives prizes_3.png and end_3.png. The number is captured by value, as
        // the action runs after this loop has ended.
        all.emplace_back("prizes_" + std::to_string(rank.Tier),
                         [tier = rank.Tier] { ShowPrizes(tier); });
        all.emplace_back("end_" + std::to_string(rank.Tier), [tier = rank.Tier] { ShowEnd(tier); });
    }
    int pictures = 0;
    for (const auto& [name, open] : all) {
        ui.gameObject()->SetActive(true);
        const auto backdrop = ui.globalModuleManager->CreateGlobalModule<FancySpinningBackground>();
        backdrop->SetBackground("GlowyBackground");
        backdrop->Background->SetFactor(1);
        open();
        // Settle rather than plain stepping, because the boards are filled by the service's
        // workers: it waits for them before each of about 15 steps of 0.1 seconds.
        OfflineProfile::Settle(host, 1.5f);
        host.SaveScreenshot(folder / (std::string(name) + ".png"));
        ++pictures;
        // Closes the shot's popups, so that the next one starts from an empty stack and finds its
        // own objects by name.
        ui.ClearStack(false);
        host.Step();
    }
    ShootFlags(host, folder / "flags.png");
    // The one more is the flags' picture. With 4 tiers the total is 6 fixed shots + 2 * 4 + 1 =
    // 15.
    report["pictures"] = pictures + 1;
}

// Initialising this constant is what makes the command known, so no other code has to name it.
const bool isRegistered = Register(Command{
    "tournament",
    "Save pictures of the leaderboards, the tournament's standings and prizes, and its notices",
    {
        {"FOLDER", "Where to write the PNG files", "", Values::FolderToWriteIn()},
        {"--size", "Of each picture", "1280x720", Values::Size()},
    },
    ShootTournament,
});

}  // namespace
}  // namespace gorath::drive
