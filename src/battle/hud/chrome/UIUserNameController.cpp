/*
 * Shows a player's name and, for some opponents, a flag. Init chooses both from the settings and
 * the tutorial state, then starts LoadFlag, which waits frame by frame for the sprite. The slide
 * into place comes from UIPlayerPlate.
 */
#include "battle/hud/chrome/UIUserNameController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerGameSettings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/text/StringID.h"
#include "foundation/text/Strings.h"
#include "platform/country/CountryManager.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {

void UIUserNameController::Describe(Fields<UIUserNameController>& fields) {
    fields.Base<UIPlayerPlate>();
    fields.Add("textName", &UIUserNameController::textName);
    fields.Add("image", &UIUserNameController::image);
}
GORATH_REGISTER(UIUserNameController);

void UIUserNameController::Init(const PlayerGameSettings& settings) {
    playerSettings = settings;
    const bool isTutorial = CoreGameTutorialController::instance()->isTutorial();
    const bool isLocal = settings.isLocalPlayer();
    textName->text =
        isLocal && isTutorial ? Strings::Get(StringID::INGAME_LOCAL_USERNAME) : settings.username;

    // An opponent has a flag unless it is the tutorial's AI; the local player never has one. A
    // human opponent keeps it even in a tutorial.
    const bool hasFlag = !isLocal && !(isTutorial && settings.isAI);
    // The parent is switched, so the frame goes together with the flag.
    image->gameObject()->parentObject()->SetActive(hasFlag);
    if (hasFlag) StartTask(LoadFlag(CountryManager::GetFlagForCountryID(settings.countryID)));
}

// The ID is taken by value because the task lives on across frames, after the caller's string is
// gone.
Task UIUserNameController::LoadFlag(std::string flagID) {
    if (flagID.empty()) co_return;
    const auto flag = Resources::LoadAsync<Sprite>("CountriesTextures/" + flagID);
    while (!flag->isDone) co_await NextFrame();
    if (flag->asset) {
        image->sprite = flag->asset;
    } else {
        // The image keeps the sprite it had.
        ExtensionMethods::LogError("Cannot find flag with flag ID:" + flagID, this);
    }
}

}  // namespace gorath
